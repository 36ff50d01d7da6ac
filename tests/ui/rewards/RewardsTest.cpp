#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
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

// A toast that comes with the rewards, as a first pack's does, stands clear of the card, its ribbon and its Collect,
// under the top bar, whatever the card's size; once the card has gone, toasts stand in their own place again.
TEST_F(RewardsTest, AToastStandsClearOfTheCardAndItsCollect) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  const auto screenRect = [](const engine::Node& node) {
    return engine::UiSpace::ToScreen(node.GetComponent<engine::RectTransform>()->WorldRect());
  };
  const auto toastLine = [&](std::string_view text) {
    for (const auto& line : play::FindShown("Toast/line")) {
      if (line->GetComponentInChildren<engine::Label>()->Text() == text) return screenRect(*line);
    }
    return engine::Rect{};
  };
  Toast::Show("A line said at home");
  Step();
  const engine::Rect home = toastLine("A line said at home");
  ASSERT_FALSE(home.IsEmpty());
  constexpr float kTopBar = 230;  // screen pixels from the top that the top bar takes
  for (const int count : {1, 4, 7}) {
    GetEverythingPanel::ShowPanel(std::vector(count, gold), {}, Korvel::PanelLayer::kTop);
    Toast::Show("Nothing here costs money: the pack is yours.");
    Await("GetEverythingPanel/close");
    RunFor(0.3f);
    const auto frame = play::FindShown("GetEverythingPanel/frame");
    ASSERT_THAT(frame, ::testing::SizeIs(1));
    engine::Rect card = screenRect(*frame.front());
    for (const engine::Node* part : frame.front()->ChildNodes()) {
      if (part->IsActiveSelf() && part->GetComponent<engine::RectTransform>()) card = card.Union(screenRect(*part));
    }
    const engine::Rect line = toastLine("Nothing here costs money: the pack is yours.");
    ASSERT_FALSE(line.IsEmpty()) << count << " lines";
    EXPECT_FALSE(line.Overlaps(card.Expanded(20))) << count << " lines: the toast stands against the card";
    EXPECT_LE(line.max.y, engine::Screen::kHeight - kTopBar) << count << " lines: under the top bar";
    EXPECT_GE(line.min.y, 0) << count << " lines";
    Tap("GetEverythingPanel/close");
    RunFor(0.5f);
  }
  RunFor(5);
  Toast::Show("A line said at home");
  Step();
  EXPECT_NEAR(toastLine("A line said at home").min.y, home.min.y, 1) << "the toasts stay raised after the card";
}

// The same rewards stand in the same place at every showing, whatever brought them: a tap low or high on the screen,
// on a window's button, or on the card that stood over them. A card that went to the finger stood elsewhere each time,
// and a hand that had learned where its button was found a reward's card there.
TEST_F(RewardsTest, TheSameRewardsStandInOnePlaceWhateverTapBroughtThem) {
  const auto onScreen = [](const char* name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(shown.front()->GetRect()->WorldRect());
  };
  const auto expectInPlace = [&](const engine::Rect& button, const engine::Rect& card) {
    EXPECT_NEAR(onScreen("GetEverythingPanel/close").Center().x, button.Center().x, 1);
    EXPECT_NEAR(onScreen("GetEverythingPanel/close").Center().y, button.Center().y, 1);
    EXPECT_NEAR(onScreen("GetEverythingPanel/frame").min.y, card.min.y, 1);
    EXPECT_NEAR(onScreen("GetEverythingPanel/frame").max.y, card.max.y, 1);
  };
  const GetEverythingPanel::Rewards rewards(2, PropsManager::Instance().GetEverythingItemData(1, 5));
  GetEverythingPanel::ShowPanel(rewards, {}, Korvel::PanelLayer::kTop);
  RunFor(1);
  const engine::Rect button = onScreen("GetEverythingPanel/close");
  const engine::Rect card = onScreen("GetEverythingPanel/frame");
  ASSERT_FALSE(button.IsEmpty());
  EXPECT_NEAR(button.Center().x, engine::Screen::kWidth / 2, 1);
  Tap("GetEverythingPanel/close");

  // Brought by taps far below, above and beside its button.
  for (const engine::Vec2& tap :
       {button.Center() + engine::Vec2(-200, -420), button.Center() + engine::Vec2(300, 500), engine::Vec2(60, 200)}) {
    SCOPED_TRACE(testing::Message() << "a tap at " << tap.x << ", " << tap.y);
    RunFor(1);
    engine::Input::Press(tap);
    Step();
    engine::Input::Release(tap);
    Step();
    GetEverythingPanel::ShowPanel(rewards, {}, Korvel::PanelLayer::kTop);
    RunFor(1);
    expectInPlace(button, card);
    Tap("GetEverythingPanel/close");
  }

  // Shown under another card from the start, it comes forward where it always stands once the tap on that card's close
  // lets it.
  Step();
  GetEverythingPanel::ShowPanel(rewards, {}, Korvel::PanelLayer::kTop);
  Korvel::UIManager::Instance().Show("GetPraisePanel", {.layer = Korvel::PanelLayer::kTop});
  RunFor(1);
  playthrough.Tap(*play::FindTapPoint("GetPraisePanel/close"));
  RunFor(1);
  ASSERT_FALSE(Korvel::UIManager::Instance().FindUI("GetPraisePanel"));
  expectInPlace(button, card);
}

