/*
 * Tests the street board's saved state and rules: the boss ladder, map unlocking, square battles,
 * street levels, the timed dice refill, weighted dice points and the choice of a battle team. Most
 * tests call the singleton managers directly and read the result back from map records, item
 * counts or the save, with no panel in between. The dice tests share a fixture that shifts the
 * saved refill time and runs the dice manager's Init, as a start of the game would. Team tests
 * first ask for the candidates, which also sets the seats, and only then run the preselection.
 */
#include <vector>

#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/scene/Node.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeTool.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyDiceMgr.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTables.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "online/GameTime.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"

namespace {

constexpr int kStreetScore = 15;
constexpr int kDice = 6;

int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
// Adds the difference, which may be negative: from 10 dice to 7 it adds -3. The change thus takes
// the same way through AddProps as a real gain or cost.
void SetOwned(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Owned(itemId)); }

class StreetMapTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideStreetTables();
    // Comes after the shared street tables so that these global values replace theirs; the numbers
    // expected below rest on them.
    ProvideTable<Korvel::StreetGlobalConfig>(
        "id,param\n1,600000|1\n2,1|1\n3,10\n4,60000\n5,1000\n6,1\n7,4\n8,1|2\n9,1\n10,1\n11,1\n12,10\n13,1\n14,0|10\n"
        "15,1|2\n16,1\n17,1\n18,3\n19,1\n20,1\n21,3\n22,2000\n23,1000\n");
  }

  MonopolyMapMgr& Maps() { return MonopolyMapMgr::Instance(); }
  engine::Shared<MonopolyMapData> Map(int id) { return Maps().GetMonopolyMapData(id); }
};

TEST_F(StreetMapTest, TheBossLadderCapsTheScoreAndEndsTheMapAfterTheLastBoss) {
  const auto map = Map(1);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->MaxScore(), 300);
  // The last boss's threshold is the ceiling, so 450 is stored as 300. Negative scores pass
  // through unchanged.
  map->SetScore(450);
  EXPECT_EQ(map->Score(), 300);
  map->SetScore(-5);
  EXPECT_EQ(map->Score(), -5) << "there is no lower bound";

  map->SetScore(150);
  EXPECT_TRUE(map->IsBattle());
  EXPECT_EQ(map->CurBattleBossId(), 4);
  Maps().SetOpenMapData(map);
  // A win moves on to the next boss whatever the score is. The score stays at 150 through all
  // three wins here, though the second boss waits for 200; only IsBattle compares the two.
  map->OnBossBattleWin();
  EXPECT_FALSE(map->IsBattle()) << "the second boss waits for 200";
  EXPECT_EQ(map->CurBattleBossId(), 5);
  map->OnBossBattleWin();
  map->OnBossBattleWin();
  EXPECT_TRUE(map->BossBattleEnd());
  EXPECT_TRUE(map->IsComplete()) << "the end check runs after the last win";
  // Past the end of the ladder the id falls back to the first boss, so ask BossBattleEnd before
  // taking this id for a boss still to be fought.
  EXPECT_EQ(map->CurBattleBossId(), 4) << "after the last boss the first one is named";
  EXPECT_TRUE(Maps().IsUnlock(*map->MapCfg(), false));
  EXPECT_TRUE(Maps().IsUnlock(2, false)) << "finishing map 1 opens map 2";
}

TEST_F(StreetMapTest, ASecondMapStaysLockedUntilTheFirstIsComplete) {
  EXPECT_FALSE(Maps().IsMapDataComplete(1));
  EXPECT_FALSE(Maps().IsUnlock(2, /*isShowTips=*/true));
  // An unknown id counts as not complete and has a null record, so callers must check the record
  // before they use it.
  EXPECT_FALSE(Maps().IsMapDataComplete(99));
  EXPECT_EQ(Maps().GetMonopolyMapData(99), nullptr);
  Maps().OnOpenMonopolyIdPanel(99);  // an id without a record does nothing
  EXPECT_EQ(Maps().OpenMapData(), nullptr);
}

