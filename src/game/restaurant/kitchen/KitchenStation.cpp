/*
 * Moves dishes through the places of one station. At each update, if its floor is open, the
 * station advances the dish at each place, then clears the places whose dish has left its phase
 * and fills empty ones from a freshly built queue. Subclasses supply the queue, the timing and the
 * bubble. KitchenManager lists the places by phase, so that stations of one phase can see each
 * other's dishes.
 */
#include "game/restaurant/kitchen/KitchenStation.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/WorkRows.h"
#include "engine/core/Time.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/roles/staff/Staff.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"

using engine::Ref;
using engine::Shared;

namespace {

// Null when the post is vacant, or its holder is not on the map.
Ref<Staff> StaffAt(int workId) {
  return StaffManager::Instance().GetStaffByWork(workId) ? Restaurant::Instance().GetStaffListByWork(workId) : nullptr;
}

bool IsOpen(FloorType floor) {
  return floor == FloorType::FirstFloor || FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::SecondFloor);
}

}  // namespace

void WorkPlace::Describe(engine::Type<WorkPlace>& type) {
  type.Required("hudFollow", &WorkPlace::hudFollow)
      .Field("effect", &WorkPlace::effect)
      .Field("tool", &WorkPlace::tool)
      .Field("workId", &WorkPlace::workId);
}

void WorkPlace::Clear() {
  HudManager::RemoveAndClear(_hud);
  if (effect) effect->SetActive(false);
  _cookData = nullptr;
}

void KitchenStation::Describe(engine::Type<KitchenStation>& type) {
  type.Base<Component>().Field("floorType", &KitchenStation::floorType);
}

// Both lists hold bare pointers, so a place must not move in memory until OnDestroy has taken it
// out.
void KitchenStation::AddPlace(WorkPlace& place) {
  places_.push_back(&place);
  KitchenManager::Instance().Places(phase_).push_back(&place);
}

void KitchenStation::OnEnable() { game::update().Add(this); }

void KitchenStation::OnDisable() {
  ClearAllNode();
  game::update().Remove(this);
}

// Other stations of this phase walk the kitchen's list in FindWaitingDishes, and would follow a
// dangling pointer if these places stayed in it.
void KitchenStation::OnDestroy() {
  if (const auto kitchen = KitchenManager::Find()) {
    kitchen->Places(phase_).RemoveIf([this](WorkPlace* place) { return places_.Contains(place); });
  }
}

void KitchenStation::ClearAllNode() {
  for (WorkPlace* place : places_) place->Clear();
}

void KitchenStation::OnUpdate() {
  if (!IsOpen(floorType)) return;
  // Runs for empty places too, so Advance must accept a null dish.
  for (WorkPlace* place : places_) Advance(place->_cookData, engine::Time::DeltaTime());
  CheckAllNode();
}

void KitchenStation::CheckAllNode() {
  FindWaitingDishes();
  for (WorkPlace* place : places_) {
    // Clearing comes before taking, so a place freed here can start its next dish in the same
    // pass.
    if (place->_cookData && place->_cookData->State() != phase_) place->Clear();
    if (!place->_cookData) TakeNextDish(*place);
    if (place->_hud) place->_hud->RefreshUI(place->_cookData);
  }
}

void KitchenStation::FindWaitingDishes() {
  GetQueue(_cookDataList);
  // Leaves out what is already being worked on, here or at another station of the phase, so that
  // no dish is taken twice.
  for (const WorkPlace* place : KitchenManager::Instance().Places(phase_)) _cookDataList.Remove(place->_cookData);
}

void KitchenStation::TakeNextDish(WorkPlace& place) {
  if (_cookDataList.empty()) return;
  const auto post = Korvel::ConfigMgr::Get<Korvel::WorkConfig>(place.workId);
  const Shared<CookData> dish = _cookDataList.Find(
      [&](const auto& waiting) { return post->service_region.Contains(static_cast<int>(waiting->ServiceRegion())); });
  if (!dish) return;

  const Ref<Staff> cook = StaffAt(place.workId);
  Begin(*dish, cook);
  place._cookData = dish;
  if (!place._hud) place._hud = AddHud(place.hudFollow);
  place._hud->GetNode().SetActive(true);
  if (place.effect) place.effect->SetActive(true);
  if (place.tool) place.tool->SetActive(!cook);
  // The list is built once per pass; without this the next free place could take the same dish.
  _cookDataList.Remove(dish);
}
