#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "ui/items/ItemDetailPanel.h"
#include "ui/rewards/FlyCell.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

using RewardsTest = GameTest;

TEST_F(RewardsTest, ThePopUpListsItsLinesInTurnAndClosesOnlyAfterAPause) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  GetEverythingPanel::Rewards rewards;
  for (int i = 0; i < 7; ++i) rewards.push_back(gold);
  int closings = 0;
  GetEverythingPanel::ShowPanel(
      rewards, [&] { ++closings; }, Korvel::PanelLayer::kTop);
  const auto panel = Korvel::UIManager::Instance().Show<GetEverythingPanel>({.layer = Korvel::PanelLayer::kTop});
  const auto lineCount = [] { return play::FindShown("GetEverythingPanel/item").size(); };

  RunFor(0.35f);
  EXPECT_EQ(lineCount(), 1u);
  panel->OnHidePanel();
  EXPECT_EQ(closings, 0);

  panel->OnShowAllItem();
  RunFor(0.25f);
  EXPECT_EQ(lineCount(), 7u);
  RunFor(1.2f);
  panel->OnHidePanel();
  EXPECT_EQ(closings, 0) << "closed before two seconds had passed";

  // What piled up meanwhile follows in a pop-up of its own.
  PropsManager::Instance().ItemLists().push_back(gold);
  Tap("GetEverythingPanel/close");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(lineCount(), 0u);
  RunFor(0.35f);
  EXPECT_EQ(lineCount(), 1u);
  EXPECT_THAT(PropsManager::Instance().ItemLists(), ::testing::IsEmpty());
}

// Six lines fit the first view; a seventh starts a third row of three.
TEST_F(RewardsTest, TheListGrowsByRowsBeyondSixLinesAndNoListShowsTheButtonAtOnce) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  const auto contentHeight = [] {
    return play::FindShown("GetEverythingPanel/lines").front()->GetComponent<engine::RectTransform>()->SizeDelta().y;
  };
  for (const auto& [count, height] : {std::pair{6, 776.0f}, {7, 1005.0f}}) {
    GetEverythingPanel::ShowPanel(std::vector(count, gold), {}, Korvel::PanelLayer::kTop);
    Await("GetEverythingPanel/close");
    EXPECT_EQ(contentHeight(), height) << count << " lines";
    Tap("GetEverythingPanel/close");
  }

  Korvel::UIManager::Instance().Show<GetEverythingPanel>({.layer = Korvel::PanelLayer::kTop});
  Step();
  EXPECT_THAT(play::FindShown("GetEverythingPanel/close"), ::testing::SizeIs(1));
  EXPECT_THAT(play::FindShown("GetEverythingPanel/item"), ::testing::IsEmpty());
}

TEST_F(RewardsTest, ATapOnADishLineOpensNoItemOfTheSameId) {
  const RewardItemData guide =
      PropsManager::Instance().GetEverythingItemData(PropsManager::ItemId::IntermediateRecipeGuide, 1);
  // A dish whose id is also the guide's, as a recipe pack lists it.
  const RewardItemData dish =
      FoodManager::GetFoodItemData({guide.itemId, FoodManager::ResearchFoodResult::ResultType::NoConversion});
  ASSERT_EQ(dish.itemId, guide.itemId);
  GetEverythingPanel::ShowPanel({dish, guide}, {}, Korvel::PanelLayer::kTop);
  RunFor(1);
  Tap("GetEverythingPanel/line");
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI<ItemDetailPanel>());
  Tap("GetEverythingPanel/line[1]");
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<ItemDetailPanel>());
}

TEST_F(RewardsTest, AFlightIsCappedAndEveryIconArrives) {
  const auto cashier = engine::Templates::Instantiate("Role_cashier_1");
  const auto flight = cashier->GetComponent<FlyCell>();
  int arrivals = 0;
  int endings = 0;
  game::event().Add(flight, MsgType::ItemFly, [&] { ++arrivals; });
  game::event().Add(flight, MsgType::ItemFlyOver, [&] { ++endings; });

  flight->Play(*cashier, {4, -3, 0}, "item_diamond", 25);
  EXPECT_EQ(flight->Count(), 10);
  RunFor(3);
  EXPECT_EQ(arrivals, 9);
  EXPECT_EQ(endings, 1);
}

}  // namespace
