/*
 * Holds what the kitchen's parts share: the placed orders, each floor's dirty dishes, the sinks
 * and serving tables, the known techniques and the staff at work. Orders are only listed here, and
 * CookHelper draws them from the list when it has room. Dirty dishes are counted per floor and
 * noted in the save, and a washing routine brings a count back to zero when its time is up.
 * Facility events fill in the stations while the component is enabled. The notes of the last game
 * must be read before new ones are written, which LeftAtQuit sees to.
 */
#include "game/restaurant/kitchen/KitchenManager.h"

#include <algorithm>

#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Time.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/managers/food/FoodData.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/restaurant/kitchen/Cooktop.h"
#include "game/restaurant/kitchen/ServingTable.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/restaurant/kitchen/WineCabinet.h"
#include "game/roles/staff/Staff.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/effects/EffectHelp.h"
#include "ui/hud/bubbles/BubbleLayout.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr float kBaseWashTime = 20;
constexpr const char* kWashEffect = "P_Effect_Washing_01";

// The save's notes of the dishes that each floor has left dirty.
int DirtyDishesKey(FloorType floor) {
  // Any floor but the second shares the downstairs note.
  return floor == FloorType::SecondFloor ? Core::Data::AnyDataDefine::DirtyDishesUpstairs
                                         : Core::Data::AnyDataDefine::DirtyDishesDownstairs;
}

void AddOnce(engine::List<FoodSubType>& types, FoodSubType type) {
  if (!types.Contains(type)) types.push_back(type);
}

// Either floor washes with the first floor's bonuses.
float WashTime(Ref<Staff> staff) {
  // Saved seconds come off the base before the division: with 2 from the floor and 3 from the
  // staff, 20 becomes 15, and efficiencies of 0.25 each make it 15 / 1.5 = 10. The result does not
  // fall below minDishesTime. Without staff, only the floor's bonuses count.
  Restaurant& restaurant = Restaurant::Instance();
  const CompAttribute& bonus = restaurant.GetCompAttribute(FloorType::FirstFloor);
  const float saved = staff ? staff->GetStaffAttributeValue(IndivAttributeType::DishwashingTime) : 0;
  const float efficiency = staff ? staff->GetWashAttributeValue() : 0;
  return std::max((kBaseWashTime - bonus.DishesTime() - saved) / (bonus.DishwashingEfficiency() + 1 + efficiency),
                  restaurant.minDishesTime);
}

}  // namespace

void KitchenManager::Describe(engine::Type<KitchenManager>& type) {
  type.Base<Component>()
      .Required("cookHelper", &KitchenManager::cookHelper)
      .Field("wineCabinet", &KitchenManager::wineCabinet);
}

// Both registrations hold a pointer to this object, so OnDisable has to undo each of them.
void KitchenManager::OnEnable() {
  game::event().Add(this, MsgType::FacilityInstanceChange, {this, &KitchenManager::OnFacilityInstanceChange});
  game::update().Add(this);
}

void KitchenManager::OnDisable() {
  game::event().RemoveAll(this);
  game::update().Remove(this);
}

// The state is set before the order is listed, so whoever reads the list finds it already placed.
// Nothing is queued for cooking here.
void KitchenManager::AddOrderForm(engine::Shared<OrderForm> order) {
  order->SetState(OrderState::OrderPlaced);
  orderList.push_back(std::move(order));
}

// --- Washing up ---

void KitchenManager::AddDirtyDiskCount(FloorType floor) {
  // A new dirty dish makes the floor's count current again, so the floor is struck from those
  // remembered from the last game.
  ++_dirtyDishCountMap[floor];
  LeftAtQuit().Remove(floor);
  NoteDirtyDishes(floor);
}

void KitchenManager::NoteDirtyDishes(FloorType floor) {
  LeftAtQuit();  // before the note of the last game is written over
  GameData::Any()->SetInt(DirtyDishesKey(floor), DirtyDishCount(floor));
}

// Built once, at the first call, and kept from then on. It lists the floors whose saved note was
// above zero, then overwrites each note with the present count. A note of 3 with no dirty dishes
// yet in this game puts the floor in the list and leaves 0 in the save.
engine::List<FloorType>& KitchenManager::LeftAtQuit() {
  if (leftAtQuit_) return *leftAtQuit_;
  leftAtQuit_.emplace();
  for (const FloorType floor : {FloorType::FirstFloor, FloorType::SecondFloor}) {
    if (GameData::Any()->GetInt(DirtyDishesKey(floor)) > 0) leftAtQuit_->push_back(floor);
    GameData::Any()->SetInt(DirtyDishesKey(floor), DirtyDishCount(floor));
  }
  return *leftAtQuit_;
}

bool KitchenManager::IsDirtyHaveDishMax() const {
  return IsDirtyDishMax(FloorType::FirstFloor) || IsDirtyDishMax(FloorType::SecondFloor);
}