// Completing a map unlocks the map that waits for it, and says so once: what waits for a street map, such as the Store
// button's mark, hears of it.
TEST_F(StreetMapTest, CompletingTheFirstMapNamesTheSecondAsUnlockedOnce) {
  std::vector<int> unlocked;
  // Listeners belong to a node, so this one exists only to own the subscription.
  const engine::Ref<engine::Node> ear = engine::Node::Create("ear");
  game::event().Add(ear, MsgType::StreetMapUnlock, [&unlocked](int mapId) { unlocked.push_back(mapId); });
  Maps().CompleteMap(*Map(1));
  EXPECT_TRUE(Maps().IsUnlock(2, /*isShowTips=*/false));
  EXPECT_EQ(unlocked, std::vector<int>{2});
  // Map 1 is complete by now, so a repeat must not announce map 2 again. Map 2 is completed for
  // the first time, but no map waits for it.
  Maps().CompleteMap(*Map(1));
  Maps().CompleteMap(*Map(2));
  EXPECT_EQ(unlocked, std::vector<int>{2}) << "a map complete already, and one that no map waits for, unlock nothing";
  // The listener holds a reference to the local `unlocked`, so it must be gone before the test
  // returns.
  game::event().RemoveAll(ear);
}

TEST_F(StreetMapTest, FixedDiceComeInOrderAndTheExtraBonusKeepsItsLimits) {
  const auto map = Map(1);
  EXPECT_EQ(map->GetFixedDice(), 3);
  EXPECT_EQ(map->GetFixedDice(), 2);
  EXPECT_EQ(map->GetFixedDice(), 5);
  // The three fixed dice are used up. From here GetFixedDice gives 0, which is no face of a die
  // and means that none is fixed.
  EXPECT_FALSE(map->IsInitDiceCount());
  EXPECT_EQ(map->GetFixedDice(), 0);

  // Groups: item 6 twice at most, item 2 without limit, item 21 never; all at a sure chance.
  int dice = 0;
  int diamonds = 0;
  int lucky = 0;
  for (int i = 0; i < 5; ++i) {
    const auto& reward = map->GetExtraBonusReward();
    // The reward is a flat list of item and amount in turn. Testing k + 1 keeps the loop from
    // reading past the end when a last item has no amount.
    for (int k = 0; k + 1 < reward.Count(); k += 2) {
      if (reward[k] == 6) dice += reward[k + 1];
      if (reward[k] == 2) diamonds += reward[k + 1];
      if (reward[k] == 21) lucky += reward[k + 1];
    }
  }
  // Five calls give item 6 only twice, one each time, while item 2 comes all five times with 5
  // each, 25 in total.
  EXPECT_EQ(dice, 2);
  EXPECT_EQ(diamonds, 25);
  EXPECT_EQ(lucky, 0);
}

TEST_F(StreetMapTest, AWonSquareBattleMovesTheSquareOnToItsNextBattle) {
  const auto grid = Map(1)->GetMonopolyGridData(2);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->BelongType(), MonopolyBelongType::Opponent);
  EXPECT_EQ(grid->Type(), static_cast<int>(MonopolyGrid::GridType::OpponentGrid));
  EXPECT_EQ(grid->BattleId(), 1);
  grid->AtkWin();
  EXPECT_TRUE(grid->IsBattleWin());
  // The square has two battles, 1 and then 3. After the last one the id stays at 3 and does not
  // wrap around or run past the list.
  EXPECT_EQ(grid->BattleId(), 3);
  grid->AtkWin();
  grid->AtkWin();
  // Three wins are reported but only two are counted, since the square has two battles.
  EXPECT_EQ(grid->WinCount(), 2) << "wins count up to the square's battles";
  EXPECT_EQ(grid->BattleId(), 3);
}

