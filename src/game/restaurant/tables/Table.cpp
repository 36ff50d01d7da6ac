/*
 * Takes a table through a visit: order, dishes, bill, cleaning, and free again. The OrderForm
 * carries the state; most steps set it and then call UpdateHud, which picks the bubble for it.
 * PlaceOrder also puts the order in the kitchen's list, and CheckOrderState takes it out once
 * served. Payment leaves a CheckedOut order, Clean starts a countdown that OnUpdate runs, and
 * OnCleanEnd lets go of order, tableware and seats.
 */
#include "game/restaurant/tables/Table.h"

#include "data/config/GameConstant.h"
#include "data/config/rows/CustomerRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/assets/Assets.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/facilities/Destination.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/SceneItems.h"
#include "game/restaurant/tables/TableConfiguration.h"
#include "game/roles/staff/Staff.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/effects/EffectHelp.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"
#include "ui/hud/TableHudItems.h"

namespace {

// The favour a guest gains each time they pay: the guest handbook's bar, its rewards and the favourite dishes it
// opens grow with the visits of that kind of guest.
constexpr int kFavourPerPaidVisit = 1;

void NoteService() {
  InteractiveChecker::Instance().ActiveInteractive(InteractiveChecker::InteractiveType::ServeCustomer);
}

// What the restaurant's bonuses add to the speed of cleaning in a region.
float CleaningEfficiency(RestaurantRegion region) {
  const CompAttribute& bonus = Restaurant::Instance().GetCompAttribute(FloorOf(region));
  switch (region) {
    case RestaurantRegion::Room1: return bonus.Room1CleaningEfficiency();
    case RestaurantRegion::Room2: return bonus.Room2CleaningEfficiency();
    case RestaurantRegion::Room3: return bonus.Room3CleaningEfficiency();
    default: return bonus.CleaningEfficiency();
  }
}

// Destroys the topmost hidden nodes with all that is under them, and keeps the visible ones. A
// hidden leftover would still count as a child, and SetFoodDataToNode puts no plate on a node that
// has one.
void DestroyHiddenBelow(engine::Node& node) {
  if (!node.IsActiveSelf()) return node.Destroy();
  for (const auto& child : node.Children()) DestroyHiddenBelow(*child);
}

}  // namespace

// Whatever is neither the lobby nor the second floor counts as a room.
WorkServiceRegion Table::GetTableServiceRegionRegion(RestaurantRegion region) {
  if (region == RestaurantRegion::Lobby) return WorkServiceRegion::Lobby;
  return region == RestaurantRegion::SecondFloor ? WorkServiceRegion::SecondFloor : WorkServiceRegion::Room;
}

void Table::OnInstanceChange() {
  FacilityInstance::OnInstanceChange();
  tableConfiguration = FacilityGo() ? FacilityGo()->GetComponent<TableConfiguration>() : nullptr;
  totalSeat = tableConfiguration ? tableConfiguration->seats.Count() : 0;
  if (!tableConfiguration) return;
  for (const auto& foodNode : tableConfiguration->foodNodes) {
    if (foodNode) DestroyHiddenBelow(*foodNode);
  }
}

void Table::OnUpdate() {
  FacilityInstance::OnUpdate();
  const float dt = engine::Time::DeltaTime();
  if (GetOrderState() == OrderState::Cleaning) {
    ct -= dt;
    if (ct < 0) OnCleanEnd();
  }
  // Tested after the cleaning, which may just have ended and let go of the order.
  if (orderForm) orderForm->SetOrderCompleteTime(dt);
}

// --- Ordering ---

void Table::SetState(FacilityState newState, engine::Ref<CustomerGroup> group) {
  state = newState;
  customerGroup = group;
}

engine::Ref<Seat> Table::TakeASeat() const {
  return tableConfiguration ? Seat::FirstFree(tableConfiguration->seats) : nullptr;
}

