#include <map>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/services/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodData.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/facilities/WaitPew.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/roles/RoleManager.h"
#include "game/world/camera/CameraController.h"
#include "online/GameTime.h"
#include "play/Commands.h"
#include "support/RestaurantTest.h"
#include "ui/hud/BaseHudItem.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/story/PlotPanel.h"

namespace {

class DiningTest : public RestaurantTest {
 protected:
  void TapWhenShown(std::string_view name) {
    Await([=] { return play::FindTapPoint(name).has_value(); });
    playthrough.Tap(*play::FindTapPoint(name));
  }

  // Serves the order, and once its guests have eaten, taps their bill's bubble with their table in view.
  void OpenTheBill(const engine::Shared<OrderForm>& order) {
    KitchenManager::Instance().ServerOrder(order);
    order->ServerFood(true);
    AwaitOrderState(OrderState::AwaitCheckout);
    CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
    TapWhenShown("PayBillHudItem/bubble");
  }

  void ServeAndSettle(const engine::Shared<OrderForm>& order) {
    KitchenManager::Instance().ServerOrder(order);
    order->ServerFood(true);
    AwaitOrderState(OrderState::AwaitCheckout);
    FirstTable().OnBilling();
    FirstTable().PayTheBill();
  }
};

TEST_F(DiningTest, TapsAloneTakeAGroupFromTheDoorToThePaidBillAndFreeItsTable) {
  engine::TimeZone::SetFixedOffset(engine::TimeSpan(2, 0, 0));
  AwaitOrderState(OrderState::AwaitOrder);
  CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
  RunFor(2);
  TapWhenShown("OrderHudItem/bubble");
  const engine::Shared<OrderForm> order = FirstTable().Order();
  const engine::Ref<CustomerGroup> group = order->GetCustomerGroup();
  TapWhenShown("FoodHudItem/bubble");
  TapWhenShown("PayBillHudItem/bubble");
  // The bill is dated in the player's own zone, two hours ahead of UTC here, and not in the game's.
  Await([] { return !play::FindShown("BillPanel/date").empty(); });
  const engine::DateTime dated =
      engine::DateTime::Parse(play::FindShown("BillPanel/date").front()->GetComponent<engine::Label>()->Text());
  EXPECT_GE(GameTime::PlayerNow() - dated, engine::TimeSpan());
  EXPECT_LT(GameTime::PlayerNow() - dated, engine::TimeSpan::FromMinutes(2));
  // A guest may eat more than one plate, and the receipt says so when one has.
  int plates = 0;
  for (const auto& [dish, copies] : order->FoodDatas()) plates += copies.Count();
  EXPECT_EQ(!play::FindShown("BillPanel/plates").empty(), plates > group->CustomerCount())
      << plates << " plates for " << group->CustomerCount();
  EXPECT_EQ(!play::FindShown("BillPanel/shared").empty(), plates < group->CustomerCount())
      << plates << " plates for " << group->CustomerCount();

  int margin = 0;
  for (const auto& dish : order->Foods()) margin += dish->SalePrice() - dish->BuyPrice();
  // The pay button promises what the receipt says the till keeps, not the guests' total.
  const auto shownText = [](std::string_view name) {
    return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
  };
  EXPECT_EQ(shownText("BillPanel/pay/price"), std::to_string(margin));
  EXPECT_EQ(shownText("BillPanel/pay/price"), shownText("BillPanel/earn/text"));
  EXPECT_NE(shownText("BillPanel/pay/price"), shownText("BillPanel/total/text"));
  const int goldBefore = GameData::Instance().GetGold();
  TapWhenShown("BillPanel/pay");
  EXPECT_THAT(order->FoodDatas().Keys(), testing::ElementsAre(10001, 10002));
  EXPECT_GT(margin, 0);
  EXPECT_EQ(GameData::Instance().GetGold() - goldBefore, margin + order->FoodPraise() + order->Gratuity());

  TapWhenShown("CleanHudItem/bubble");
  AwaitOrderState(OrderState::AwaitOrder);
  EXPECT_EQ(order->State(), OrderState::Cleaned);
  Await([&] { return !group; });
}

// A lamp whose bonus adds a share of the dishes' price at checkout: the receipt names that share on a line of its
// own, so that what it lists adds up to its total.
TEST_F(DiningTest, TheReceiptsLinesTipsAndBonusAddUpToItsTotal) {
  constexpr int kBrightLamp = 2143;
  FacilityManager::Instance().UnlockItemFacility(kBrightLamp);
  Restaurant::Instance().UpdateAttributes();
  const engine::Shared<OrderForm> order = CookNextOrder();
  OpenTheBill(order);
  Await([] { return !play::FindShown("BillPanel/total/text").empty(); });
  const auto number = [](const engine::Ref<engine::Node>& node) {
    return std::stoi(node->GetComponent<engine::Label>()->Text());
  };
  ASSERT_GT(order->Gratuity(), 0);
  const auto bonus = play::FindShown("BillPanel/bonus/value");
  ASSERT_EQ(bonus.Count(), 1);
  EXPECT_EQ(number(bonus.front()), order->Gratuity());
  int listed = number(play::FindShown("BillPanel/tips/value").front()) + number(bonus.front());
  for (const auto& line : play::FindShown("BillPanel/lines/price")) listed += number(line);
  EXPECT_EQ(listed, number(play::FindShown("BillPanel/total/text").front()));
  EXPECT_EQ(listed, order->TotalPrice());
}

TEST_F(DiningTest, ABillIsPaidOnlyOnce) {
  ServeAndSettle(CookNextOrder());
  const int gold = GameData::Instance().GetGold();
  FirstTable().PayTheBill();
  EXPECT_EQ(GameData::Instance().GetGold(), gold);
}

TEST_F(DiningTest, EachGuestWhoPaysGainsFavourOnceForTheBill) {
  const engine::Shared<OrderForm> order = CookNextOrder();
  const engine::Ref<CustomerGroup> group = order->GetCustomerGroup();
  ASSERT_TRUE(group);
  std::map<int, int> paying;  // guests of each kind at the table
  for (const auto& customer : group->Customers()) ++paying[customer->Config()->id];
  ASSERT_FALSE(paying.empty());
  const auto favourOf = [](int kind) { return GameData::Instance().GetUnlockCustomerData(kind)->FavoExp(); };
  std::map<int, int> before;
  for (const auto& [kind, count] : paying) before[kind] = favourOf(kind);
  ServeAndSettle(order);
  FirstTable().PayTheBill();  // a second payment of the same bill counts for nothing
  for (const auto& [kind, count] : paying) EXPECT_EQ(favourOf(kind), before[kind] + count) << "guest kind " << kind;
}

TEST_F(DiningTest, AnOrderWithNothingToCookIsServedAtOnce) {
  Restaurant::Instance().firstTableFoods = {};
  AwaitOrderState(OrderState::AwaitOrder);
  FirstTable().GetCustomerGroup()->OnOrder();
  AwaitOrderState(OrderState::AwaitCheckout);
  EXPECT_TRUE(KitchenManager::Instance().OrderList().empty());
}

TEST_F(DiningTest, AGroupWithoutMembersEndsAtOnce) {
  const Korvel::CustomerGroupConfig nobody;
  const engine::Ref<CustomerGroup> group = RoleManager::Instance().CreateCustomerGroup(&nobody);
  Step(3);
  EXPECT_FALSE(group);
}

// Guests who have eaten wait at their table for the bill, however long it stays open, and go only once it is paid.
TEST_F(DiningTest, GuestsWaitForTheirBillEvenWhileItLiesOpen) {
  const engine::Shared<OrderForm> order = CookNextOrder();
  const engine::Ref<CustomerGroup> group = order->GetCustomerGroup();
  OpenTheBill(order);
  RunFor(300);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->CurrentState(), CustomerGroupState::GroupWaitBillState);
  EXPECT_EQ(group->GetTable().Get(), &FirstTable());
  EXPECT_FALSE(play::FindShown("BillPanel/pay").empty());

