/*
 * Checks the rules that split a street race's guests between the player and a rival, then plays
 * whole races through the panels. The rule tests call static functions of the play panel and open
 * no race. The panel tests build on a fixture that opens map 1, hands the battle model an adjusted
 * copy of a battle row and shows the start panel; a tap on start leads on to the play panel and
 * the result panel. The end event, the gold held and the model's battle type tell the outcome.
 * Derived fixtures change how often guests talk or put a map boss in the rival's place.
 */
#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTables.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBattlePlayPanel.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace street_figure_battle {
namespace {

constexpr int kGold = 1;
constexpr int kWaiter = 101;  // a staff row of the game
using Race = MonopolyBattlePlayPanel;

TEST(StreetFigureRaceRules, TheCapsFollowTheTeamsSlipSkill) {
  // A loseRate of 2000 moves ten of the 50 guests from the rival's cap to the player's: 27 and 27
  // become 37 and 17. At 6000 the player's cap of 57 exceeds the number of guests, and the rival's
  // is left below zero, not raised to 0.
  const struct { int loseRate, mine, theirs; } cases[] = {{0, 27, 27}, {2000, 37, 17}, {6000, 57, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(Race::CustomerCaps(50, c.loseRate), std::make_pair(c.mine, c.theirs)) << c.loseRate;
  }
}

// Where 50 guests go when every draw favours the rival: as many as its cap allows, then the player's, then the rest.
std::pair<int, int> Send(int loseRate, int guests) {
  const auto [mine, theirs] = Race::CustomerCaps(50, loseRate);
  const int caps[2] = {mine, theirs};
  int counts[2] = {0, 0};
  // Stays -1 when the player gets nobody. Otherwise it is a zero-based guest, so 17 means the
  // eighteenth.
  int firstToPlayer = -1;
  for (int i = 0; i < guests; ++i) {
    // The third argument is the player's share in 10000, the last one the draw. At a loseRate of
    // 2000 the share is 7000, so 9999 falls to the rival.
    const int side = Race::PickSide(counts, caps, 5000 + loseRate, 9999);
    if (side == 0 && firstToPlayer < 0) firstToPlayer = i;
    ++counts[side];
  }
  return {counts[0], firstToPlayer};
}

TEST(StreetFigureRaceRules, GuestsGoToTheRivalOnlyWhileItsCapAllows) {
  EXPECT_EQ(Send(2000, 17).first, 0) << "the first 17 may all go to the rival";
  EXPECT_EQ(Send(2000, 18).second, 17) << "then the player's";
  // 17 guests for the rival and 37 for the player make 54, which fills both caps exactly.
  EXPECT_EQ(Send(2000, 54).first, 37) << "and past the player's cap the rival's again";
  EXPECT_EQ(Send(6000, 50).first, 50) << "a negative cap leaves the rival nobody";
  const int caps[2] = {27, 27};
  // With nobody sent yet both caps have room, so the draw alone decides; 4999 is the last one
  // below a share of 5000.
  const int counts[2] = {0, 0};
  EXPECT_EQ(Race::PickSide(counts, caps, 5000, 4999), 0) << "a draw below the player's share is the player's";
}

TEST(StreetFigureRaceRules, TeamsCheerInJobOrderAndTurnWithPlayTime) {
  using Job = StaffJobType;
  EXPECT_GT(Race::GetStaffScore(static_cast<int>(Job::Greeter)), Race::GetStaffScore(static_cast<int>(Job::Waiter)));
  EXPECT_GT(Race::GetStaffScore(static_cast<int>(Job::Waiter)), Race::GetStaffScore(static_cast<int>(Job::Chef)));
  EXPECT_EQ(Race::GetStaffScore(0), 0);
  // The turn is the play time over 30 / 4 = 7.5 seconds, cut to a whole number. At 99 that would
  // be 13, which is held to the last index, 3. An empty team gives -1, which must not be used as
  // an index.
  EXPECT_EQ(Race::CheerTurn(7.4f, 30, 4), 0);
  EXPECT_EQ(Race::CheerTurn(7.5f, 30, 4), 1) << "four staff over 30 s: a turn every 7.5 s";
  EXPECT_EQ(Race::CheerTurn(99, 30, 4), 3) << "from the count on the last one stays";
  EXPECT_EQ(Race::CheerTurn(0, 30, 0), -1);
}

// A race against battle row 1, whose rival scores `rivalScore` a guest, for a team of one waiter.
class StreetFigureBattleTest : public GameTest {
 protected:
  void Prepare() override { ProvideStreetTables(); }

  // Leaves the start panel open with the team picked but the race not begun, so a test can still
  // read counts or change the saved team. With `matchMine` the rival gets the waiter's own score
  // and `rivalScore` is ignored.
  void OpenRace(int rivalScore, bool matchMine) {
    MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
    maps.SetOpenMapData(maps.GetMonopolyMapData(1));
    staff = StaffManager::Instance().AddOneStaffData(kWaiter);
    // A copy, so that the changes below stay out of the shared table.
    row = *GameDataHelp::Instance().GetStreetBattleConfigById(1);
    row.food.clear();
    // A job and its number of seats: one seat, so the waiter is the whole team.
    row.staff = {static_cast<int>(staff->JobType()), 1};
    row.score = matchMine ? staff->Score() : rivalScore;
    row.reward = {kGold, 700};
    Core::UI::GetModel<MonopolyBattleModel>().SetData(&row, 2, 0, {});
    maps.ShowBattleStartPanel();
    Await("MonopolyBattleStartPanel/start");
    // The listener is tied to the start panel's node, so the panel has to be up before it can be
    // added.
    game::event().Add(play::FindShown("MonopolyBattleStartPanel")[0], MsgType::MonopolyBattleEnd,
                      [this](bool won, int id) {
                        ends.push_back({won, id});
                      });
  }

  // The race runs 50 guests half a second apart, and their last walk.
  void AwaitResult() {
    // Throws where an expectation would only be noted, so the test stops here and does not go on
    // to read a result that never came.
    if (!playthrough.WaitUntil([] { return !play::FindShown("MonopolyNpcBattleEndPanel/ok").empty(); }, 60))
      throw engine::Error("the race did not end");
  }

  // The map manager is a singleton and would carry the open map into the next test.
  void TearDown() override { MonopolyMapMgr::Instance().SetOpenMapData(nullptr); }

  engine::Shared<StaffData> staff;
  // The model is given this row's address, so the row has to outlive OpenRace; a local there would
  // dangle during the race.
  Korvel::StreetBattleConfig row;
  // One entry for each end event, as won and battle id. A list shows an event that is raised
  // twice, which a flag would hide.
  std::vector<std::pair<bool, int>> ends;
};

TEST_F(StreetFigureBattleTest, ARaceWonPaysOnceAndItsResultShowsWhatItPaid) {
  OpenRace(0, false);
  EXPECT_TRUE(MonopolyMapMgr::Instance().IsSelectedStaff(staff->Id())) << "the best of the job is picked";
  // Read before the start, because the reward is already in the count when the result panel shows.
  const int gold = PropsManager::Instance().GetPropsCount(kGold);
  Tap("MonopolyBattleStartPanel/start");
  Await("MonopolyBattlePlayPanel/x2");
  Tap("MonopolyBattlePlayPanel/x2");
  AwaitResult();
  // Has to hold before ends[0] is read; it also proves that the race ended once and not twice.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].first);
  EXPECT_EQ(ends[0].second, 1);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), gold + 700) << "paid as the race ends";
  EXPECT_FALSE(play::FindShown("MonopolyNpcBattleEndPanel/won").empty());
  Tap("MonopolyNpcBattleEndPanel/ok");
  Await("GetEverythingPanel");
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), gold + 700) << "the list only shows it";
  EXPECT_EQ(Core::UI::GetModel<MonopolyBattleModel>().BattleType, 0) << "the model is reset";
}

