#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/EventRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/ui/Label.h"
#include "framework/util/TimeTool.h"
#include "game/merchant/TravellingMerchant.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/items/RewardItemData.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTables.h"
#include "online/GameTime.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kPraise = 11;
constexpr int kBalloons = 18;
constexpr int kRibbons = 19;
constexpr int kDay = 86400;

int Held(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
int64_t ClockNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

// The main task collects ribbons (targets 10, 10, 20: gold, diamonds, a buff-free top level); the contest collects
// balloons against an opponent who scores 1 every ten minutes from 2. Both run in windows of `days`.
class StreetTaskTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideStreetTables();
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,lotterylimit\n"
        "1,0,,,1,19,1," +
        timeType + "," + days +
        ",,,0\n"
        "2,0,,,2,18,1," +
        timeType + "," + days + ",,11|5|20,3\n");
    ProvideTable<Korvel::TaskRewardConfig>(
        "id,sub_id,level,target,buff,reward,cell\n"
        "1,1,1,10,0,1|500,\n"
        "2,1,2,10,0,2|5,\n"
        "3,1,3,20,0,2|50,\n"
        "4,2,1,5,0,1|100,\n"
        "5,2,2,12,0,2|3,\n");
    ProvideTable<Korvel::StreetPVPConfig>(
        "id,name,role,build,time,score,initial,reward,wintalk,losetalk,win_tips,lose_tips\n"
        "1,0,0,,600,1|1,2,,,,,\n");
  }

  MonopolyTaskMgr& Tasks() { return MonopolyTaskMgr::Instance(); }
  MonopolyTaskData& Main() { return *Tasks().GetMainTaskData(); }
  MonopolyTaskData& Contest() { return *Tasks().GetPvpTaskData(); }

  // The window of a duration task (3) holds the days to its end from the start of the day it began, and the next
  // follows back to back.
  void ExpectWindowsBackToBack() {
    Tasks().InitTaskData();
    MonopolyTaskData& task = Main();
    const engine::DateTime clock = GameTime::UtcNow();
    const int today = ClockNow() - (clock.Hour() * 3600 + clock.Minute() * 60 + clock.Second());
    EXPECT_EQ(task.EndTime, today + 3 * kDay) << "a window ends at the start of a day";

    PropsManager::Instance().AddProps(kRibbons, 12);
    Tasks().CheckTaskComplete();
    EXPECT_EQ(task.taskLevel, 2);
    // The game was closed from two days before the end until five days after it.
    const int end = ClockNow() - 5 * kDay - 100;
    task.StartTime = end - 3 * kDay;
    task.EndTime = end;
    MonopolyTaskMgr::Init(task);
    EXPECT_EQ(task.taskLevel, 1);
    EXPECT_EQ(Held(kRibbons), 0);
    EXPECT_EQ(task.StartTime, end + 3 * kDay);
    EXPECT_EQ(task.EndTime, end + 6 * kDay);
    EXPECT_TRUE(MonopolyTaskMgr::IsOpen(task));
  }

  std::string days = "3";
  std::string timeType = "3";
};

TEST_F(StreetTaskTest, AGainClaimsEveryReachedLevelOnceAndPaysGoldThroughTheWallet) {
  Tasks().InitTaskData();
  ASSERT_TRUE(Tasks().GetMainTaskData());
  const int gold = Held(kGold);
  const int diamonds = Held(kDiamonds);
  PropsManager::Instance().AddProps(kRibbons, 25);  // the gain itself claims what it reaches
  EXPECT_EQ(Main().taskLevel, 3);
  Tasks().CheckTaskComplete();
  EXPECT_EQ(Held(kGold), gold + 500);
  EXPECT_EQ(Held(kDiamonds), diamonds + 5);
  EXPECT_EQ(Held(kRibbons), 5) << "the main task spends its targets";
  EXPECT_EQ(Main().taskLevel, 3);

  // The contest compares its targets with all it holds, and keeps them; past its last level it stops.
  PropsManager::Instance().AddProps(kBalloons, 12);
  Tasks().CheckTaskComplete();
  EXPECT_EQ(Held(kBalloons), 12);
  EXPECT_EQ(Held(kDiamonds), diamonds + 8);
  EXPECT_TRUE(Contest()._isRewardGetOver);
  EXPECT_EQ(Contest()._pvpRewardNum, 12) << "balloons count as contest points";
  Tasks().CheckTaskComplete();
  EXPECT_EQ(Held(kDiamonds), diamonds + 8) << "nothing is paid twice";
}