engine::Shared<OrderForm> Table::CreateOrder() {
  orderForm = engine::MakeShared<OrderForm>(customerGroup, this);
  orderForm->SetState(OrderState::AwaitOrder);
  orderForm->SetFloorType(FloorOf(Region()));
  orderForm->SetWorkServiceRegion(GetTableServiceRegionRegion(Region()));
  UpdateHud();
  NoteService();
  return orderForm;
}

void Table::OnOrder() {
  UpdateHud();
  NoteService();
}

void Table::SetStaffOrderTime(engine::Ref<Staff> staff) {
  if (GetOrderState() == OrderState::Ordering) _staffOrderTime = staff ? staff->GetOrderAttributeValue() : 0;
}

void Table::PlaceOrder() {
  KitchenManager::Instance().AddOrderForm(orderForm);
  UpdateHud();
  NoteService();
}

void Table::AddOrderSlider(float orderTime, engine::Ref<IHudAddProgress> work, ProgressKind type) {
  SliderHudItem::ShowOver(GetNode(), orderTime, work, type);
  _staffOrderTime = orderTime;
}

// --- Dishes ---

OrderForm::FoodList Table::GetSortFoodDatas() const {
  // With a node for every dish, the dishes keep the order's own sequence. Otherwise they are
  // grouped by dish, the most copies first, so that the commonest get the nodes. With two nodes
  // and the main dishes A, B, B the result is B, B, A, and both nodes show B. The count covers
  // dishes of all types, since GetShowNodeFoods picks out the main dishes only afterwards.
  if (tableConfiguration->foodNodes.Count() >= orderForm->Foods().Count()) return orderForm->Foods();

  engine::List<OrderForm::FoodList> byDish = orderForm->FoodDatas().Values();
  byDish.Sort([](const auto& a, const auto& b) { return a.Count() > b.Count(); });
  OrderForm::FoodList sorted;
  for (const OrderForm::FoodList& copies : byDish) sorted.Append(copies);
  return sorted;
}

OrderForm::FoodList Table::GetShowNodeFoods() const {
  return GetSortFoodDatas().Where([](const auto& dish) { return dish->MainType() == FoodData::FoodType::MainDish; });
}

void Table::SetFoodDataToNode(engine::Node& foodNode, engine::Shared<FoodData> foodData) {
  // A node with a child already has its plate, so a repeated SetAllFood adds plates only where
  // none stands yet.
  if (foodNode.ChildCount() > 0 || !foodData) return;
  foodGos.push_back(SceneItemFood::Spawn(foodNode, *foodData->Config())->GetNode());
}

void Table::SetAllFood() {
  NoteService();
  const auto& foodNodes = tableConfiguration->foodNodes;
  const OrderForm::FoodList dishes = GetShowNodeFoods();
  // Dishes beyond the number of nodes are not shown. A null node uses up its index, so its dish is
  // not shown either.
  for (int i = 0; i < std::min(foodNodes.Count(), dishes.Count()); ++i) {
    if (foodNodes[i]) SetFoodDataToNode(*foodNodes[i], dishes[i]);
  }
}

void Table::SetBowl() {
  const auto& bowlNodes = tableConfiguration->bowlNodes;
  // Bowl node and seat are paired by index, so the configuration needs at least as many seats as
  // bowl nodes. Nothing looks for a bowl already there: call this once per meal.
  for (int i = 0; i < bowlNodes.Count(); ++i) {
    if (!bowlNodes[i]) {
      engine::Log::Error("Table: {0} BowlNodes 节点为空", GetNode().Name());
    } else if (tableConfiguration->seats[i]->IsUsing()) {
      bowlGos.push_back(SceneItemBowl::Spawn(*bowlNodes[i])->GetNode());
    }
  }
}

void Table::CheckOrderState() {
  if (!orderForm || !orderForm->Food_CookRecord()->IsServed()) return;
  orderForm->SetState(OrderState::DishServed);
  // Only the kitchen lets go of the order; the table keeps it for the bill and the cleaning.
  KitchenManager::Instance().RemoveOrderForm(orderForm);
}

// --- The bill ---

