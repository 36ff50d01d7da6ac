// The autoplayer fights the street's battles as a player would: each with the best team that its seats take.

#include <gtest/gtest.h>

#include <sstream>

#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/ui/panels/IViewModel.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "play/Runner.h"

namespace play {
namespace {

// Battle 1 opens one seat a round; battle 6 opens all six.
constexpr int kFewSeats = 1, kAllSeats = 6;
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

}  // namespace
}  // namespace play