// A level's prize comes up in the reward pop-up as the level is claimed, and only once.
TEST_F(StreetTaskTest, AClaimedLevelShowsItsPrizeInTheRewardPopUpOnce) {
  Tasks().InitTaskData();
  PropsManager::Instance().AddProps(kRibbons, 10);
  RunFor(1);
  const auto lines = play::FindShown("GetEverythingPanel/line");
  ASSERT_EQ(lines.Count(), 1) << "the gold of the first level";
  const auto count = play::FindShown("GetEverythingPanel/line/item/count");
  ASSERT_FALSE(count.empty());
  EXPECT_EQ(count[0]->GetComponent<engine::Label>()->Text(), "500");
  Tap("GetEverythingPanel/close");
  RunFor(0.5f);
  EXPECT_TRUE(play::FindShown("GetEverythingPanel").empty()) << "nothing left over to show again";
}

TEST_F(StreetTaskTest, AnEndedWindowStartsOverAndTheNextFollowsBackToBack) { ExpectWindowsBackToBack(); }

// A task of a date (2) runs its windows as a duration task does.
class StreetDateTaskTest : public StreetTaskTest {
 protected:
  StreetDateTaskTest() { timeType = "2"; }
};

TEST_F(StreetDateTaskTest, ItsWindowsFollowBackToBackAsADurationTasksDo) { ExpectWindowsBackToBack(); }

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the game started at each move
// and again after a while: the task's window always holds now or ends within its length, a window is started over
// (taking the task's items) only when the one before has ended, and never at a second start within the same window.
TEST_F(StreetTaskTest, SeededClockWalksKeepTheWindowOnItsGridAndStartItOverOnce) {
  Tasks().InitTaskData();
  MonopolyTaskData& task = Main();
  const int64_t length = 3 * kDay;
  WalkTheClock(150, 2.0 * kDay, 0, [&](const ClockMove& move) {
    ClockWalk::SetClocks(move.utc);
    MonopolyTaskMgr::Init(task);
    ASSERT_LE(task.StartTime, ClockNow()) << move.name;
    ASSERT_GT(task.EndTime, ClockNow()) << move.name;
    ASSERT_LE(task.EndTime - ClockNow(), length) << move.name;
    PropsManager::Instance().AddProps(kRibbons, 1 - Held(kRibbons));
    const int64_t end = task.EndTime;
    ClockWalk::Play(move.playedSeconds);
    MonopolyTaskMgr::Init(task);
    MonopolyTaskMgr::Init(task);
    ASSERT_EQ(Held(kRibbons), ClockNow() >= end ? 0 : 1) << move.name << ": started over out of turn";
  });
}

TEST_F(StreetTaskTest, TheOpponentScoresOnceForEachFullInterval) {
  Tasks().InitTaskData();
  MonopolyTaskData& task = Contest();
  const auto enemy = MonopolyTaskMgr::Enemy(task);
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->_enemyRewardNum, 2);
  task.StartTime = ClockNow() - 3599;
  MonopolyTaskMgr::AddEnemyDataVal(task);
  EXPECT_EQ(enemy->_enemyRewardCount, 5);
  EXPECT_EQ(enemy->_enemyRewardNum, 7);
  MonopolyTaskMgr::AddEnemyDataVal(task);
  EXPECT_EQ(enemy->_enemyRewardNum, 7) << "counted once";
}

TEST_F(StreetTaskTest, ThePraiseDrawsStopAtTheDailyLimit) {
  Tasks().InitTaskData();
  const int praise = Held(kPraise);
  for (int i = 0; i < 3; ++i) EXPECT_GT(Tasks().GetPraiseReward().num, 0);
  EXPECT_EQ(Tasks().GetPraiseReward().num, 0);
  EXPECT_GE(Held(kPraise), praise + 15);
  Tasks().RestGetRewardCount();
  EXPECT_GT(Tasks().GetPraiseReward().num, 0);
}