void Table::FinishMeal(OrderState next) {
  orderForm->SetState(next);
  UpdateHud();
  // The plates stay on the table, empty, until OnCleanEnd destroys them.
  for (const auto& plate : foodGos) plate->GetComponent<SceneItemFood>()->SetEmpty();
}

void Table::OnBilling(engine::Ref<Staff>) {
  orderForm->SetState(OrderState::CheckingOut);
  orderForm->UpdateBill();
  // CheckingOut has no bubble of its own, so this takes the present one away.
  UpdateHud();
  NoteService();
}

void Table::PayTheBill() {
  if (!IsBillOpen()) return;

  NoteService();
  customerGroup->PayTheBill();
  orderForm->SetState(OrderState::CheckedOut);
  FoodManager& food = FoodManager::Instance();
  for (const auto& [dishId, copies] : orderForm->FoodDatas()) food.AddSalesVolume(dishId, copies.Count());
  const int profit = orderForm->Profit();
  GameData::Instance().AddGold(profit, GetNode().Position(), /*flag=*/1, /*isFood=*/true);
  PraiseManager::Instance().CalcPraise(*orderForm);
  // Counted per guest, not per group: three guests of the same kind add three points to it. Null
  // entries, guests without a config and kinds without unlock data are passed over.
  for (const auto& customer : customerGroup->Customers()) {
    if (!customer || !customer->Config()) continue;
    if (const auto favour = GameData::Instance().GetUnlockCustomerData(customer->Config()->id)) {
      favour->AddFavoExp(kFavourPerPaidVisit);
    }
  }
  // Called once per paid order, however many dishes it had.
  KitchenManager::Instance().AddDirtyDiskCount(FloorOf(Region()));
  UpdateHud();

  game::event().Send(MsgType::AddOrderGold, profit);
  TaskUtil::Send(TaskType::ServeTable);
  TaskUtil::Send(TaskType::ServeCustomer, {}, customerGroup->CustomerCount());
}

// Ends a visit without the gold, sales, praise, favour and dirty dishes that Table::PayTheBill
// books.
void Table::OnCheckOver() {
  customerGroup->PayTheBill();
  orderForm->SetState(OrderState::CheckedOut);
  UpdateHud();
}

// --- Cleaning ---

float Table::CleaningTime(engine::Ref<Staff> staff) const {
  Restaurant& restaurant = Restaurant::Instance();
  const float staffTime = staff ? staff->GetStaffAttributeValue(IndivAttributeType::CleaningTime) : 0;
  // A staff time of zero or less falls back on the region's waiter time. The floor's bonus is
  // taken off in seconds, before the speed divides what is left.
  const float seconds = (staffTime > 0 ? staffTime : GameConstant::GetWaiterClearTime(Region())) -
                        restaurant.GetCompAttribute(FloorOf(Region())).ClearTime();
  const float speed = CleaningEfficiency(Region()) + 1 + (staff ? staff->GetCleanAttributeValue() : 0);
  // With 10 seconds, a bonus of 2, a regional efficiency of 0.25 and a staff value of 0.35, this
  // gives 8 / 1.6 = 5 seconds. The minimum also catches a bonus larger than the time itself.
  return std::max(seconds / speed, restaurant.minClearTime);
}

// Returns the seconds the cleaning will take, or 0 when the table is not waiting to be cleaned.
// `staff` may be null.
float Table::Clean(engine::Ref<Staff> staff, const IHudAddProgress* stateClean) {
  if (GetOrderState() != OrderState::CheckedOut) return 0;

  NoteService();
  ct = maxTime = CleaningTime(staff);
  // A caller that passes its own `stateClean` gets no bar from here.
  if (!stateClean) AddOrderSlider(ct, this, ProgressKind::Clean);
  effect = EffectHelp::Instance().PlayEffect("P_Effect_CleanSmoke_01", GetNode().Position(), ct);
  // From this state on, OnUpdate counts `ct` down and calls OnCleanEnd.
  orderForm->SetState(OrderState::Cleaning);
  UpdateHud();
  return ct;
}

