// The autoplayer uses the bonds and the skins as a player who looks in on them would.

#include <gtest/gtest.h>

#include <sstream>

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "framework/core/debug/GameDebug.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "play/Runner.h"
#include "ui/growth/bonds/BondsRules.h"

namespace play {
namespace {

constexpr int kFirstCrew = 1;

TEST(AutoplayBondsTest, ItClaimsTheCoinsActivatesWhatItCanAndWearsTheSkinsItWins) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step : Script::Parse("bonds", "gone Launcher 60\nautoplay 4").steps) runner.Take(step);
  // The first crew at one star each, which their first level asks for.
  const auto& crew = *game::cfg().BondsConfig()[kFirstCrew];
  for (const int member : crew.staff) {
    const auto staff = StaffManager::Instance().AddOneStaffData(member);
    PropsManager::Instance().AddProps(staff->StaffStarCfg()->cost[0], staff->StaffStarCfg()->cost[1]);
    staff->UpStar();
  }
  ASSERT_TRUE(BondsRules::IsLevelAchieved(crew, 0));
  const auto owned = [](BondsRules::Kind kind, const auto& entries) {
    for (const auto& row : entries) {
      if (BondsRules::IsUnlock(kind, row->id)) return row->id;
    }
    return 0;
  };
  const int facility = owned(BondsRules::Kind::Facility, BondsRules::FacilityEntries());
  const int dish = owned(BondsRules::Kind::Food, BondsRules::FoodEntries());
  ASSERT_NE(facility, 0);
  ASSERT_NE(dish, 0);

  for (const Step& step : Script::Parse("bonds", "show BondsPanel\nwait 1\nautoplay 3").steps) runner.Take(step);
  EXPECT_TRUE(BondsRules::IsEntryClaimed(BondsRules::Kind::Facility, facility)) << output.str();
  EXPECT_TRUE(BondsRules::IsEntryClaimed(BondsRules::Kind::Food, dish));
  EXPECT_TRUE(BondsRules::IsLevelActivated(crew, 0));

  // Skins that were won are worn from the store, once their feature is open, within half an hour among the errands
  // that level 20 opens (the street's full cup and its bosses come first). The jump to level 20 would bring the
  // walkthroughs of every feature between at once, so they are left out.
  GameDebug::Instance().isCloseGuide = true;
  LevelManager::Instance().SetPlayerLevel(20);
  for (const int item : {70001, 70003}) {
    PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{item, 1}, /*isShowPanel=*/false);
  }
  ASSERT_TRUE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Illusion));
  runner.Take(Script::Parse("bonds", "autoplay 30").steps[0]);
  for (const std::string group : {"2table1", "2till9"}) {
    EXPECT_GT(GameData::Instance().GetWearIllusionId(group), 0) << group << "\n" << output.str();
  }
}

}  // namespace
}  // namespace play
