/*
 * Works out a staff member's attribute values and the score of its dishes. The getters all go
 * through GetStaffAttributeValue, which adds up the sources and applies the buffs last; GetScore
 * then joins the Ability value to what GetFoodScore returns. Nothing is cached here, so a caller
 * gets a fresh value each time.
 */
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/TechniqueBonus.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/roles/staff/Staff.h"
#include "minigames/street/MonopolyManager.h"

namespace {

using enum IndivAttributeType;

}  // namespace

float Staff::GetStaffAttributeValue(IndivAttributeType type, FoodStyleType foodStyle, bool isEfficient) const {
  float value = StaffManager::GetAttrBeanVal(type, *staffData, foodStyle, isEfficient, /*isShowProp=*/true);
  // The Monopoly bonus goes in before GetBuffAttr, so the buffs work on the sum. Ability gets no
  // such bonus.
  if (type != Ability) value += MonopolyManager::Instance().GetAttrVal(static_cast<int>(type));
  return StaffManager::GetBuffAttr(value, type);
}

float Staff::GetSpeedUpAttributeValue() const {
  return GetStaffAttributeValue(MovementSpeed) +
         Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor).MovementSpeed();
}

float Staff::GetCleanAttributeValue() const { return GetStaffAttributeValue(CleaningEfficiency); }

float Staff::GetPrepareFoodAttributeValue(FoodStyleType style) const {
  return GetStaffAttributeValue(PrepEfficiency, style);
}

float Staff::GetCookingFoodAttributeValue(FoodStyleType style) const {
  return GetStaffAttributeValue(CookingEfficiency, style);
}

float Staff::GetOrderAttributeValue() const { return GetStaffAttributeValue(OrderingTimeReduction); }

float Staff::GetWashAttributeValue() const { return GetStaffAttributeValue(DishwashingEfficiency); }

float Staff::GetComeCustomerAttributeValue() const { return GetStaffAttributeValue(CustomerArrivalSpeed); }

float Staff::GetComeCustomerTimeValue() const { return GetStaffAttributeValue(CustomerArrivalTime); }

float Staff::GetStaffScore() const { return GetStaffAttributeValue(Ability); }

float Staff::GetFoodScore(FoodSubType type, int foodScore) const {
  // A type without a matching attribute counts FlavorBonus alone. With FlavorBonus 0.1, a matching
  // bonus of 0.2 and a foodScore of 50, the result is 0.3 * 50 = 15.
  const auto bonus = BonusOf(type);
  return (GetStaffAttributeValue(FlavorBonus) + (bonus ? GetStaffAttributeValue(*bonus) : 0)) * foodScore;
}

int Staff::GetScore(FoodSubType type, int foodScore) const {
  // Cut to a whole number once, after adding: 20.6 + 15.5 gives 36, where cutting each part first
  // would give 35.
  return static_cast<int>(GetStaffScore() + GetFoodScore(type, foodScore));
}