  TapWhenShown("BillPanel/pay");
  Step(2);
  EXPECT_EQ(group->CurrentState(), CustomerGroupState::GroupLeaveState);
}

// A receipt comes in a run of taps on bubbles: a press that lands on it in its first moment was aimed at the next
// bubble, and neither pays nor closes it. Once it has been seen, its buttons answer.
TEST_F(DiningTest, AReceiptThatATapOpenedAnswersNoPressOfItsFirstMoment) {
  const engine::Shared<OrderForm> order = CookNextOrder();
  const engine::Ref<CustomerGroup> group = order->GetCustomerGroup();
  OpenTheBill(order);
  Await([] { return play::FindTapPoint("BillPanel/pay").has_value(); });
  // Pressed at once, as the next tap of a run lands: raw presses, which wait for nothing.
  for (const char* button : {"BillPanel/pay", "BillPanel/close"}) {
    SCOPED_TRACE(button);
    const auto point = play::FindTapPoint(button);
    ASSERT_TRUE(point);
    engine::Input::Press(*point);
    Step(2);
    engine::Input::Release(*point);
    Step();
    EXPECT_FALSE(play::FindShown("BillPanel/pay").empty()) << "the receipt stays";
    EXPECT_TRUE(FirstTable().IsBillOpen());
  }
  EXPECT_FALSE(play::FindShown("BillPanel/why").empty()) << "it says why this table asks";
  // A key is no stray tap: Esc closes it at once, also after presses that it let go by.
  engine::Input::PressKey(engine::Key::Back);
  Step(2);
  EXPECT_TRUE(play::FindShown("BillPanel/pay").empty()) << "Esc closes the receipt";
  EXPECT_TRUE(FirstTable().IsBillOpen()) << "and the bill still waits";
  TapWhenShown("PayBillHudItem/bubble");
  RunFor(1.1f);
  TapWhenShown("BillPanel/pay");
  Step(2);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->CurrentState(), CustomerGroupState::GroupLeaveState);
}

