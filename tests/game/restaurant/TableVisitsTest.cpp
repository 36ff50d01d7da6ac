#include "data/config/rows/CustomerRows.h"
#include "data/save/GameData.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "support/RestaurantTest.h"

namespace {

// A game left during a meal finds the guests at their table again, at the step they had reached, with their dishes.
class TableVisitsTest : public RestaurantTest {
 protected:
  struct Visit {
    int groupId = 0;
    engine::List<int> dishes;
    int bill = 0;
  };

  static Visit Seen() {
    Visit seen;
    const Table& table = FirstTable();
    if (const auto group = table.GetCustomerGroup()) seen.groupId = group->Config()->id;
    if (const auto order = table.Order()) {
      seen.dishes = order->FoodDatas().Keys();
      seen.bill = order->BillNumber();
    }
    return seen;
  }

  // Brings the first table to `state` and starts the game again.
  Visit LeaveAt(OrderState state) {
    const engine::Shared<OrderForm> order = CookNextOrder();
    if (state >= OrderState::DishServed) {
      KitchenManager::Instance().ServerOrder(order);
      order->ServerFood(true);
    }
    AwaitOrderState(state);
    const Visit left = Seen();
    Restart();
    return left;
  }
};

TEST_F(TableVisitsTest, AnOrderTakenIsCookedAfterARestartWithoutBeingTakenAgain) {
  const Visit left = LeaveAt(OrderState::AwaitMaking);
  Step(3);
  const Visit found = Seen();
  EXPECT_EQ(found.groupId, left.groupId);
  EXPECT_EQ(found.dishes, left.dishes);
  EXPECT_GE(FirstTable().GetOrderState(), OrderState::OrderPlaced);
  // It is the same bill, under the same number, and no number is used up for it again.
  EXPECT_GT(left.bill, 0);
  EXPECT_EQ(found.bill, left.bill);
  EXPECT_EQ(GameData::Instance().GetBillNumber(), left.bill);
  // Nobody takes the order again: the kitchen cooks it by itself.
  Await([] {
    const auto order = FirstTable().Order();
    return order && order->Food_CookRecord() && order->Food_CookRecord()->IsCooked();
  });
}

TEST_F(TableVisitsTest, AWaitingBillIsStillThereToPayOnce) {
  const Visit left = LeaveAt(OrderState::AwaitCheckout);
  Await([] { return FirstTable().GetOrderState() == OrderState::AwaitCheckout; }, 1);
  EXPECT_EQ(Seen().groupId, left.groupId);
  EXPECT_EQ(Seen().dishes, left.dishes);
  EXPECT_EQ(Seen().bill, left.bill);
  const int gold = GameData::Instance().GetGold();
  FirstTable().OnBilling();
  FirstTable().PayTheBill();
  EXPECT_GT(GameData::Instance().GetGold(), gold);
  // Paid and then left again: the guests are gone and their plates wait for the broom.
  Restart();
  Await([] { return FirstTable().GetOrderState() == OrderState::CheckedOut; }, 1);
  EXPECT_FALSE(FirstTable().GetCustomerGroup());
  const engine::Shared<OrderForm> plates = FirstTable().Order();
  EXPECT_GT(FirstTable().Clean(), 0);
  Await([&] { return plates->State() == OrderState::Cleaned; });
  // A clean table is forgotten: the next start finds no plates on it, only guests who have come since.
  Restart();
  Step(3);
  EXPECT_LE(FirstTable().GetOrderState(), OrderState::AwaitOrder);
}

TEST_F(TableVisitsTest, ARecordOfATableThatIsGoneSeatsNobody) {
  GameData::Instance().SetDiningTables(
      engine::MakeShared<engine::List<DiningTableRecord>>(engine::List<DiningTableRecord>{
          {.region = static_cast<int>(RestaurantRegion::Lobby), .index = 99, .groupId = 1, .state = 8}}));
  Restart();
  RunFor(12);
  const auto saved = GameData::Instance().GetDiningTables();
  EXPECT_TRUE(!saved || !saved->Any([](const auto& visit) { return visit.index == 99; }));
}

}  // namespace