TEST_F(StreetMapTest, TheStreetScoreRaisesOnlyTheOpenMap) {
  const auto map = Map(1);
  // The score is an ordinary item whose gain is passed on to the open map. With none open, the
  // map's score stays at 0.
  PropsManager::Instance().AddProps(kStreetScore, 40);  // outside the board: no map to score
  EXPECT_EQ(map->Score(), 0);
  Maps().SetOpenMapData(map);
  PropsManager::Instance().AddProps(kStreetScore, 40);
  PropsManager::Instance().AddProps(kStreetScore, 400);
  // 40 and 400 make 440, which the ladder's ceiling cuts to 300.
  EXPECT_EQ(map->Score(), 300);
  // The manager outlives the test, so the open map is taken back.
  Maps().SetOpenMapData(nullptr);
}

TEST_F(StreetMapTest, BoardRewardsScalePrestigeByTheStreetLevel) {
  MonopolyManager& street = MonopolyManager::Instance();
  street.SetRewardRate(2);
  // Both items are doubled by the rate, from 10 to 20. Item 11, the prestige, is also scaled by
  // the street level, and at level 1 that makes half as much again: 30.
  EXPECT_EQ(street.AddReward(11, 10), 30);
  EXPECT_EQ(street.AddReward(2, 10), 20);
  // The rate is kept in a singleton, so it is put back to 1 for whatever runs next.
  street.SetRewardRate(1);
  EXPECT_EQ(street.StreetLevel(), 1);
  EXPECT_EQ(GameData::Instance().GetMonopolyStreetLevel(), 1) << "a new save stores level 1";
}

TEST_F(StreetMapTest, StreetLevelsWaitForTheirInvestmentsAndPayTheLevelLeft) {
  MonopolyManager& street = MonopolyManager::Instance();
  street.Init();
  // Cell 1 is asked for level 3: two steps from level 1; cell 2 for level 1, none.
  EXPECT_EQ(street.CurMaxLevel(), 2);
  EXPECT_EQ(street.CurStreetLevel(), 2);
  // Called too early on purpose: with two steps still owed the level must not change.
  street.StreetUpLevel();
  EXPECT_EQ(street.StreetLevel(), 1);

  const int diamonds = Owned(2);
  // Two single steps take cell 1 from level 1 to the 3 asked for. Cell 2 needs none, so that
  // completes the street level.
  street.OnUpLevel(1);
  street.OnUpLevel(1);
  EXPECT_TRUE(street.IsAllStreetMax());
  street.StreetUpLevel();
  EXPECT_EQ(street.StreetLevel(), 2);
  EXPECT_EQ(Owned(2), diamonds + 20) << "level 1's reward";
  // Cell 1 stands at 3 and is now asked for 5, so again two steps are owed.
  EXPECT_EQ(street.CurStreetLevel(), 2) << "level 2 asks cell 1 for 5";
  street.SetRewardRate(1);
  // 10 times 3333 over 10000 is 3.333, cut to 3.
  EXPECT_EQ(street.AddReward(11, 10), 3) << "3333 in 10000, truncated";
  EXPECT_FLOAT_EQ(street.DispatchRate(), 1.4f + street.StaffSkillAdd());
}

TEST_F(StreetMapTest, BranchStoresOpenAtTheirStreetLevels) {
  MonopolyManager& street = MonopolyManager::Instance();
  EXPECT_TRUE(street.IsBranchStoreOpen(1, false));
  EXPECT_TRUE(street.IsBranchStoreOpen(0, false)) << "branch 0 reads branch 1's level";
  EXPECT_FALSE(street.IsBranchStoreOpen(5, true)) << "branch 5 reads branch 2's level";
}

// The dice refill for the time the game was closed, and never past the cap of 10.
class StreetDiceTest : public StreetMapTest {
 protected:
  static int64_t Now() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }
  // Seconds of a refill: ten minutes less what the dice workshop saves.
  static float Interval() { return MonopolyManager::Instance().DiceTime(); }
  // Moves the saved refill time back by so many intervals and lets Init settle the difference. Set
  // the dice count before calling this, because Init pays on top of what is held and stops at the
  // cap.
  static void ClosedFor(float intervals) {
    GameData::Instance().SetMonopolyRefreshDiceTime(Now() - static_cast<int>(intervals * Interval()));
    MonopolyDiceMgr::Instance().Init();
  }
};

