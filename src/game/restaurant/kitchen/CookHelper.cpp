/*
 * Moves orders and their dishes through the kitchen's queues. CheckOrderList draws placed orders
 * from the KitchenManager and puts their dishes in the prepare queue; a prepared dish goes on to
 * the cook queues, and a cooked one leaves them. A dish stays in its queue while it is being
 * worked on, and its order stays held until ServerOrder removes it.
 */
#include "game/restaurant/kitchen/CookHelper.h"

#include "game/restaurant/OrderForm.h"
#include "game/restaurant/kitchen/KitchenManager.h"

using engine::Shared;

void CookHelper::Describe(engine::Type<CookHelper>& type) {
  type.Base<Component>().Field("max_order_num", &CookHelper::max_order_num);
}

void CookHelper::CheckOrderList() {
  const KitchenManager& kitchen = KitchenManager::Instance();
  for (const Shared<OrderForm>& order : kitchen.OrderList()) {
    // Skips only this order, so that a floor short of clean dishes does not hold up the other
    // floor's orders behind it.
    if (kitchen.IsDirtyDishMax(order->GetFloorType())) continue;
    if (orders.Count() >= max_order_num) return;
    TryAddOrderToQueue(order);
  }
}

void CookHelper::TryAddOrderToQueue(Shared<OrderForm> order) {
  const auto record = order->Food_CookRecord();
  if (orders.Contains(order) || record->IsCooked()) return;
  for (const Shared<CookData>& dish : record->CookDatas()) AddDataToPrepareQueue(dish);
  orders.push_back(std::move(order));
}

void CookHelper::AddDataToCookQueue(Shared<CookData> dish) {
  // The dish goes into both the common queue and that of its service region. TryCookFoodByType
  // must take it out of both, or one would keep offering a finished dish.
  _cookQueue.push_back(dish);
  _workCookQueueMap[dish->ServiceRegion()].push_back(dish);
}

void CookHelper::TryPrepareFood(Shared<CookData> dish, float dt) {
  if (!dish) return;
  dish->Cooking(dt);
  if (!dish->IsPrepared()) return;
  // Set before the dish joins the cook queue, because Cooking adds cooking time only in this
  // state.
  dish->SetState(CookData::CookState::Making);
  AddDataToCookQueue(dish);
  prepareQueue.Remove(dish);
}

void CookHelper::TryCookFoodByType(Shared<CookData> dish, float dt) {
  if (!dish) return;
  dish->Cooking(dt);
  if (!dish->IsCooked()) return;
  dish->SetState(CookData::CookState::Made);
  _workCookQueueMap[dish->ServiceRegion()].Remove(dish);
  _cookQueue.Remove(dish);
}

void CookHelper::GetAllOrder(OrderList& result, FloorType floor) const {
  result.clear();
  for (const Shared<OrderForm>& order : orders) {
    if (order->GetFloorType() == floor) result.push_back(order);
  }
}