// Cards of one reward, of a row, of two rows and of more keep Collect in one place: a tap that has learned it finds it
// on the next card, whatever that holds, and never lands on another card's item.
TEST_F(RewardsTest, CollectStandsInOnePlaceWhateverTheCardHolds) {
  const RewardItemData gold = PropsManager::Instance().GetEverythingItemData(1, 5);
  const auto onScreen = [](const engine::Node& node) { return engine::UiSpace::ToScreen(node.GetRect()->WorldRect()); };
  std::vector<engine::Rect> buttons, lines;
  for (const int count : {1, 2, 3, 4, 6, 7, 9}) {
    GetEverythingPanel::ShowPanel(std::vector(count, gold), {}, Korvel::PanelLayer::kTop);
    Await("GetEverythingPanel/close");
    RunFor(0.5f);
    buttons.push_back(onScreen(*play::FindShown("GetEverythingPanel/close").at(0)));
    // Past six, the rows beyond the view scroll under the card's edge, hidden.
    if (count <= 6) {
      for (const auto& line : play::FindShown("GetEverythingPanel/line")) lines.push_back(onScreen(*line));
    }
    EXPECT_NEAR(buttons.back().Center().y, buttons.front().Center().y, 1) << count << " rewards";
    EXPECT_NEAR(buttons.back().Center().x, buttons.front().Center().x, 1) << count << " rewards";
    Tap("GetEverythingPanel/close");
    ASSERT_FALSE(Korvel::UIManager::Instance().FindUI("GetEverythingPanel")) << count << " rewards";
  }
  for (const engine::Rect& line : lines) {
    EXPECT_FALSE(line.Overlaps(buttons.front())) << "an item stands where Collect is, at " << line.Center().y;
  }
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

namespace {

// A hamper in a reward opens as it is had: the card shows the hamper, and once it is collected a card of its own,
// titled for what was inside, shows the contents; the bag keeps no hamper.
TEST_F(RewardsTest, AHampersContentsFollowOnACardThatSaysSo) {
  constexpr int kHamper = 10004;
  PropsManager& props = PropsManager::Instance();
  props.ShowGetEverythingPanel({kHamper, 2}, /*isShowPanel=*/true, /*isAddReward=*/true);
  RunFor(1);
  const auto title = [] {
    const auto shown = play::FindShown("GetEverythingPanel/heading");
    return shown.empty() ? std::string() : std::string(shown.front()->GetComponent<engine::Label>()->Text());
  };
  const auto lineCount = [] { return play::FindShown("GetEverythingPanel/item").size(); };
  EXPECT_EQ(title(), "Rewards");
  EXPECT_EQ(lineCount(), 1u);
  EXPECT_EQ(props.GetPropsCount(kHamper), 0);
  EXPECT_EQ(props.ItemLists().size(), 2u) << "one draw for each hamper";

  Tap("GetEverythingPanel/close");
  RunFor(1);
  EXPECT_EQ(title(), "What was inside");
  EXPECT_GE(lineCount(), 1u);
  EXPECT_THAT(props.ItemLists(), ::testing::IsEmpty());
  Tap("GetEverythingPanel/close");
  RunFor(1);
  EXPECT_EQ(lineCount(), 0u);

  // The next plain reward has its own title back.
  props.ShowGetEverythingPanel({1, 5}, /*isShowPanel=*/true, /*isAddReward=*/true);
  RunFor(1);
  EXPECT_EQ(title(), "Rewards");
}

}  // namespace