void Table::OnCleanEnd() {
  if (GetOrderState() != OrderState::Cleaning) return;

  EffectHelp::Instance().Recycle(std::exchange(effect, nullptr));
  for (const auto& bowl : std::exchange(bowlGos, {})) Assets::Destroy(bowl);
  for (const auto& plate : std::exchange(foodGos, {})) Assets::Destroy(plate);
  // The table has already let go of the order when its state changes to Cleaned.
  std::exchange(orderForm, nullptr)->SetState(OrderState::Cleaned);
  for (const auto& seat : tableConfiguration->seats) seat->SetUsing(false);
  SetState(FacilityState::Free, nullptr);
  UpdateHud();
}

// Rebuilds a table that was paid for but not cleaned, with no guests and without booking the
// payment again. Unknown dish ids are skipped.
void Table::ResumeDirty(const engine::List<int>& dishes) {
  orderForm = engine::MakeShared<OrderForm>(nullptr, this);
  orderForm->SetFloorType(FloorOf(Region()));
  orderForm->SetWorkServiceRegion(GetTableServiceRegionRegion(Region()));
  for (const int dishId : dishes) {
    if (const auto dish = FoodManager::Instance().GetFoodData(dishId)) orderForm->AddOneFoodData(*dish);
  }
  SetState(FacilityState::Using, nullptr);
  // The plates must be out before FinishMeal, which empties only those it finds in foodGos.
  SetAllFood();
  FinishMeal(OrderState::CheckedOut);
}

// --- Bubbles ---

template <class Item>
void Table::ShowHud() {
  // The table has one bubble at a time, so the old one goes back before `hud` is overwritten.
  RemoveHud();
  const engine::Ref<Item> item = HudManager::Instance().AddHud<Item>(GetNode());
  item->table = this;
  hud = item;
}

void Table::WaitPatron() { ShowHud<WaitPatronHudItem>(); }

void Table::ShowCheckBadge(bool hasChallenge, bool isOpen) {
  // The badge belongs to a checkpoint table between visits; an order or a group keeps it from
  // changing.
  if (!IsCheck() || orderForm || customerGroup) return;
  const bool badge = hud && dynamic_cast<TableCheckHudItem*>(hud.Get());
  const bool lock = hud && dynamic_cast<TableCheckLockHudItem*>(hud.Get());
  if (!hasChallenge) {
    if (badge || lock) RemoveHud();
    return;
  }
  // The right sign is already up, so repeated calls do not build it anew.
  if (isOpen ? badge : lock) return;
  // A bubble of another kind is left alone.
  if (hud && !badge && !lock) return;
  // While the challenges are shut the table says what opens them, as a locked room does.
  if (!isOpen) {
    ShowHud<TableCheckLockHudItem>();
    if (auto* sign = dynamic_cast<TableCheckLockHudItem*>(hud.Get())) sign->Init(this);
    return;
  }
  ShowHud<TableCheckHudItem>();
  if (auto* sign = dynamic_cast<TableCheckHudItem*>(hud.Get())) sign->Init(this);
}

void Table::UpdateHud() {
  // The checkpoint's own badge stays between two visits.
  if (!orderForm && IsCheck()) return;

  switch (GetOrderState()) {
    case OrderState::AwaitOrder: return ShowHud<OrderHudItem>();
    case OrderState::AwaitCheckout: return ShowHud<PayBillHudItem>();
    case OrderState::CheckpointSettle: return ShowHud<CheckPayHudItem>();
    case OrderState::CheckedOut:
      if (!IsCheck()) return ShowHud<CleanHudItem>();
      // A checkpoint table cleans itself, without staff or a tap. Clean sets the state to Cleaning
      // before it calls UpdateHud again, so that inner call ends in the default case and does not
      // come back here.
      Clean();
      return;
    default: return RemoveHud();
  }
}

void Table::RemoveHud() { HudManager::RemoveAndClear(hud); }
