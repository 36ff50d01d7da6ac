/*
 * Checks what the padlock bubble over a shut region says and what a tap on it does. One fixture
 * hangs a RegionLockTipsHud on a bare node, so that the player's level alone decides its words.
 * The other runs in a restaurant, turns the camera to a region that is still shut and taps the
 * padlock found there, whose words must come back in a toast.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/RegionRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/facilities/FacilityEnums.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/world/camera/CameraController.h"
#include "support/GameTest.h"
#include "support/RestaurantTest.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/regions/RegionLockTipsHud.h"

namespace {

constexpr int kRoseRoomLevel = 7;
constexpr int kOpenInStoreText = 330017;

class RegionLockTipsTest : public GameTest {
 protected:
  // Reads through tip, so a test has to assign it before the first call.
  std::string Words() const { return tip->GetNode().FindDeep("text")->GetComponent<engine::Label>()->Text(); }

  engine::Ref<engine::Node> spot = engine::Node::Create("spot");
  engine::Ref<RegionLockTipsHud> tip;
};

TEST_F(RegionLockTipsTest, APadlockAsksForTheLevelUntilItIsReachedThenPointsToTheStore) {
  LevelManager& levels = LevelManager::Instance();
  // One short of what is asked: 7 - 1 = 6, so the bubble has to start with the level's terms.
  levels.SetPlayerLevel(kRoseRoomLevel - 1);
  tip = HudManager::Instance().AddHud<RegionLockTipsHud>(spot);
  tip->OnShow(engine::List<int>{kRoseRoomLevel});
  EXPECT_EQ(Words(), levels.ShowLevelTipsStr(kRoseRoomLevel));

  // OnShow is not called a second time, so the bubble has to notice the new level by itself.
  levels.SetPlayerLevel(kRoseRoomLevel);
  EXPECT_EQ(Words(), Korvel::LocalizationManager::GetString(kOpenInStoreText)) << "rewritten as the level is reached";
}

// A new restaurant, whose rooms beyond the first are shut: a tap on a padlock says what opens its room.
class ShutRoomTest : public RestaurantTest {
 protected:
  using GameTest::Await;
  using RestaurantTest::Await;
};

TEST_F(ShutRoomTest, ATapOnAPadlockSaysItsTermsAgain) {
  for (const auto& region : GameDataHelp::Instance().GetAllRegionConfig()) {
    if (FacilityManager::Instance().IsUnlockRegion(region->number)) continue;
    const auto floor = FacilityInstanceManager::Instance().GetFacilityInstance(
        static_cast<RestaurantRegion>(region->number), FacilityArea::Flooring);
    // The floor gives the camera its position to look at, so a shut region without one is passed
    // over for the next.
    if (!floor) continue;
    CameraController::Instance().CurrentVirtualCamera()->LookAt(floor->GetNode().Position());
    break;
  }
  Await("RegionLockTipsHud/lock");
  // Read before the tap, so the toast is held against what the padlock said when it was touched.
  const std::string words = play::FindShown("RegionLockTipsHud/lock/text").at(0)->GetComponent<engine::Label>()->Text();
  ASSERT_FALSE(words.empty());
  Tap("RegionLockTipsHud/lock");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(), words);
}

}  // namespace
