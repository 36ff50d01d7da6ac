#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSpace.h"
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

// The lines come in turn, and the button comes and works as soon as the last is in, after a short pause that keeps a
// hurried tap from closing what was not yet seen.
TEST_F(RewardsTest, ThePopUpListsItsLinesInTurnAndClosesOnlyAfterAShortPause) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  GetEverythingPanel::Rewards rewards;
  for (int i = 0; i < 7; ++i) rewards.push_back(gold);
  int closings = 0;
  GetEverythingPanel::ShowPanel(
      rewards, [&] { ++closings; }, Korvel::PanelLayer::kTop);
  const auto panel = Korvel::UIManager::Instance().Show<GetEverythingPanel>({.layer = Korvel::PanelLayer::kTop});
  const auto lineCount = [] { return play::FindShown("GetEverythingPanel/item").size(); };

  RunFor(0.08f);
  EXPECT_EQ(lineCount(), 1u);
  panel->OnHidePanel();
  EXPECT_EQ(closings, 0);

  panel->OnShowAllItem();
  RunFor(0.1f);
  EXPECT_EQ(lineCount(), 7u);
  panel->OnHidePanel();
  EXPECT_EQ(closings, 0) << "closed before its pause";
  RunFor(0.3f);
  EXPECT_THAT(play::FindShown("GetEverythingPanel/close"), ::testing::SizeIs(1)) << "the button is late";

  // What piled up meanwhile follows in a pop-up of its own.
  PropsManager::Instance().ItemLists().push_back(gold);
  Tap("GetEverythingPanel/close");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(lineCount(), 0u);
  RunFor(0.15f);
  EXPECT_EQ(lineCount(), 1u);
  EXPECT_THAT(PropsManager::Instance().ItemLists(), ::testing::IsEmpty());
}

// Six lines fit the first view; a seventh starts a third row of three. The frame is as tall as the rows it holds, and
// as wide as a row: one reward is a small card, not a wide cream sheet round a single icon.
TEST_F(RewardsTest, TheListGrowsByRowsBeyondSixLinesAndNoListShowsTheButtonAtOnce) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  const auto sizeOf = [](const char* name) {
    return play::FindShown(name).front()->GetComponent<engine::RectTransform>()->Size();
  };
  struct Case {
    int count;
    float content, frame, width;
  };
  for (const auto& [count, content, frame, width] :
       {Case{1, 776, 649, 620}, {2, 776, 649, 684}, {3, 776, 649, 940}, {4, 776, 984, 940}, {7, 1005, 1090, 940}}) {
    GetEverythingPanel::ShowPanel(std::vector(count, gold), {}, Korvel::PanelLayer::kTop);
    Await("GetEverythingPanel/close");
    EXPECT_EQ(sizeOf("GetEverythingPanel/lines").y, content) << count << " lines";
    EXPECT_EQ(sizeOf("GetEverythingPanel/frame").y, frame) << count << " lines";
    EXPECT_EQ(sizeOf("GetEverythingPanel/frame").x, width) << count << " lines";
    Tap("GetEverythingPanel/close");
  }

  Korvel::UIManager::Instance().Show<GetEverythingPanel>({.layer = Korvel::PanelLayer::kTop});
  Step();
  EXPECT_THAT(play::FindShown("GetEverythingPanel/close"), ::testing::SizeIs(1));
  EXPECT_THAT(play::FindShown("GetEverythingPanel/item"), ::testing::IsEmpty());
}

