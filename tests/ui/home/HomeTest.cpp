#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/world/GameWorld.h"
#include "game/world/OfflineReward.h"
#include "support/RestaurantTest.h"
#include "ui/home/HomePanel.h"

namespace {

using HomeTest = RestaurantTest;
using FirstStartTest = GameTest;

const std::string& TextAt(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}

TEST_F(FirstStartTest, AnEmptyDataFolderEndsOnTheHomePanelAndItsStartRoutineRuns) {
  Step(2);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<HomePanel>()->isFocus);
  EXPECT_FALSE(GameData::Instance().IsFirstLoginInDay());
  Tap("HomePanel/store");
  Await("StorePanel");
}

TEST_F(FirstStartTest, GoldAndTheRestaurantsNameSurviveARestart) {
  GameData::Instance().AddGold(321, engine::Vec3(3000, 0, 0));
  GameData::Instance().SetRestaurantTitle("Chez Zoé");
  RunFor(3);
  EXPECT_EQ(TextAt("top/gold/amount"), "321");
  Restart();
  EXPECT_EQ(TextAt("top/gold/amount"), "321");
  EXPECT_EQ(GameData::Instance().GetRestaurantTitle(), "Chez Zoé");
}

TEST_F(HomeTest, TimeAwayIsCollectedOnce) {
  LevelManager::Instance().SetPlayerLevel(5);
  RunFor(61);
  const int before = GameData::Instance().GetGold();
  playthrough.Away(1);
  RunFor(1);
  const int earned = GameWorld::Instance().GetOfflineReward()->CurrReward();
  ASSERT_GT(earned, 0);
  ASSERT_FALSE(play::FindShown("OfflineHud").empty());
  Korvel::UIManager::Instance().Show("OfflinePanel");
  Tap("OfflinePanel/collect");
  playthrough.Away(0.001f);
  RunFor(1);
  EXPECT_EQ(GameData::Instance().GetGold(), before + earned);
  EXPECT_TRUE(play::FindShown("OfflineHud").empty());
}

}  // namespace