TEST_F(StreetDiceTest, ANewPlayerStartsFull) {
  EXPECT_EQ(Owned(kDice), 10);
  EXPECT_FALSE(MonopolyDiceMgr::Instance().IsAddDice());
}

TEST_F(StreetDiceTest, TheClosedTimePaysWholeIntervalsAndKeepsTheRest) {
  SetOwned(kDice, 7);
  // Two whole intervals pay two dice, 7 to 9. The half left over must survive as progress towards
  // the next die.
  ClosedFor(2.5f);
  EXPECT_EQ(Owned(kDice), 9);
  EXPECT_TRUE(MonopolyDiceMgr::Instance().IsAddDice());
  // Half an interval is left, so the time waited and the time still to wait are equal. The
  // tolerance of 2 covers seconds that pass while the test runs.
  EXPECT_NEAR(MonopolyDiceMgr::Instance().NowTime(), Interval() / 2, 2);
  // In whole seconds: a time stamp held in a float would be rounded to 128 seconds.
  EXPECT_NEAR(static_cast<double>(Now() - GameData::Instance().GetMonopolyRefreshDiceTime()), Interval() / 2, 2);

  // Forty intervals are owed, but with 2 held only 8 dice are missing. A full stock also stops the
  // timer.
  SetOwned(kDice, 2);
  ClosedFor(40);
  EXPECT_EQ(Owned(kDice), 10) << "only the missing dice";
  EXPECT_FALSE(MonopolyDiceMgr::Instance().IsAddDice());
}

TEST_F(StreetDiceTest, AStartPaysTheIntervalsThatPassedWhileTheGameWasClosed) {
  SetOwned(kDice, 5);
  // Only the saved time is changed here; Restart has to find it and pay without a direct call to
  // Init. One and a half intervals give one die, 5 to 6.
  GameData::Instance().SetMonopolyRefreshDiceTime(Now() - static_cast<int>(1.5f * Interval()));
  Restart();
  EXPECT_EQ(Owned(kDice), 6);
  EXPECT_TRUE(MonopolyDiceMgr::Instance().IsAddDice());
  EXPECT_NEAR(MonopolyDiceMgr::Instance().NowTime(), Interval() / 2, 3);
}

// A frame after a stall counts a third of a second at most: the hours in the background are paid on the return.
TEST_F(StreetDiceTest, TimeInTheBackgroundPaysAsClosedTimeDoes) {
  SetOwned(kDice, 5);
  ASSERT_TRUE(MonopolyDiceMgr::Instance().IsAddDice());
  // Away takes hours, hence the division by 3600. Two and a half intervals pay two dice, 5 to 7.
  playthrough.Away(2.5f * Interval() / 3600);
  EXPECT_EQ(Owned(kDice), 7);
  EXPECT_NEAR(MonopolyDiceMgr::Instance().NowTime(), Interval() / 2, 3);
  playthrough.Away(100);
  EXPECT_EQ(Owned(kDice), 10) << "never past the cap";
  EXPECT_FALSE(MonopolyDiceMgr::Instance().IsAddDice());
}