// A card that a tap brings, or that comes with the card a tap closes (a recruit's new face), has its button where that
// tap was: the next tap finds it under the finger. One that comes by itself stands where it always does.
TEST_F(RewardsTest, TheCardThatATapBringsHasItsButtonUnderTheFinger) {
  const auto buttonOnScreen = [] {
    const auto close = play::FindShown("GetEverythingPanel/close");
    return close.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(close.front()->GetRect()->WorldRect());
  };
  GetEverythingPanel::ShowPanel(PropsManager::Instance().GetEverythingItemData(1, 5), {}, Korvel::PanelLayer::kTop);
  RunFor(1);
  const engine::Rect standing = buttonOnScreen();
  ASSERT_FALSE(standing.IsEmpty());
  EXPECT_NEAR(standing.Center().x, engine::Screen::kWidth / 2, 1);
  Tap("GetEverythingPanel/close");

  // The praise claim: its Claim stands left of the middle and below the card's own button.
  Korvel::UIManager::Instance().Show("GetPraisePanel", {.layer = Korvel::PanelLayer::kTop});
  RunFor(1);
  const engine::Vec2 claim = *play::FindTapPoint("GetPraisePanel/claim");
  ASSERT_GT(std::abs(claim.y - standing.Center().y), 50);
  playthrough.Tap(claim);
  RunFor(1);
  EXPECT_TRUE(buttonOnScreen().Contains(claim)) << "the card's button is not under the finger";
  Tap("GetEverythingPanel/close");

  // Brought by a tap above its button, as on an offer's top row, it would rise over that panel's title: it stays in
  // the middle. Below and aside, it comes to the tap.
  const struct {
    engine::Vec2 tap;
    bool meets;
  } taps[] = {{standing.Center() + engine::Vec2(-200, 420), false},
              {standing.Center() + engine::Vec2(200, -300), true}};
  for (const auto& [tap, meets] : taps) {
    SCOPED_TRACE(testing::Message() << "a tap at " << tap.x << ", " << tap.y);
    RunFor(1);
    engine::Input::Press(tap);
    Step();
    engine::Input::Release(tap);
    Step();
    GetEverythingPanel::ShowPanel(PropsManager::Instance().GetEverythingItemData(1, 5), {}, Korvel::PanelLayer::kTop);
    RunFor(1);
    EXPECT_EQ(buttonOnScreen().Contains(tap), meets);
    if (!meets) {
      EXPECT_NEAR(buttonOnScreen().Center().x, standing.Center().x, 1);
      EXPECT_NEAR(buttonOnScreen().Center().y, standing.Center().y, 1);
    }
    Tap("GetEverythingPanel/close");
  }

  // A card that stood under another from the start meets the tap that closes the other; one already seen does not.
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "covered from the start" : "covered once seen");
    Step();
    GetEverythingPanel::ShowPanel(PropsManager::Instance().GetEverythingItemData(1, 5), {}, Korvel::PanelLayer::kTop);
    if (!atOnce) Step(2);
    Korvel::UIManager::Instance().Show("GetPraisePanel", {.layer = Korvel::PanelLayer::kTop});
    RunFor(1);
    const engine::Vec2 closing = *play::FindTapPoint("GetPraisePanel/close");
    playthrough.Tap(closing);
    RunFor(1);
    EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("GetPraisePanel"));
    EXPECT_EQ(std::abs(buttonOnScreen().Center().y - standing.Center().y) > 1, atOnce);
    Tap("GetEverythingPanel/close");
  }
}

// Going to the finger, the card stays whole over the window under it: within that window's frame, and below the top
// bar's counters and the window's close button, whose tap it would otherwise take.
TEST_F(RewardsTest, TheCardThatGoesToTheFingerStaysWithinTheWindowUnderItAndClearOfItsCloseAndTheCounters) {
  const auto onScreen = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(shown.front()->GetRect()->WorldRect());
  };
  const auto card = [&] { return onScreen("GetEverythingPanel/frame"); };
  Korvel::UIManager::Instance().Show("SettingPanel");
  RunFor(1);
  const engine::Rect window = onScreen("settings/frame");
  const engine::Rect close = onScreen("settings/frame/close");
  const engine::Rect bar = onScreen("HomePanel/top");
  ASSERT_FALSE(window.IsEmpty());
  ASSERT_FALSE(close.IsEmpty());
  ASSERT_FALSE(bar.IsEmpty());

  // A tap low at the window's right edge: the card comes down, not out over its side.
  const engine::Vec2 low{window.max.x - 10, window.min.y + 40};
  engine::Input::Press(low);
  Step();
  engine::Input::Release(low);
  Step();
  GetEverythingPanel::ShowPanel(PropsManager::Instance().GetEverythingItemData(1, 5), {}, Korvel::PanelLayer::kMain);
  RunFor(1);
  EXPECT_LE(card().max.x, window.max.x + 1);
  EXPECT_GE(card().min.x, window.min.x - 1);
  EXPECT_GE(card().min.y, 0);
  EXPECT_LT(onScreen("GetEverythingPanel/close").Center().y, engine::Screen::kHeight / 2.0f) << "it did not come down";
  Tap("GetEverythingPanel/close");

  // Under another card from the start, it rises to the tap that closes that card, at the top right: it stops below
  // the window's close button and the counters, ribbon and all.
  Step();
  GetEverythingPanel::ShowPanel(PropsManager::Instance().GetEverythingItemData(1, 5), {}, Korvel::PanelLayer::kMain);
  Korvel::UIManager::Instance().Show("GetPraisePanel", {.layer = Korvel::PanelLayer::kMain});
  RunFor(1);
  const engine::Rect middle = card();
  playthrough.Tap(*play::FindTapPoint("GetPraisePanel/close"));
  RunFor(1);
  ASSERT_FALSE(Korvel::UIManager::Instance().FindUI("GetPraisePanel"));
  const engine::Rect risen = card();
  const engine::Rect ribbon = onScreen("GetEverythingPanel/frame/ribbon");
  EXPECT_GT(risen.Center().y, middle.Center().y + 1) << "it did not rise";
  EXPECT_LE(std::max(risen.max.y, ribbon.max.y), close.min.y);
  EXPECT_LE(std::max(risen.max.y, ribbon.max.y), bar.min.y);
  EXPECT_LE(risen.max.x, window.max.x + 1);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("SettingPanel"));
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
