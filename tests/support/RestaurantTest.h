#pragma once

#include "data/save/GameData.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "support/GameTest.h"

// The base of the tests that need guests: the game with its first three regions open, so one table, a kitchen and no
// staff.
class RestaurantTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The story goes on only behind the home panel, and would take the camera away.
    Korvel::UIManager::Instance().Hide("HomePanel");
    for (const auto region : {RestaurantRegion::Outdoor, RestaurantRegion::Lobby, RestaurantRegion::Kitchen}) {
      FacilityManager::Instance().UnlockRegion(static_cast<int>(region));
    }
  }

  static Table& FirstTable() {
    return *FacilityInstanceManager::Instance().GetTablesByArea(RestaurantRegion::Lobby).Find([](const auto& table) {
      return table->TotalSeat() > 0;
    });
  }

  // Throws when it takes longer.
  void Await(const std::function<bool()>& condition, float seconds = 90) {
    if (!playthrough.WaitUntil(condition, seconds)) throw engine::Error("the restaurant did not get there in time");
  }
  void AwaitOrderState(OrderState state) {
    Await([=] { return FirstTable().GetOrderState() == state; });
  }

  // Takes the order of the next guests at the first table, and returns it once it is cooked.
  engine::Shared<OrderForm> CookNextOrder() {
    AwaitOrderState(OrderState::AwaitOrder);
    const engine::Shared<OrderForm> order = FirstTable().Order();
    order->GetCustomerGroup()->OnOrder();
    Await([&] { return order->Food_CookRecord() && order->Food_CookRecord()->IsCooked(); });
    return order;
  }
};