// Starts a wash, replacing a routine that is still running so that two never count down together.
// The routine gets the time divided by the time scale, while the caller gets it undivided: 20
// seconds at scale 2 are passed on as 10 and returned as 20.
float KitchenManager::Washing(Ref<Staff> staff, FloorType floor) {
  isWashing_ = true;
  const float seconds = WashTime(staff);
  washRoutine_.Stop();
  washRoutine_ = StartRoutine(DoWashing(seconds / engine::Time::Scale(), floor));
  InteractiveChecker::Instance().ActiveInteractive(InteractiveChecker::InteractiveType::KitchenInteract);
  return seconds;
}

engine::Routine KitchenManager::DoWashing(float seconds, FloorType floor) {
  // The sink only gives the effect its position. Without one, the wait and the clearing still take
  // place.
  if (const Ref<WashSink> sink = GetWashSink(floor)) {
    effect = EffectHelp::Instance().PlayEffect(kWashEffect, sink->EffectTrans()->Position(), seconds);
  }
  co_await engine::WaitSeconds(seconds);
  effect = nullptr;  // it ends by itself
  // Passes false because this runs inside the very routine that `stop` would end.
  ClearWashing(/*stop=*/false, floor);
}

// Ends a wash and sets the floor's count to zero, however much of the time has passed. Callers
// outside the routine pass true for `stop`, or it would go on and clear the count again later.
void KitchenManager::ClearWashing(bool stop, FloorType floor) {
  if (stop) washRoutine_.Stop();
  // The member is emptied before the effect is handed back, so no reference to a recycled effect
  // stays behind. After a full wash it is already null and nothing is recycled.
  if (effect) EffectHelp::Instance().Recycle(std::exchange(effect, nullptr).Get());
  _dirtyDishCountMap[floor] = 0;
  NoteDirtyDishes(floor);
  isWashing_ = false;
}

// --- Stations ---

Ref<WashSink> KitchenManager::GetWashSink(FloorType floor) const {
  // The second floor falls back on the downstairs sink until it has its own. The result is null if
  // there is neither.
  return floor == FloorType::SecondFloor && upstairsSink_ ? upstairsSink_ : washSink;
}

Ref<WashSink> KitchenManager::FullSinkInView() const {
  // The first floor is tried first and wins if both qualify. When the floors share a sink, it can
  // be returned for the second floor's dishes too.
  for (const FloorType floor : {FloorType::FirstFloor, FloorType::SecondFloor}) {
    const auto sink = GetWashSink(floor);
    if (sink && IsDirtyDishMax(floor) && BubbleLayout::IsOnFloorInView(sink->GetNode())) return sink;
  }
  return nullptr;
}

// Sorts a facility's model into the kitchen by region and category. Sinks are replaced outright,
// even by null if the model has none, whereas a serving table is replaced only when a new one is
// found. Techniques only accumulate: replacing a stove does not take away those of the old one.
void KitchenManager::OnFacilityInstanceChange(Ref<FacilityInstance> facility) {
  const Node& model = *facility->CreateNode();
  const FacilityArea category = facility->Category();
  switch (facility->Region()) {
    case RestaurantRegion::Kitchen:
      if (category == FacilityArea::Cooktop) AddTechniques(model);
      if (category == FacilityArea::WashSink) washSink = model.GetComponentInChildren<WashSink>();
      if (category == FacilityArea::ServingTable) SetServingTable(FloorType::FirstFloor, model);
      break;
    case RestaurantRegion::Lobby:
      // Any facility in the lobby brings in both drinks, whatever its category; repeated events
      // add nothing.
      AddOnce(drinksSubTypes, FoodSubType::FruitDrink);
      AddOnce(drinksSubTypes, FoodSubType::Liquor);
      if (category == FacilityArea::ColdDishCounter) AddTechniques(model);
      break;
    case RestaurantRegion::SecondFloor:
      if (category == FacilityArea::WashSink) upstairsSink_ = model.GetComponentInChildren<WashSink>();
      if (category == FacilityArea::ServingTable) SetServingTable(FloorType::SecondFloor, model);
      break;
    default: break;
  }
}

void KitchenManager::AddTechniques(const Node& model) {
  // Cold-dish counters come through here too, as they carry a Cooktop component like the stoves. A
  // model without one adds nothing.
  if (const auto stove = model.GetComponentInChildren<Cooktop>()) {
    for (const FoodSubType technique : stove->CheckCookType()) AddOnce(foodSubTypes, technique);
  }
}

void KitchenManager::SetServingTable(FloorType floor, const Node& model) {
  if (const auto pass = model.GetComponentInChildren<ServingTable>()) _servingTableMap[floor] = pass;
}

// --- Who is at a station ---

void KitchenManager::AddPrepareFoodStaff(Ref<Staff> staff) { prepareFoodStaffs.push_back(staff); }

void KitchenManager::RemovePrepareFoodStaff(Ref<Staff> staff) { prepareFoodStaffs.Remove(staff); }

// Appends without looking for duplicates, as for the preparers, so a member who is added twice
// stands in the list twice.
void KitchenManager::AddCookFoodStaff(Ref<Staff> staff) { cookFoodStaffs.push_back(staff); }

void KitchenManager::RemoveCookFoodStaff(Ref<Staff> staff) { cookFoodStaffs.Remove(staff); }