// Groups of the same kinds share their members. Each member keeps its kind, but a guest with a name is about only
// once: a second of her shows a face from the street, and her own face comes back once she has gone.
TEST_F(DiningTest, ANamedGuestIsOnePersonHoweverManyGroupsOfHerKindCome) {
  Korvel::CustomerGroupConfig pair;
  pair.res_ID = {3, 4};
  RoleManager& roles = RoleManager::Instance();
  const auto guests = [&] {
    engine::List<engine::Ref<Customer>> found;
    for (const auto& role : roles.Roles()) {
      if (const auto guest = role.As<Customer>()) found.push_back(guest);
    }
    return found;
  };
  const auto namedFaces = [&] {
    engine::List<int> faces;
    for (const auto& guest : guests()) {
      if (!guest->IsStandIn()) faces.push_back(guest->Person());
    }
    return faces;
  };
  const engine::Ref<CustomerGroup> first = roles.CreateCustomerGroup(&pair);
  const engine::Ref<CustomerGroup> second = roles.CreateCustomerGroup(&pair);
  const engine::Ref<CustomerGroup> third = roles.CreateCustomerGroup(&pair);
  for (const auto& group : {first, second, third}) {
    ASSERT_EQ(group->CustomerCount(), 2);
    EXPECT_EQ(group->Customers()[0]->Config()->id, 3);
    EXPECT_EQ(group->Customers()[1]->Config()->id, 4);
  }
  const engine::List<int> faces = namedFaces();
  for (const int face : faces) EXPECT_EQ(std::ranges::count(faces, face), 1) << "person " << face;
  EXPECT_TRUE(first->Customers()[0]->Person() == 3 && !first->Customers()[0]->IsStandIn());
  const engine::Ref<Customer> standIn = second->Customers()[0];
  EXPECT_TRUE(standIn->IsStandIn());
  EXPECT_NE(standIn->Person(), third->Customers()[0]->Person()) << "the stand-ins wear the street's faces in turn";

  roles.DestroyCustomerGroup(*first);
  const engine::Ref<CustomerGroup> fourth = roles.CreateCustomerGroup(&pair);
  EXPECT_EQ(fourth->Customers()[0]->Person(), 3);
  EXPECT_FALSE(fourth->Customers()[0]->IsStandIn());
}