// The race with street global row 22, each guest's chance in 10000 to say a line, set to `chance`.
class StreetFigureRaceTalkTest : public StreetFigureBattleTest {
 protected:
  explicit StreetFigureRaceTalkTest(int chance) : chance(chance) {}

  // The most lines up at once, the two cheering figures' among them, through a whole race.
  int MostLinesUp() {
    // This local hides the fixture's battle row of the same name until the function ends.
    const auto row = GameDataHelp::Instance().GetStreetGlobalConfigById(22);
    if (!row) throw engine::Error("street global row 22 is missing");
    // Rows are handed out as const, so the chance is written through a cast into the table's own
    // row. That has to happen before the race opens.
    const_cast<Korvel::StreetGlobalConfig&>(*row).param = {chance};
    OpenRace(0, false);
    Tap("MonopolyBattleStartPanel/start");
    Await("MonopolyBattlePlayPanel/x2");
    int most = 0;
    const bool ended = playthrough.WaitUntil(
        [&] {
          // The wait's condition doubles as a probe: it runs again and again while the race plays,
          // and the highest count seen is kept.
          most = std::max(most, static_cast<int>(play::FindShown("MonopolyBattlePlayPanel/chats/ChatHudItem").size()));
          const auto chats = play::FindShown("MonopolyBattlePlayPanel/street/chats");
          for (const auto& walker : play::FindShown("MonopolyBattlePlayPanel/street/walker")) {
            // Among siblings a higher index is drawn later and so on top. A walker past the chats
            // layer would cover the words.
            if (!chats.empty() && walker->SiblingIndex() > chats[0]->SiblingIndex()) ++walkersOverWords;
          }
          return !play::FindShown("MonopolyNpcBattleEndPanel/ok").empty();
        },
        60);
    // ASSERT_TRUE returns without a value and would not compile in a function that returns int.
    EXPECT_TRUE(ended);
    return most;
  }

