/*
 * Finds out whether there is work for a staff member, and for table work which order it is. A
 * check passes only if the job has the matching state, and kitchen work is looked up for the floor
 * of the post. Kitchen checks answer yes or no from the dishes' phases, while the others return
 * the first order that MayTake accepts, or null. The checks claim nothing: the caller still has to
 * take the order.
 */
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/ServingTable.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/restaurant/tables/Table.h"
#include "game/roles/staff/Staff.h"

using engine::Ref;
using engine::Shared;
using enum StaffState;

namespace {

template <class Test>
bool AnyDish(const CookHelper::OrderList& orders, CookData::CookState phase, Test test) {
  return orders.Any([&](const Shared<OrderForm>& order) {
    return order->Food_CookRecord()->CookDatas().Any(
        [&](const Shared<CookData>& dish) { return dish->State() == phase && test(*dish); });
  });
}

}  // namespace

// The returned list is the one member that every search hands to GetAllOrder, so use it up before
// the next search, or copy the Shared out as CheckFoodOrder does.
const CookHelper::OrderList& Staff::KitchenOrders() const {
  KitchenManager::Instance().GetCookHelper().GetAllOrder(kitchenOrders_, WorkFloor());
  return kitchenOrders_;
}

// By the record, so that clones join in.
bool Staff::IsWorkerOf(const CookData& dish) const {
  return dish.WorkStaff && dish.WorkStaff->staffData->Id() == staffData->Id();
}

// The candidate must have a table, which is read without a test. An order that already has a
// server is refused before its region is looked at.
bool Staff::MayTake(const OrderForm& candidate) const {
  return !candidate.ServerStaff() && ContainRegion(candidate.GetTable()->Region());
}

Shared<OrderForm> Staff::FindGuestsOrder(OrderState state) const {
  for (const Ref<CustomerGroup>& group : Restaurant::Instance().CustomerGroups()) {
    // Groups without a table are passed over. The first match in the list's order wins, with no
    // regard to distance or waiting time.
    const Ref<Table> table = group->GetTable();
    if (table && table->GetOrderState() == state && MayTake(*table->Order())) return table->Order();
  }
  return nullptr;
}

bool Staff::CheckPrepareFood() const {
  return IsContainsState(StaffStatePrepare) && IsWorkByPosToFloor() &&
         AnyDish(KitchenOrders(), CookData::CookState::Preparing,
                 [this](const CookData& dish) { return IsWorkerOf(dish); });
}

bool Staff::CheckCookFood() const {
  if (cookType == FoodSubType::None || !IsContainsState(StaffStateCook) || !IsWorkByPosToFloor()) return false;
  const bool cooksEverything = WorkFloor() == FloorType::SecondFloor;
  // Three ways to qualify: on the second floor any dish being made will do; elsewhere its subtype
  // must equal the cook's, or the cook is of type All and is the dish's assigned worker. So an All
  // cook leaves a colleague's dish alone downstairs.
  return AnyDish(KitchenOrders(), CookData::CookState::Making, [&](const CookData& dish) {
    return cooksEverything || dish.GetFoodData()->SubType() == cookType ||
           (cookType == FoodSubType::All && IsWorkerOf(dish));
  });
}

bool Staff::CheckDirtyDish() const {
  // A sink is not enough: the dirty dishes on this floor must have reached their limit, and no
  // washing may be under way.
  const KitchenManager& kitchen = KitchenManager::Instance();
  return IsContainsState(StaffStateWash) && kitchen.IsDirtyDishMax(WorkFloor()) && !kitchen.IsWashing() &&
         kitchen.GetWashSink(WorkFloor());
}

Shared<OrderForm> Staff::CheckPlaceOrder() const {
  if (StaffType == EnumStaffType::Clone || !IsContainsState(StaffStateOrder)) return nullptr;
  return FindGuestsOrder(OrderState::AwaitOrder);
}

Shared<OrderForm> Staff::CheckFoodOrder() const {
  if (StaffType == EnumStaffType::Clone || !IsContainsState(StaffStateServerFood)) return nullptr;
  if (!KitchenManager::Instance().ServingTableMap().Get(WorkFloor())) return nullptr;
  const Shared<OrderForm> cooked = KitchenOrders().Find(
      [this](const Shared<OrderForm>& held) { return held->Food_CookRecord()->IsCooked() && MayTake(*held); });
  // A waiter fetches from the pass of the floor it is on. On the wrong one it would walk there in vain, again and
  // again, and never reach the stairs.
  return cooked && IsWorkByPosToFloor() ? cooked : nullptr;
}

Shared<OrderForm> Staff::CheckBillOrder() const {
  return IsContainsState(StaffStateBill) ? FindGuestsOrder(OrderState::AwaitCheckout) : nullptr;
}

Shared<OrderForm> Staff::CheckCleanOrder() const {
  if (!IsContainsState(StaffStateClean)) return nullptr;
  // Goes by tables and not by guest groups, so a checked-out table is found even when no group is
  // linked to it any more.
  for (const Ref<Table>& table : FacilityInstanceManager::Instance().GetAllTables()) {
    if (table->GetOrderState() == OrderState::CheckedOut && MayTake(*table->Order())) return table->Order();
  }
  return nullptr;
}