TEST_F(DiningTest, GuestsWhoWaitedTooLongComplainAndTakeTheirFacesWithThem) {
  FunctionMgr::Instance().OpenAllFunction();
  const engine::Shared<OrderForm> order = CookNextOrder();
  RunFor(2.0f * order->GetCustomerGroup()->Config()->patience_time[1]);
  EXPECT_TRUE(engine::Scenes::FindComponent<CustomerEmoteHudItem>(false));

  ServeAndSettle(order);
  EXPECT_EQ(order->BasePraiseBonus(), 0);
  EXPECT_EQ(PraiseManager::Instance().GetPraiseRate(), 0);
  EXPECT_FALSE(engine::Scenes::FindComponent<CustomerEmoteHudItem>(false));

  const int guests = order->GetCustomerGroup()->CustomerCount();
  Step();
  Restart();
  EXPECT_EQ(PraiseManager::Instance().Records().Count(), guests);
  EXPECT_EQ(GameData::Instance().GetUnlockCustomerList().Count(), guests);
}

TEST_F(DiningTest, TheQueueKeepsItsLimitAndGivesEveryPewBack) {
  LevelManager::Instance().SetPlayerLevel(6);
  for (const int pewArea : {102, 103, 104}) FacilityManager::Instance().UnlockArea(pewArea, /*isAuto=*/true);
  Step(5);
  const int pews = CustomerGroup::GetAllFreePews().Count();
  Restaurant& restaurant = Restaurant::Instance();
  restaurant.spawnInterval = 3;

  int longestQueue = 0;
  int fewestFreePews = pews;
  for (int second = 0; second < 120; ++second) {
    RunFor(1);
    longestQueue = std::max(longestQueue, restaurant.WaitCustomGroupCount);
    fewestFreePews = std::min(fewestFreePews, CustomerGroup::GetAllFreePews().Count());
  }
  EXPECT_EQ(longestQueue, 2);
  EXPECT_LT(fewestFreePews, pews);

  restaurant.spawnInterval = 1000;
  RunFor(120);
  EXPECT_EQ(restaurant.WaitCustomGroupCount, 0);
  EXPECT_EQ(CustomerGroup::GetAllFreePews().Count(), pews);
  EXPECT_EQ(restaurant.CustomerGroups().Count(), 1) << "only those at the table stay";
}

TEST_F(DiningTest, RegularsTellTheirStoryOnATapAndEatOnOnlyAfterwards) {
  const auto order = CookNextOrder();
  const auto kind = order->GetCustomerGroup()->Config();
  ASSERT_FALSE(kind->storyID.empty());
  for (int i = 0; i < kind->storyLimit[0]; ++i) GameData::Instance().AddCustomerGroupConsumeCount(kind->id);
  const_cast<Korvel::CustomerGroupConfig&>(*kind).storyPr[0] = 100;
  KitchenManager::Instance().ServerOrder(order);
  order->ServerFood(true);

  CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
  Tap("PlotHudItem");
  RunFor(order->GetCustomerGroup()->EatTime() + 1);
  EXPECT_EQ(order->State(), OrderState::Dining);
  EXPECT_TRUE(play::FindShown("PlotHudItem").empty());
  EXPECT_EQ(GameData::Instance().GetCustomerGroupStoryCount(kind->id), 1);

  Korvel::UIManager::Instance().FindUI<PlotPanel>()->OnClosePanel();
  AwaitOrderState(OrderState::AwaitCheckout);
}

