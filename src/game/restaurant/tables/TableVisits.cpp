/*
 * Moves visits between the live tables and the saved list. Keep rewrites one table's record from
 * its order, and Begin loads the list into a queue that TryResume works off as tables appear.
 * Resume either lays dirty plates or creates a group and sits it down, and GoOn then replays the
 * order up to the saved step. Update gives up on what is still queued when the frames run out.
 */
#include "game/restaurant/tables/TableVisits.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/save/GameData.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"

namespace {

// How long the tables of an upper floor may take to come; a record whose table has not come by then is dropped.
constexpr int kResumeFrames = 600;

// Region and index alone identify a table; the other fields change during a visit.
bool SamePlace(const DiningTableRecord& a, const DiningTableRecord& b) {
  return a.region == b.region && a.index == b.index;
}

engine::List<DiningTableRecord> SavedVisits() {
  const SavedList<DiningTableRecord> saved = GameData::Instance().GetDiningTables();
  return saved ? *saved : engine::List<DiningTableRecord>();
}

void SaveVisits(engine::List<DiningTableRecord> visits) {
  if (visits == SavedVisits()) return;
  GameData::Instance().SetDiningTables(engine::MakeShared<engine::List<DiningTableRecord>>(std::move(visits)));
}

// The table a record names, or null while it is not on the map.
engine::Ref<Table> TableOf(const DiningTableRecord& visit) {
  const auto& tables = FacilityInstanceManager::Instance().GetTablesByArea(static_cast<RestaurantRegion>(visit.region));
  return tables.HasIndex(visit.index) ? tables[visit.index] : nullptr;
}

}  // namespace

// The old record goes first and a new one is added only for a visit still under way, so a table
// has at most one record and a finished visit leaves none.
void TableVisits::Keep(Table& table) {
  if (table.IsCheck()) return;
  const auto& tables = FacilityInstanceManager::Instance().GetTablesByArea(table.Region());
  const engine::Ref<Table> self = table;
  const DiningTableRecord place{.region = static_cast<int>(table.Region()), .index = tables.IndexOf(self)};
  // A table outside its area's list has no index to be found by, so the save stays as it is.
  if (place.index < 0) return;

  engine::List<DiningTableRecord> visits = SavedVisits();
  visits.RemoveIf([&](const auto& visit) { return SamePlace(visit, place); });
  const OrderState state = table.GetOrderState();
  if (state != OrderState::None && state != OrderState::Cleaned) {
    DiningTableRecord visit = place;
    // Without a group the id keeps its default, which does no harm for a dirty table: Resume
    // handles those states before it looks up the group.
    if (const engine::Ref<CustomerGroup> group = table.GetCustomerGroup()) visit.groupId = group->Config()->id;
    visit.state = static_cast<int>(state);
    // Each copy gets its own entry: two of dish 7 and one of dish 9 are saved as two 7s and one 9,
    // which GoOn adds back one by one.
    for (const auto& [dishId, copies] : table.Order()->FoodDatas()) {
      for (int i = 0; i < copies.Count(); ++i) visit.dishes.push_back(dishId);
    }
    visit.bill = table.Order()->BillNumber();
    visits.push_back(std::move(visit));
  }
  SaveVisits(std::move(visits));
}

bool TableVisits::Resume(Table& table, const DiningTableRecord& visit) {
  using enum OrderState;
  const auto state = static_cast<OrderState>(visit.state);
  if (!table.GetNode().IsActiveSelf() || table.State() != FacilityState::Free || table.Order()) return false;
  if (state == CheckedOut || state == Cleaning) {
    table.ResumeDirty(visit.dishes);
    return true;
  }
  const auto row = GameDataHelp::Instance().GetCustomerGroupConfigById(visit.groupId);
  // The comparison relies on the order of the enum's values and also turns away a saved number
  // outside that range.
  if (!row || state < AwaitOrder || state > CheckingOut) return false;

  Restaurant& restaurant = Restaurant::Instance();
  const engine::Ref<CustomerGroup> group = restaurant.ResumeCustomerGroup(row);
  // Sitting down makes the order form and puts up its bubble; the rest of the meal follows from there.
  const auto goOn = [state, dishes = visit.dishes, bill = visit.bill](CustomerGroup& guests) {
    GoOn(guests, state, dishes, bill);
  };
  if (!group->ResumeAt(table, CustomerGroupState::GroupWaitOrderState, goOn)) {
    // The group was created just above, so a failed seating must remove it again.
    restaurant.DestroyCustomerGroup(group);
    return false;
  }
  return true;
}

void TableVisits::GoOn(CustomerGroup& group, OrderState state, const engine::List<int>& dishes, int bill) {
  using enum OrderState;
  // Sitting down already leads to this step.
  if (state == AwaitOrder) return;

  Table& table = *group.GetTable();
  OrderForm& order = *group.Order();
  for (const int dishId : dishes) {
    // A dish the game no longer knows is skipped, and the others are kept.
    if (const auto dish = FoodManager::Instance().GetFoodData(dishId)) order.AddOneFoodData(*dish);
  }
  // Caught while still choosing, or their dishes are gone from the menu: they choose again.
  if (state == Ordering || order.FoodDatas().empty()) return group.OnOrder();

  order.SetOrderCompletedTime(nullptr);
  // The bill keeps the number it had, which its receipt showed: it is the same bill.
  order.KeepBillNumber(bill);
  table.PlaceOrder();
  order.SetState(AwaitMaking);
  if (state >= DishServed || order.Foods().empty()) order.ServerFood(/*showfood=*/true);
  // A served meal still resumes in GroupWaitFoodState, with its food already put out; from
  // AwaitCheckout on, the guests go straight to waiting for the bill.
  if (state < AwaitCheckout) return group.TryEnter(CustomerGroupState::GroupWaitFoodState);
  order.SetBasePraiseBonus();
  group.TryEnter(CustomerGroupState::GroupWaitBillState);
}

void TableVisits::Forget(const DiningTableRecord& visit) {
  engine::List<DiningTableRecord> visits = SavedVisits();
  // Compares the whole record and not just the place, so one that Keep has changed since stays.
  visits.Remove(visit);
  SaveVisits(std::move(visits));
}

void TableVisits::Begin() {
  waiting = SavedVisits();
  framesLeft = kResumeFrames;
  TryResume();
}

void TableVisits::Update() {
  if (waiting.empty()) return;
  // Counting from 600, the first 599 updates try again and the 600th forgets the rest.
  if (--framesLeft > 0) return TryResume();
  for (const DiningTableRecord& visit : std::exchange(waiting, {})) Forget(visit);
}

void TableVisits::TryResume() {
  // Walks over a copy, because the body removes entries from the queue.
  for (const DiningTableRecord& visit : engine::List(waiting)) {
    const engine::Ref<Table> table = TableOf(visit);
    if (!table) continue;
    // Leaves the queue before the attempt, so a record is tried only once after its table has
    // come.
    waiting.Remove(visit);
    if (!Resume(*table, visit)) Forget(visit);
  }
}
