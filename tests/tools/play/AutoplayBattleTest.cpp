// The autoplayer fights the street's battles as a player would: each with the best team that its seats take, and after
// a loss it trains those who fell short.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/ui/panels/IViewModel.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "play/Runner.h"

namespace play {
namespace {

// Battle 1 opens one seat a round; battle 6 opens all six. Battle 4 is Bistro Street's first boss.
constexpr int kFewSeats = 1, kAllSeats = 6, kFirstBoss = 4;
// Two staff of every job, more than the six seats, trained well past what battle 1 asks.
constexpr int kStaff[] = {101, 109, 103, 104, 105, 106, 107, 108};
constexpr int kStaffLevel = 30;

bool IsShown(const char* name) { return !FindShown(name).empty(); }

// A street visit that meets two battles, the second opening seats that the first left shut: the second still goes in
// with every seat taken, not with the first one's saved team.
TEST(AutoplayBattleTest, EachBattleOfAVisitSeatsItsOwnTeam) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  runner.Take(Script::Parse("team", "gone Launcher 60").steps[0]);
  for (const int id : kStaff) StaffManager::Instance().AddOneStaffData(id)->OnUpLevel(kStaffLevel);
  Autoplayer autoplayer(runner.Game(), output);

  runner.Take(Script::Parse("team", "battle " + std::to_string(kFewSeats)).steps[0]);
  ASSERT_TRUE(IsShown("BattleSelectRolePanelNew"));
  bool answered = false;
  autoplayer.Play(5, [&answered] {
    answered = answered || IsShown("BattleWinPanel") || IsShown("BattleFailPanel");
    return answered && !IsShown("BattleWinPanel") && !IsShown("BattleFailPanel");
  });
  ASSERT_NE(output.str().find("battle 1 won"), std::string::npos) << output.str();
  // What the next line-up opens on: the shut seats saved empty.
  const engine::List<int> saved = GameData::MonopolyData()->StaffIds();
  ASSERT_EQ(saved.Count(), BattleSelectRoleModel::kSeatCount);
  ASSERT_EQ(saved[1], 0);
  ASSERT_EQ(saved[3], 0);
  ASSERT_EQ(saved[5], 0);