  int chance;
  int walkersOverWords = 0;  // looks at a guest drawn over what the guests say
};

struct EveryGuestTalks : StreetFigureRaceTalkTest {
  EveryGuestTalks() : StreetFigureRaceTalkTest(10000) {}
};
struct NoGuestTalks : StreetFigureRaceTalkTest {
  // A chance of -1 lies below even a draw of 0, so no guest talks whether or not the comparison
  // includes equality.
  NoGuestTalks() : StreetFigureRaceTalkTest(-1) {}
};

// Their words stand over every guest on the pavement, those back from the pool too.
TEST_F(EveryGuestTalks, EachGuestOnThePavementSaysALineBesideTheTwoCheers) {
  // Two of the five are the cheers, so at least three guests must talk at the same moment. This
  // call also fills walkersOverWords and has to come first.
  EXPECT_GE(MostLinesUp(), 5);
  EXPECT_EQ(walkersOverWords, 0);
}

TEST_F(NoGuestTalks, OnlyTheTwoCheersAreHeard) { EXPECT_EQ(MostLinesUp(), 2); }

// A team member who has left the roster still cheers, by the staff row that the id names.
TEST_F(StreetFigureBattleTest, ATeamMemberWhoHasLeftStillCheers) {
  OpenRace(0, false);
  int gone = 0;
  // Takes the first staff row whose id the roster does not hold; `gone` stays 0 if the player has
  // them all.
  for (const auto& cfg : GameDataHelp::Instance().GetAllStaffConfig()) {
    if (!StaffManager::Instance().GetStaffData(cfg->id)) {
      gone = cfg->id;
      break;
    }
  }
  ASSERT_GT(gone, 0);
  // Saved only once the start panel is open: the preselection made on opening keeps candidates
  // alone and would drop this id.
  GameData::MonopolyData()->SetBattleStaffSelect({gone});
  Tap("MonopolyBattleStartPanel/start");
  Await("MonopolyBattlePlayPanel/x2");
  ASSERT_EQ(MonopolyMapMgr::Instance().StaffIds(), IntList{gone});
  EXPECT_FALSE(play::FindShown("MonopolyBattlePlayPanel/myCheer").empty());
}

