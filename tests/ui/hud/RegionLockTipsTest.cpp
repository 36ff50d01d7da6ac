#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/regions/RegionLockTipsHud.h"

namespace {

constexpr int kRoseRoomLevel = 7;
constexpr int kOpenInStoreText = 330017;

class RegionLockTipsTest : public GameTest {
 protected:
  std::string Words() const { return tip->GetNode().FindDeep("text")->GetComponent<engine::Label>()->Text(); }

  engine::Ref<engine::Node> spot = engine::Node::Create("spot");
  engine::Ref<RegionLockTipsHud> tip;
};

TEST_F(RegionLockTipsTest, APadlockAsksForTheLevelUntilItIsReachedThenPointsToTheStore) {
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(kRoseRoomLevel - 1);
  tip = HudManager::Instance().AddHud<RegionLockTipsHud>(spot);
  tip->OnShow(engine::List<int>{kRoseRoomLevel});
  EXPECT_EQ(Words(), levels.ShowLevelTipsStr(kRoseRoomLevel));

  levels.SetPlayerLevel(kRoseRoomLevel);
  EXPECT_EQ(Words(), Korvel::LocalizationManager::GetString(kOpenInStoreText)) << "rewritten as the level is reached";
}

TEST_F(RegionLockTipsTest, ATapOnThePadlockSaysItsTermsAgain) {
  LevelManager::Instance().SetPlayerLevel(kRoseRoomLevel - 1);
  tip = HudManager::Instance().AddHud<RegionLockTipsHud>(spot);
  tip->OnShow(engine::List<int>{kRoseRoomLevel});
  Tap("RegionLockTipsHud/lock");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(), Words());
}

}  // namespace
