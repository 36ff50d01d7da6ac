/*
 * Keeps the pass in step with its floor's orders. At each update CheckAllNode fetches the orders
 * from the CookHelper, shows a tip for one that is still uncooked, and puts cooked ones on free
 * places in list order. A place gives up its order once the cook record says that it is being
 * served or has been served.
 */
#include "game/restaurant/kitchen/ServingTable.h"

#include "framework/assets/Assets.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/facilities/Destination.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/TableFoodTower.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/KitchenHudItems.h"

using engine::Shared;

namespace {

bool IsCooked(const Shared<OrderForm>& order) { return order->Food_CookRecord()->IsCooked(); }

bool HasLeft(const OrderForm& order) {
  return order.Food_CookRecord()->IsServed() || order.Food_CookRecord()->IsServing();
}

}  // namespace

void ServingTable::NodeConfig::Describe(engine::Type<NodeConfig>& type) {
  type.Required("towerNode", &NodeConfig::towerNode).Required("hudFollow", &NodeConfig::hudFollow);
}

// The bubble gets the new order at each call, but a tower is spawned only while there is none, so
// Clear has to come before a different order is shown.
void ServingTable::NodeConfig::Show(Shared<OrderForm> cooked) {
  order = std::move(cooked);
  if (!hud) hud = HudManager::Instance().AddHud<FoodHudItem>(hudFollow);
  hud->order = order;
  if (!foodTower) foodTower = TableFoodTower::Spawn(*towerNode, order);
}

void ServingTable::NodeConfig::Clear() {
  if (hud) hud->order = nullptr;
  HudManager::RemoveAndClear(hud);
  if (foodTower) Assets::Destroy(std::exchange(foodTower, nullptr)->GetNode());
  order = nullptr;
}

void ServingTable::Describe(engine::Type<ServingTable>& type) {
  type.Base<Component>()
      .Field("floorType", &ServingTable::floorType)
      .Required("takeFoodPoint", &ServingTable::takeFoodPoint)
      .Field("foodNodes", &ServingTable::foodNodes);
}

void ServingTable::CheckAllNode() {
  KitchenManager::Instance().GetCookHelper().GetAllOrder(waiting_, floorType);
  // Has to look before the next line drops the uncooked orders. With none of them left, the tip
  // goes away.
  ShowTip(waiting_.Find([](const auto& order) { return !IsCooked(order); }));
  // What remains is cooked, not yet fetched and on no place, so no order stands here twice.
  waiting_.RemoveIf([this](const auto& order) { return !IsCooked(order) || HasLeft(*order) || NodeContains(order); });

  for (NodeConfig& place : foodNodes) {
    // Clearing first lets the same place take the next order in this pass.
    if (place.order && HasLeft(*place.order)) place.Clear();
    if (place.order || waiting_.empty()) continue;
    place.Show(waiting_.front());
    waiting_.RemoveAt(0);
  }
}

void ServingTable::ShowTip(Shared<OrderForm> order) {
  if (!order) return HudManager::RemoveAndClear(_hud);
  if (!_hud) _hud = HudManager::Instance().AddHud<TextTipsHudItem>(GetNode());
  _hud->ShowTips(std::move(order));
}

void ServingTable::ClearAllNode() {
  for (NodeConfig& place : foodNodes) place.Clear();
  ShowTip(nullptr);
}

bool ServingTable::NodeContains(const Shared<OrderForm>& order) const {
  return foodNodes.Any([&](const NodeConfig& place) { return place.order == order; });
}