TEST_F(StreetFigureBattleTest, EqualTotalsLoseAndPayNothing) {
  OpenRace(0, true);
  const int gold = PropsManager::Instance().GetPropsCount(kGold);
  Tap("MonopolyBattleStartPanel/start");
  AwaitResult();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FALSE(ends[0].first) << "a tie loses";
  EXPECT_FALSE(play::FindShown("MonopolyNpcBattleEndPanel/lost").empty());
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), gold);
}

TEST_F(StreetFigureBattleTest, ClosingTheStartPanelLeavesTheFigureAndResetsTheModel) {
  OpenRace(1, false);
  Tap("MonopolyBattleStartPanel/close");
  EXPECT_TRUE(play::FindShown("MonopolyBattlePlayPanel").empty());
  EXPECT_EQ(Core::UI::GetModel<MonopolyBattleModel>().BattleType, 0);
  // Leaving before the start raises no end event, so it does not count as a race lost.
  EXPECT_TRUE(ends.empty());
}

// The first boss of map 1 (battle 4) as a race that a lone waiter wins against a rival who scores nothing.
class StreetBossRaceTest : public StreetFigureBattleTest {
 protected:
  void Prepare() override {
    ProvideStreetTables();
    // Provided after the shared tables to take the place of their battle rows. Battle 4 scores 0,
    // has one seat for job 1, the waiter's, and pays 900 of item 1, the gold.
    ProvideTable<Korvel::StreetBattleConfig>(
        "id,name,picture,food,tag,skill,score,new_score,number,monster,staff,talk,reward\n"
        "4,2190104,portrait_rival_1_chef,,,,0,1|1|1,0,601,1|1,,1|900\n");
  }
};

TEST_F(StreetBossRaceTest, TheOlderBossEntryRacesTheCurrentBossAndAWinAdvancesTheLadder) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto map = maps.GetMonopolyMapData(1);
  ASSERT_TRUE(map);
  maps.SetOpenMapData(map);
  // 150 is enough for the first boss, while the second waits for 200, so this race can only be the
  // first boss's.
  map->SetScore(150);
  staff = StaffManager::Instance().AddOneStaffData(kWaiter);
  MonopolyBossPosViewUI::OpenBattleOld();
  Await("MonopolyBattleStartPanel/start");
  const MonopolyBattleModel& model = Core::UI::GetModel<MonopolyBattleModel>();
  EXPECT_EQ(model.BattleType, 3);
  ASSERT_TRUE(model.StreetBattleCfg);
  EXPECT_EQ(model.StreetBattleCfg->id, map->CurBattleBossId());
  const int gold = PropsManager::Instance().GetPropsCount(kGold);
  Tap("MonopolyBattleStartPanel/start");
  AwaitResult();
  EXPECT_FALSE(play::FindShown("MonopolyNpcBattleEndPanel/won").empty());
  EXPECT_EQ(map->BossIndex(), 2) << "the win is the first boss's";
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), gold + 900);
  Tap("MonopolyNpcBattleEndPanel/ok");

  // Two more wins after the one just raced finish the ladder of three bosses, without playing
  // their races.
  map->OnBossBattleWin();
  map->OnBossBattleWin();
  ASSERT_TRUE(map->BossBattleEnd());
  MonopolyBossPosViewUI::OpenBattleOld();
  EXPECT_TRUE(play::FindShown("MonopolyBattleStartPanel").empty()) << "past the last boss there is nobody to race";
}

}  // namespace
}  // namespace street_figure_battle