TEST_F(StreetDiceTest, ARunningTimerRefillsOneDieAnInterval) {
  SetOwned(kDice, 8);
  EXPECT_TRUE(MonopolyDiceMgr::Instance().IsAddDice());
  // One second short of an interval pays nothing, and the two seconds added next cross the line.
  // The time therefore has to add up between calls.
  MonopolyDiceMgr::Instance().CheckAddDice(Interval() - 1);
  EXPECT_EQ(Owned(kDice), 8);
  MonopolyDiceMgr::Instance().CheckAddDice(2);
  EXPECT_EQ(Owned(kDice), 9);
  MonopolyDiceMgr::Instance().CheckAddDice(Interval() + 1);
  // The tenth die reaches the cap, so the timer stops and the extra second starts no new interval.
  EXPECT_EQ(Owned(kDice), 10);
  EXPECT_FALSE(MonopolyDiceMgr::Instance().IsAddDice());
}

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the game started at each move
// and closed for a while after it: every start pays the whole intervals the game was closed for, never past the cap,
// and the countdown to the next die is never longer than an interval.
TEST_F(StreetDiceTest, SeededClockWalksPayTheClosedTimeOnceAndNeverStopTheRefill) {
  MonopolyDiceMgr& dice = MonopolyDiceMgr::Instance();
  const float interval = Interval();
  // Gives a walk a known start: few dice, so that there is room to refill, and a refill time of
  // now, so that nothing is owed yet.
  const auto begin = [] {
    SetOwned(kDice, 2);
    GameData::Instance().SetMonopolyRefreshDiceTime(Now());
  };
  WalkTheClock(
      150, 4 * interval, interval + 1,
      [&](const ClockMove& move) {
        ClockWalk::SetClocks(move.utc);
        // Settles the clock's jump on its own. The dice are counted only after this, so whatever
        // the jump paid stays out of the bounds below.
        dice.Init();
        // After a jump back the saved time lies in the future. Taken as it is, it would stretch
        // the countdown far beyond one interval and the refill would seem to stop.
        ASSERT_LE(dice.NowTime(), interval) << move.name;
        const int held = Owned(kDice);
        ClockWalk::Play(move.playedSeconds);
        dice.Init();
        const int intervals = static_cast<int>(move.playedSeconds / interval);
        ASSERT_GE(Owned(kDice), std::min(10, held + intervals)) << move.name << " paid too little";
        // One more die is allowed because progress from before may complete an interval: 0.6 of
        // one held over plus 2.5 played is 3.1, which pays 3 where 2.5 alone gives 2.
        ASSERT_LE(Owned(kDice), std::min(10, held + intervals + 1)) << move.name << " paid too much";
        // At most 5 dice are carried on, since a stock near the cap would hide a payment that is
        // too small or too large.
        SetOwned(kDice, std::min(Owned(kDice), 5));  // rolled
      },
      begin);
}

}  // namespace

namespace {

TEST(StreetRollTest, AWeightedPointTakesTheFirstPairWhoseWeightReachesTheDraw) {
  // Pairs of point and weight, whose running totals are 10 and 20. A draw equal to a total still
  // belongs to that pair, so 10 gives point 2 and 11 gives point 5.
  const engine::List<int> points{2, 10, 5, 10};
  const struct {
    int draw;
    int point;
  } cases[] = {{0, 2}, {10, 2}, {11, 5}, {19, 5}};
  for (const auto& c : cases) EXPECT_EQ(MonopolyGameController::WeightedPoint(points, c.draw), c.point) << c.draw;
  // With no whole pair to choose from the answer is 1, so the token still moves.
  EXPECT_EQ(MonopolyGameController::WeightedPoint({}, 0), 1);
  EXPECT_EQ(MonopolyGameController::WeightedPoint({4}, 0), 1) << "half a pair is no pair";
}

}  // namespace