// A game killed at any frame after a gain of balloons that reaches both levels of the contest, and a praise draw,
// starts again on a save that holds the balloons, the levels claimed, what they paid and the draw all together, or
// none of them: nothing paid twice, no level lost, no count out of step with the stack.
TEST_F(StreetTaskTest, AKillAtAnyFrameOfAGainKeepsTheStackTheLevelsAndTheirPayInStep) {
  Tasks().InitTaskData();
  RunFor(70);  // long enough for the save to be written
  const auto look = [this] {
    const auto task = Tasks().GetPvpTaskData();
    if (!task) return std::vector<int>{-1};
    return std::vector<int>{Held(kBalloons),     task->taskLevel, task->_isRewardGetOver,
                            task->_pvpRewardNum, Held(kDiamonds), task->getRewardNum};
  };
  const std::vector<int> before = look();

  PropsManager::Instance().AddProps(kBalloons, 12);
  ASSERT_GT(Tasks().GetPraiseReward().num, 0);
  KillAtFrames kills;
  kills.Copy(playthrough, {0, 1, 2, 3, 5, 10, 30, 60, 120, 600, 4200});
  const std::vector<int> after = look();
  ASSERT_EQ(after, (std::vector<int>{12, 2, 1, 12, before[4] + 3, 1})) << "both levels claimed, the draw counted";
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

class StreetShortTaskTest : public StreetTaskTest {
 protected:
  StreetShortTaskTest() { days = "0"; }
};

TEST_F(StreetShortTaskTest, AWindowOfNoDaysLastsADay) {
  Tasks().InitTaskData();
  EXPECT_TRUE(MonopolyTaskMgr::IsOpen(Main()));
  MonopolyTaskMgr::Init(Main());
  EXPECT_TRUE(MonopolyTaskMgr::IsOpen(Main()));
  EXPECT_LE(Main().EndTime - Main().StartTime, kDay);
}

}  // namespace

namespace {

// An event on a street square pays by the roll's rate, the street score also by the map's event gold, and hands the
// race item to the race counts.
class StreetEventTest : public StreetTaskTest {
 protected:
  void Prepare() override {
    StreetTaskTest::Prepare();
    ProvideTable<Korvel::EventStreetConfig>("id,level,streetevent\n1,1,1\n");
  }
};

TEST_F(StreetEventTest, AStreetRunScalesItsRewardsAndFeedsTheRace) {
  Tasks().InitTaskData();
  const auto& rows = GameDataHelp::Instance().GetAllEventStreetConfig();
  ASSERT_EQ(rows.Count(), 1);
  const auto row = rows[0];
  TravellingMerchant run(*row);
  auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  MonopolyMapMgr::Instance().SetOpenMapData(map);
  MonopolyManager::Instance().SetRewardRate(2);
  EXPECT_EQ(run.RewardValue(15, 10), 20) << "map 1's event gold is 1";
  EXPECT_EQ(run.RewardValue(1, 10), 20);

  const int balloons = Held(kBalloons);
  const int rival = MonopolyTaskMgr::Enemy(Contest())->_enemyRewardNum;
  run.AddReward({1, kBalloons, 3, 2, kBalloons, 4});
  EXPECT_EQ(Held(kBalloons), balloons) << "the race item stays out of the bag";
  EXPECT_EQ(Contest()._pvpRewardNum, 6);
  EXPECT_EQ(MonopolyTaskMgr::Enemy(Contest())->_enemyRewardNum, rival + 8);
  MonopolyManager::Instance().SetRewardRate(1);
  MonopolyMapMgr::Instance().SetOpenMapData(nullptr);
}

}  // namespace

namespace {

// Weekly windows: `time` holds the first weekday (1 = Monday) and the length in days.
class StreetWeeklyTaskTest : public StreetTaskTest {
 protected:
  void Prepare() override {
    StreetTaskTest::Prepare();
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,lotterylimit\n"
        "1,0,,,1,19,1,1,1|2,,,0\n");
  }
};

TEST_F(StreetWeeklyTaskTest, AWeeklyWindowIsTheEarliestSpanThatHasNotEnded) {
  Tasks().InitTaskData();
  MonopolyTaskData& task = Main();
  const engine::DateTime clock = GameTime::UtcNow();
  const int today = ClockNow() - (clock.Hour() * 3600 + clock.Minute() * 60 + clock.Second());
  const int daysSinceMonday = (static_cast<int>(clock.DayOfWeek()) + 6) % 7;
  const int monday = today - daysSinceMonday * kDay;
  const int start = monday + 2 * kDay <= ClockNow() ? monday + 7 * kDay : monday;
  EXPECT_EQ(task.StartTime, start);
  EXPECT_EQ(task.EndTime, start + 2 * kDay);

  // Once it has ended the task starts over in the next week's span.
  PropsManager::Instance().AddProps(kRibbons, 3);
  task.EndTime = ClockNow() - 1;
  task.StartTime = task.EndTime - 2 * kDay;
  MonopolyTaskMgr::Init(task);
  EXPECT_EQ(Held(kRibbons), 0);
  EXPECT_GT(task.EndTime, ClockNow());
  EXPECT_EQ(task.EndTime - task.StartTime, 2 * kDay);
}

}  // namespace