  runner.Take(Script::Parse("team", "battle " + std::to_string(kAllSeats)).steps[0]);
  ASSERT_TRUE(IsShown("BattleSelectRolePanelNew"));
  autoplayer.Play(5, [] { return IsShown("BattleVSPanel") || IsShown("BattlePanel"); });
  const engine::List<int> seated = Core::UI::GetModel<BattleSelectRoleModel>().SeatIds();
  ASSERT_EQ(seated.Count(), BattleSelectRoleModel::kSeatCount) << output.str();
  for (int seat = 0; seat < seated.Count(); ++seat) EXPECT_GT(seated[seat], 0) << "seat " << seat;
}

// Six staff of different jobs, scored in each style as the line-up's list shows them (cooking, efficiency, experience):
// each counts most in a style that is not always their own job's.
const std::vector<LineUpChoice> kSix = {
    {.id = 1, .scores = {300, 225, 225}},  // a chef
    {.id = 2, .scores = {240, 180, 180}},  // a kitchen hand
    {.id = 3, .scores = {160, 240, 180}},  // a waiter, quicker than they are welcoming
    {.id = 4, .scores = {160, 180, 220}},  // a cashier
    {.id = 5, .scores = {80, 90, 90}},     // a greeter
    {.id = 6, .scores = {80, 120, 90}},    // a washer
};
// The line-up that fills each style's seats with its own jobs: the chef and the kitchen hand cook, the cashier and the
// washer are quick, the waiter and the greeter welcome.
constexpr LineUp kOwnJobs = {1, 2, 4, 6, 3, 5};
constexpr std::array<bool, 6> kAllOpen = {true, true, true, true, true, true};
constexpr std::array<int, 3> kUnknown = {0, 0, 0};

std::multiset<int> Round(const LineUp& lineUp, int round) { return {lineUp[round * 2], lineUp[round * 2 + 1]}; }

TEST(AutoplayBattleTest, TheLineUpTakesTheBestOfAnyJobForEachSeat) {
  std::vector<LineUpChoice> withBench = kSix;
  withBench.push_back({.id = 7, .scores = {100, 300, 100}});  // the quickest of all, on the bench
  struct Case {
    const char* what;
    const std::vector<LineUpChoice>& staff;
    std::array<bool, 6> open;
    std::array<int, 3> needs;
    LineUp expected;
  };
  const Case cases[] = {
      {"nobody better on the bench: the team stays", kSix, kAllOpen, kUnknown, kOwnJobs},
      // The bench's quick one takes the first quick seat, and the cashier whom they put out the washer's.
      {"a better face from the bench takes the seat", withBench, kAllOpen, kUnknown, {1, 2, 7, 4, 3, 5}},
      {"shut seats stay empty", kSix, {true, false, true, false, true, false}, kUnknown, {1, 0, 4, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanLineUp(c.staff, c.open, kOwnJobs, c.needs), c.expected) << c.what;
  }
}

// Once the rivals' rounds are known, the waiter and the cashier trade rounds: each counts more in the other's style,
// and so every round is covered where the own jobs' team loses two.
TEST(AutoplayBattleTest, KnownRivalsMoveStaffToTheRoundThatFallsShort) {
  constexpr std::array<int, 3> needs = {450, 350, 300};
  EXPECT_LT(LineUpReach(kSix, kOwnJobs, needs), 0.9);  // 300 of 350 quick
  const LineUp plan = PlanLineUp(kSix, kAllOpen, kOwnJobs, needs);
  EXPECT_GE(LineUpReach(kSix, plan, needs), 1.0);
  EXPECT_EQ(Round(plan, 0), (std::multiset<int>{1, 2}));
  EXPECT_EQ(Round(plan, 1), (std::multiset<int>{3, 6}));
  EXPECT_EQ(Round(plan, 2), (std::multiset<int>{4, 5}));
}

// A lost battle trains the staff of the round that fell short, from that round's faces on the fail panel, and leaves
// the rest of the team as it was.
TEST(AutoplayBattleTest, ALossTrainsThePairOfTheRoundThatFellShort) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  runner.Take(Script::Parse("short", "gone Launcher 60").steps[0]);
  // A strong chef and waiter cover the cooking and the quick rounds; a new greeter is all there is to welcome.
  constexpr int kChef = 107, kWaiter = 101, kGreeter = 104;
  for (const int id : {kChef, kWaiter}) StaffManager::Instance().AddOneStaffData(id)->OnUpLevel(kStaffLevel);
  StaffManager::Instance().AddOneStaffData(kGreeter);
  const auto level = [](int id) { return StaffManager::Instance().GetStaffData(id)->Level(); };
  const int chefLevel = level(kChef), waiterLevel = level(kWaiter), greeterLevel = level(kGreeter);
  PropsManager::Instance().AddProps(PropsManager::ItemId::Cash, 10'000'000);
  // The fail panel's ways to grow show from the second loss on.
  GameData::MonopolyData()->SetBattleLoseCount();
  Autoplayer autoplayer(runner.Game(), output);

  runner.Take(Script::Parse("short", "battle " + std::to_string(kFewSeats)).steps[0]);
  bool lost = false;
  autoplayer.Play(5, [&lost] {
    lost = lost || IsShown("BattleFailPanel");
    return lost && !IsShown("BattleFailPanel") && !IsShown("StaffDetailPanel");
  });
  ASSERT_NE(output.str().find("battle 1 lost"), std::string::npos) << output.str();
  EXPECT_GT(level(kGreeter), greeterLevel) << output.str();
  EXPECT_EQ(level(kChef), chefLevel);
  EXPECT_EQ(level(kWaiter), waiterLevel);
}

// A boss that beat the team waits for a team that covers each of its rounds: neither the square's battle fought after
// it, won or lost, nor the same staff send the team back; a greeter trained for the round that fell short does.
TEST(AutoplayBattleTest, ALostBossWaitsForATeamThatCoversItsRounds) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  runner.Take(Script::Parse("boss", "gone Launcher 60").steps[0]);
  constexpr int kChef = 107, kWaiter = 101, kGreeter = 104;
  for (const int id : {kChef, kWaiter}) StaffManager::Instance().AddOneStaffData(id)->OnUpLevel(kStaffLevel);
  StaffManager::Instance().AddOneStaffData(kGreeter);
  // No gold, so that the fail panel trains nobody.
  PropsManager::Instance().AddProps(PropsManager::ItemId::Cash,
                                    -PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Cash));
  // Map 1 open at its first boss's score.
  const auto map = engine::MakeShared<MonopolyMapData>(1);
  map->SetScore(300);
  MonopolyMapMgr::Instance().SetOpenMapData(map);
  ASSERT_EQ(map->CurBattleBossId(), kFirstBoss);
  Autoplayer autoplayer(runner.Game(), output);
  ASSERT_TRUE(autoplayer.IsBossWorthATry());

  const auto fight = [&](int battle) {
    runner.Take(Script::Parse("boss", "battle " + std::to_string(battle)).steps[0]);
    bool ended = false;
    autoplayer.Play(5, [&ended] {
      ended = ended || IsShown("BattleFailPanel") || IsShown("BattleWinPanel");
      return ended && !IsShown("BattleFailPanel") && !IsShown("BattleWinPanel") && !IsShown("StaffDetailPanel") &&
             !IsShown("StaffPanel");
    });
  };
  fight(kFirstBoss);
  ASSERT_NE(output.str().find("battle 4 lost"), std::string::npos) << output.str();
  EXPECT_FALSE(autoplayer.IsBossWorthATry()) << output.str();
  fight(kFewSeats);
  ASSERT_NE(output.str().find("battle 1 "), std::string::npos) << output.str();
  EXPECT_FALSE(autoplayer.IsBossWorthATry()) << "a square's result sends the same team back\n" << output.str();

  StaffManager::Instance().GetStaffData(kGreeter)->OnUpLevel(kStaffLevel);
  EXPECT_TRUE(autoplayer.IsBossWorthATry());
}

}  // namespace
}  // namespace play