namespace {

TEST_F(StreetMapTest, ThePreselectionFillsEachJobsSeatsWithItsBestStaff) {
  for (const int chef : {107, 108, 110}) StaffManager::Instance().AddStaffList(chef, 1);
  for (const int waiter : {101, 102}) StaffManager::Instance().AddStaffList(waiter, 1);
  // An empty saved team makes the preselection fill every seat itself.
  GameData::MonopolyData()->SetBattleStaffSelect({});
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  // Pairs of job and seats: two for job 6, the chefs, and one for job 1, the waiters, three in
  // all. The call also stores these seats, so it has to come before InitStaffSelect.
  const auto candidates = maps.GetStaffList({6, 2, 1, 1});
  EXPECT_EQ(maps.MaxStaffNum(), 3);
  ASSERT_GE(candidates.Count(), 5);
  for (int i = 1; i < candidates.Count(); ++i) EXPECT_GE(candidates[i - 1]->Score(), candidates[i]->Score());

  maps.InitStaffSelect(candidates);
  IntList expected;
  int chefs = 0;
  int waiters = 0;
  for (const auto& staff : candidates) {
    // Candidates run from the highest score down, so the first two chefs are the best two. The
    // counter moves only for chefs, because && skips it for other jobs.
    if (staff->JobType() == StaffJobType::Chef && chefs++ < 2) expected.push_back(staff->Id());
    if (staff->JobType() == StaffJobType::Waiter && waiters++ < 1) expected.push_back(staff->Id());
  }
  IntList chosen = maps.StaffIds();
  // Both lists are sorted by id because the test asks who was chosen, not in which order.
  std::sort(chosen.begin(), chosen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(chosen, expected);
  EXPECT_TRUE(maps.IsMaxStaff(StaffJobType::Waiter));
  EXPECT_EQ(maps.GetStaffJobNum(StaffJobType::Chef), 2);

  const int seated = maps.StaffIds()[0];
  // The job is passed along with the id, since seats are counted by job.
  maps.RemoveStaffSelected(seated, StaffManager::Instance().GetStaffData(seated)->JobType());
  EXPECT_FALSE(maps.IsSelectedStaff(seated));
  // Positions count from 1: the first of those left is 1, not 0.
  EXPECT_EQ(maps.GetStaffIndex(maps.StaffIds()[0]), 1);
}

// The team saved by another battle keeps what fits this one: its candidates within their job's seats, counted with
// their job; a washer that this battle does not ask for, an empty seat and a third chef are no picks.
TEST_F(StreetMapTest, ThePreselectionKeepsOfTheSavedTeamWhatFitsTheSeats) {
  for (const int chef : {107, 108, 110}) StaffManager::Instance().AddStaffList(chef, 1);
  for (const int waiter : {101, 102}) StaffManager::Instance().AddStaffList(waiter, 1);
  StaffManager::Instance().AddStaffList(105, 1);
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto candidates = maps.GetStaffList({6, 2, 1, 1});
  // Keeps the candidates' order, best score first, so a higher index in the result means a weaker
  // member.
  const auto idsOf = [&](StaffJobType job) {
    IntList ids;
    for (const auto& staff : candidates)
      if (staff->JobType() == job) ids.push_back(staff->Id());
    return ids;
  };
  const IntList chefs = idsOf(StaffJobType::Chef);
  const IntList waiters = idsOf(StaffJobType::Waiter);
  ASSERT_EQ(chefs.Count(), 3);
  const int washer = StaffManager::Instance().GetStaffList(StaffJobType::Washer)[0]->Id();
  // The weakest chef and waiter were picked last time, beside a washer, an empty seat and the two other chefs.
  GameData::MonopolyData()->SetBattleStaffSelect({chefs[2], washer, 0, waiters[1], chefs[0], chefs[1]});
  maps.InitStaffSelect(candidates);
  // Read in the saved order, chefs[2] takes a chef's seat, the washer and the 0 are skipped,
  // waiters[1] takes the only waiter's seat and chefs[0] the second chef's. chefs[1] finds no
  // seat, though it scores at least as much as chefs[2]: an earlier pick comes before a better
  // score.
  EXPECT_EQ(maps.StaffIds(), (IntList{chefs[2], waiters[1], chefs[0]}));
  EXPECT_EQ(maps.GetStaffJobNum(StaffJobType::Chef), 2);
  EXPECT_EQ(maps.GetStaffJobNum(StaffJobType::Waiter), 1);
  EXPECT_TRUE(maps.IsMaxStaff(StaffJobType::Chef));
}

}  // namespace
