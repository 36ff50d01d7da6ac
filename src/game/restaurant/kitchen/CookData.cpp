/*
 * Tracks one dish through preparation and cooking by comparing the seconds spent on each phase
 * with the seconds it needs. The needed times start at the food's own values and are worked out
 * again when a place takes the dish, from its staff and the bonuses of the floor that ordered it.
 * Cooking only adds time; moving on to the next state is left to the caller, as CookHelper does.
 */
#include "game/restaurant/kitchen/CookData.h"

#include <algorithm>

#include "data/config/rows/FoodRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "framework/core/debug/GameDebug.h"
#include "game/managers/food/FoodData.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/roles/staff/Staff.h"

using engine::Ref;

namespace {

constexpr float kInstantPrepareTime = 0.1f;
constexpr int kMainDish = 1;

// Seconds, not a rate: the callers subtract this before they divide by the efficiency. No staff
// saves nothing.
float SecondsSavedBy(Ref<Staff> staff, IndivAttributeType type, const FoodData& dish) {
  return staff ? staff->GetStaffAttributeValue(type, dish.FoodStyle(), /*isEfficient=*/false) : 0;
}

bool IsColdDish(const Korvel::FoodConfig& dish) {
  return dish.sub_id == kMainDish && dish.type_id == static_cast<int>(FoodSubType::ColdTossing);
}

}  // namespace

// The times read the member foodData because `dish` has been moved from by then. This relies on
// foodData being declared before them in the class, as members are initialised in that order.
CookData::CookData(engine::Shared<FoodData> dish, FloorType floor, WorkServiceRegion serviceRegion)
    : foodData(std::move(dish)),
      prepareTime(foodData->PrepareTime()),
      cookTime(foodData->OutTime()),
      _floorType(floor),
      _serviceRegion(serviceRegion) {}

bool CookData::CheckAllPrepared(const List& dishes) {
  return !dishes.Any([](const auto& dish) { return !dish->IsPrepared(); });
}

bool CookData::CheckAllCooked(const List& dishes) {
  return !dishes.Any([](const auto& dish) { return !dish->IsCooked(); });
}

// Time counts only for the phase that matches the state, so a prepared dish gains no cooking time
// until its state is set to Making.
void CookData::Cooking(float dt) {
  if (state == CookState::Preparing && !IsPrepared()) AddProgressTime(ProgressType::Prep, dt);
  if (state == CookState::Making && !IsCooked()) AddProgressTime(ProgressType::Cook, dt);
}

float CookData::GetProgressValue(ProgressType type) const {
  const float full = GetMaxTime(type);
  // A phase without a length reports 0 instead of dividing by zero. The share can pass 1 after an
  // overshoot: 10.5 of 10 seconds gives 1.05.
  return full > 0 ? GetProgressTime(type) / full : 0;
}

float CookData::GetMaxTime(ProgressType type) const {
  switch (type) {
    case ProgressType::Prep: return prepareTime;
    case ProgressType::Cook: return cookTime;
  }
  return 0;
}

// Progress already made is kept in seconds. A dish with 4 seconds done that is given a new time of
// 3 therefore counts as prepared at once.
void CookData::SetPrepareTime(float efficiency, bool isComplete, Ref<Staff> staff) {
  WorkStaff = staff;
  Restaurant& restaurant = Restaurant::Instance();
  const CompAttribute& bonus = restaurant.GetCompAttribute(_floorType);
  if (isComplete) {
    // Bypasses the restaurant's minimum as well as every bonus.
    prepareTime = kInstantPrepareTime;
  } else {
    const float work = foodData->PrepareTime() - SecondsSavedBy(staff, IndivAttributeType::PrepTime, *foodData) -
                       bonus.PrepareFoodTime();
    // Saved seconds come off first, then the efficiencies add up in the divisor: 12 seconds less 2
    // for staff and 1 for the floor leaves 9, and efficiencies of 0.3 and 0.2 make that 9 / 1.5 =
    // 6. The minimum also catches savings larger than the work.
    prepareTime = std::max(work / (efficiency + 1 + bonus.PrepEfficiency()), restaurant.minPrepareFoodTime);
  }
  GameDebug::Log(fmt::format("{},备菜时间:{},员工加成:{}装修加成:{}",
                             Korvel::LocalizationManager::GetString(foodData->Config()->name), prepareTime, efficiency,
                             bonus.PrepEfficiency()));
}

void CookData::SetCookTime(float efficiency, Ref<Staff> staff) {
  WorkStaff = staff;
  Restaurant& restaurant = Restaurant::Instance();
  const CompAttribute& bonus = restaurant.GetCompAttribute(_floorType);
  // Cold dishes use their own floor efficiency in place of the general one; the two are not added
  // together.
  const float floorEfficiency =
      IsColdDish(*foodData->Config()) ? bonus.ColdDishCookingEfficiency() : bonus.CookingEfficiency();
  const float work =
      foodData->OutTime() - SecondsSavedBy(staff, IndivAttributeType::CookingTime, *foodData) - bonus.CookTime();
  cookTime = std::max(work / (efficiency + 1 + floorEfficiency), restaurant.minCookFoodTime);
}