// A meal lasts seconds, and the guests tell their story only over it. Their bubble says what it is from its first
// moment, its bar runs down with the meal (and with the taps that hurry it), and a first story left unheard is offered
// again at the next meal of that kind.
TEST_F(DiningTest, AGuestsStorySaysWhatItIsAtOnceRunsDownWithTheMealAndComesBackWhenMissed) {
  const auto order = CookNextOrder();
  const auto kind = order->GetCustomerGroup()->Config();
  ASSERT_FALSE(kind->storyID.empty());
  for (int i = 0; i < kind->storyLimit[0]; ++i) GameData::Instance().AddCustomerGroupConsumeCount(kind->id);
  const_cast<Korvel::CustomerGroupConfig&>(*kind).storyPr[0] = 100;
  CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
  KitchenManager::Instance().ServerOrder(order);
  order->ServerFood(true);
  AwaitOrderState(OrderState::Dining);

  RunFor(0.3f);
  ASSERT_FALSE(play::FindShown("PlotHudItem/why").empty()) << "it says what it is long before its meal is over";
  EXPECT_TRUE(engine::UiQuery::IsVisible(*play::FindShown("PlotHudItem/why").front()));
  const auto bar = play::FindShown("PlotHudItem/stay").at(0)->GetComponent<engine::Slider>();
  ASSERT_TRUE(bar);
  const float early = bar->Value();
  EXPECT_GT(early, 0.8f);
  EXPECT_LT(early, 1.0f);
  RunFor(1);
  const float later = bar->Value();
  EXPECT_LT(later, early);

  // A tap on the meal's bar hurries it, and the story's time with it.
  const auto slider = play::FindShown("SliderHudItem");
  ASSERT_EQ(slider.size(), 1u) << "the meal's bar is the only one";
  slider.front()->GetComponent<BaseHudItem>()->hudAddProgress()->AddProgress(0.25f);
  Step();
  EXPECT_NEAR(bar->Value(), later - 0.25f, 0.05f);

  AwaitOrderState(OrderState::AwaitCheckout);
  EXPECT_TRUE(play::FindShown("PlotHudItem").empty()) << "the bubble goes with the meal";
  EXPECT_EQ(GameData::Instance().GetCustomerGroupStoryCount(kind->id), 0) << "a story not opened is not counted";
  const engine::Ref<CustomerGroup> next = RoleManager::Instance().CreateCustomerGroup(kind);
  CustomerGroup::Stories stories;
  EXPECT_TRUE(next->CheckCanPlot(stories)) << "the next meal of the kind offers it again";
  EXPECT_FALSE(stories.empty());
  RoleManager::Instance().DestroyCustomerGroup(*next);
}

// Rosa's words may come just as the player reaches for a bill. A finger that went down before they came, or in the time
// a hand that saw the bill and not them takes to tap it, takes the bill; one that comes down later is for the words.
TEST_F(DiningTest, RosasWordsNeverTakeATapThatWasOnItsWayToABill) {
  constexpr int kStory = 10111;  // "A bistro stands on three legs..."
  struct Case {
    const char* what;
    float pressedBefore;  // seconds before the words show; below 0, after
    float heldFor;
    bool billOpens;
  };
  const Case cases[] = {
      {"down before the words, up after them", 0.1f, 0.5f, true},
      {"down and up in their first moment", -0.15f, 0.05f, true},
      {"down while a hand that saw the bill was still on its way", -0.6f, 0.05f, true},
      {"down once they have been there as long as a hand takes to tap", -1.2f, 0.05f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
    AwaitOrderState(OrderState::AwaitOrder);
    TapWhenShown("OrderHudItem/bubble");
    TapWhenShown("FoodHudItem/bubble");
    Await([] { return play::FindTapPoint("PayBillHudItem/bubble").has_value(); });
    RunFor(0.5f);  // the bubble has settled where it stands
    const engine::Vec2 bill = *play::FindTapPoint("PayBillHudItem/bubble");

    Korvel::RowList<Korvel::StoryConfig> pages;
    GameDataHelp::Instance().GetStoryConfigsBySubId(kStory, pages);
    ASSERT_FALSE(pages.empty());
    const auto words = [&] {
      Core::UI::GetModel<PlotPanelModel>().SetData(pages, /*showsSpeed=*/true);
      Korvel::UIManager::Instance().Show<PlotPanel>();
    };
    if (c.pressedBefore > 0) {
      engine::Input::Press(bill);
      RunFor(c.pressedBefore);
      words();
    } else {
      words();
      RunFor(-c.pressedBefore);
      engine::Input::Press(bill);
    }
    RunFor(c.heldFor);
    engine::Input::Release(bill);
    Step(2);
    EXPECT_EQ(!play::FindShown("BillPanel").empty(), c.billOpens);
    const auto plot = Korvel::UIManager::Instance().FindUI<PlotPanel>();
    ASSERT_TRUE(plot);
    // The words were hurried only by the tap that was theirs.
    const std::string shown = play::FindShown("PlotPanel/words").at(0)->GetComponent<engine::Label>()->Text();
    EXPECT_EQ(shown == Korvel::LocalizationManager::GetString(pages[0]->talk), !c.billOpens) << shown;

    plot->OnClosePanel();
    Step();
    if (c.billOpens) {
      TapWhenShown("BillPanel/pay");
    } else {
      TapWhenShown("PayBillHudItem/bubble");
      TapWhenShown("BillPanel/pay");
    }
    TapWhenShown("CleanHudItem/bubble");
  }
}

}  // namespace
