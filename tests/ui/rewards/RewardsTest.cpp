#include "engine/scene/Templates.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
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

  Tap("GetEverythingPanel/close");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(lineCount(), 0u);
}

TEST_F(RewardsTest, ATapOnADishLineOpensNoItemOfTheSameId) {
  RewardItemData dish =
      PropsManager::Instance().GetEverythingItemData(PropsManager::ItemId::IntermediateRecipeGuide, 1);
  RewardItemData guide = dish;
  dish.type = LotteryItemType::Recipe;  // a dish whose id is also the guide's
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
