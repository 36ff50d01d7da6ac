/*
 * Collects bonuses into one array of sums, indexed by the number of the attribute type, and reads
 * them back by name. Values come in through Add or by merging another collection, and each named
 * getter is a single lookup through Sum. A type that nothing was added to reads as 0. The sums
 * hold values already divided by the row's percent, so 0.15 is fifteen percent and 1.5 is a second
 * and a half. Several getters are named differently from the type they read, so check the type
 * before using one.
 */
#pragma once

#include <array>

#include "engine/core/Ptr.h"
#include "game/restaurant/attributes/IndivAttribute.h"

namespace Korvel {
// A declaration is enough here, since the header handles rows only through pointers.
struct AttributeConfig;
}

// Many bonuses, summed by type. Nothing is clamped here.
class CompAttribute {
 public:
  using Type = IndivAttributeType;
  using Row = engine::Ptr<const Korvel::AttributeConfig>;

  // Rich text of a row's name and value, and its value alone; empty without a row.
  static std::string AttributeToString(int attrId);
  // The number is wrapped in a colour tag, so the result suits only text that understands such
  // tags.
  static std::string AttributeToString(Row attributeConfig);
  static std::string AttributeValToString(Row attributeConfig);

  // Adds to the sum of the attribute's own type, or to that of an override type.
  void Add(const IndivAttribute& attr, Type type = Type::None);
  // Resets the override sums as well as the row sums.
  void Clear() { sums_ = {}; }
  CompAttribute& operator+=(const CompAttribute& other);
  // The left operand is taken by value, so the sum is built in a copy and both originals stay as
  // they were.
  friend CompAttribute operator+(CompAttribute a, const CompAttribute& b) { return a += b; }

  // The index is checked: a number outside the array throws std::out_of_range instead of reading
  // past the end.
  float Sum(Type type) const { return sums_.at(static_cast<size_t>(type)); }
  // Reads Ability, while CulinaryBonus reads AbilityBonus, a separate sum.
  float CulinaryPoints() const { return Sum(Type::Ability); }
  float PatienceBonus() const { return Sum(Type::PatienceBonus); }
  float CookingEfficiency() const { return Sum(Type::CookingEfficiency); }
  float PrepEfficiency() const { return Sum(Type::PrepEfficiency); }
  float CleaningEfficiency() const { return Sum(Type::CleaningEfficiency); }
  float CheckoutEfficiency() const { return Sum(Type::CheckoutEfficiency); }
  float DishwashingEfficiency() const { return Sum(Type::DishwashingEfficiency); }
  // RestaurantOpeningState adds this to a base speed of 1, so 0.25 makes groups come a quarter
  // faster.
  float CustomerArrivalSpeed() const { return Sum(Type::CustomerArrivalSpeed); }
  float MovementSpeed() const { return Sum(Type::MovementSpeed); }
  float RegularCustomerIncrease() const { return Sum(Type::RegularCustomerIncrease); }
  float CulinaryBonus() const { return Sum(Type::AbilityBonus); }
  // Reads FlavorBonus, in spite of the name.
  float ServiceBonus() const { return Sum(Type::FlavorBonus); }
  float StirFrying() const { return Sum(Type::StirFryingBonus); }
  float SteamingAndRoasting() const { return Sum(Type::SteamingAndRoastingBonus); }
  float StewingAndBoiling() const { return Sum(Type::StewingAndBoilingBonus); }
  float PanFryingAndDeepFrying() const { return Sum(Type::PanFryingAndDeepFryingBonus); }
  float ColdTossing() const { return Sum(Type::ColdTossingBonus); }
  float BraisingAndSimmering() const { return Sum(Type::BraisingAndSimmeringBonus); }
  float OfflineEarningsIncrease() const { return Sum(Type::OfflineEarningsIncrease); }
  float OrderingTimeReduction() const { return Sum(Type::OrderingTimeReduction); }
  float DiningTimeReduction() const { return Sum(Type::DiningTimeReduction); }
  float QueueTimeIncrease() const { return Sum(Type::QueueTimeIncrease); }
  float OfflineCapIncrease() const { return Sum(Type::OfflineCapIncrease); }
  // Type 65, kept apart from OfflineEarningsIncrease, which is type 18.
  float OfflineEarningsBonus() const { return Sum(Type::OfflineEarningsBonus); }
  // Reads Tip. The sum of CheckoutBonus is found under SettleBonus.
  float CheckoutEarningsBonus() const { return Sum(Type::Tip); }
  float FoodPriceBonus() const { return Sum(Type::RecipePriceIncrease); }
  float CustomerRatingIncrease() const { return Sum(Type::CustomerPraiseIncrease); }
  float OfflineIntervalShortening() const { return Sum(Type::OfflineIntervalShortening); }
  float SpecialCustomerIncrease() const { return Sum(Type::SpecialCustomerIncrease); }
  float EmployeeEfficiencyBonus() const { return Sum(Type::EmployeeEfficiencyBonus); }
  // An override sum: it stays 0 unless a caller of Add names this type, and it does not include
  // CookingEfficiency.
  float ColdDishCookingEfficiency() const { return Sum(Type::ColdDishCookingEfficiency); }
  float SettleBonus() const { return Sum(Type::CheckoutBonus); }
  float CookTime() const { return Sum(Type::CookingTime); }
  float PrepareFoodTime() const { return Sum(Type::PrepTime); }
  float ClearTime() const { return Sum(Type::CleaningTime); }
  float BillTime() const { return Sum(Type::CheckoutTime); }
  float DishesTime() const { return Sum(Type::DishwashingTime); }
  // Subtracted from the usher's own arrival time, so a larger sum means a shorter wait between
  // groups.
  float ComeTime() const { return Sum(Type::CustomerArrivalTime); }
  float FirstFloorBonus() const { return Sum(Type::FirstFloorCheckoutBonus); }
  float SecondFloorBonus() const { return Sum(Type::SecondFloorCheckoutBonus); }
  float StreetGoldBonus() const { return Sum(Type::StreetGoldBonus); }
  // Reads the row type RoomTip. The sums of single rooms, Room1Tip to Room3Tip, are separate and
  // not included.
  float RoomBonus() const { return Sum(Type::RoomTip); }
  float Serve() const { return Sum(Type::Serve); }
  float Cooperation() const { return Sum(Type::Cooperation); }
  float Innovate() const { return Sum(Type::Innovate); }
  float Glamour() const { return Sum(Type::Glamour); }
  float ServeBonus() const { return Sum(Type::ServeBonus); }
  float CooperationBonus() const { return Sum(Type::CooperationBonus); }
  float InnovateBonus() const { return Sum(Type::InnovateBonus); }
  float GlamourBonus() const { return Sum(Type::GlamourBonus); }
  float AllTalentBonus() const { return Sum(Type::AllTalentBonus); }
  float FinalScoreIncrease() const { return Sum(Type::FinalScoreIncrease); }
  // From here on the getters read override sums, which hold only what was added under that very
  // type. A room's getter therefore leaves out the general bonus of the same kind, such as
  // OrderingTimeReduction.
  float CustomerCheckoutEarningsBonus() const { return Sum(Type::CustomerCheckoutEarningsBonus); }
  float Room1OrderingTimeReduction() const { return Sum(Type::Room1OrderingTimeReduction); }
  float Room2OrderingTimeReduction() const { return Sum(Type::Room2OrderingTimeReduction); }
  float Room3OrderingTimeReduction() const { return Sum(Type::Room3OrderingTimeReduction); }
  float Room1CleaningEfficiency() const { return Sum(Type::Room1CleaningEfficiency); }
  float Room2CleaningEfficiency() const { return Sum(Type::Room2CleaningEfficiency); }
  float Room3CleaningEfficiency() const { return Sum(Type::Room3CleaningEfficiency); }
  float Room1CheckoutEfficiency() const { return Sum(Type::Room1CheckoutEfficiency); }
  float Room2CheckoutEfficiency() const { return Sum(Type::Room2CheckoutEfficiency); }
  float Room3CheckoutEfficiency() const { return Sum(Type::Room3CheckoutEfficiency); }
  // Reads Room1Tip, just as CheckoutEarningsBonus reads Tip.
  float Room1CheckoutEarningsBonus() const { return Sum(Type::Room1Tip); }
  float Room2CheckoutEarningsBonus() const { return Sum(Type::Room2Tip); }
  float Room3CheckoutEarningsBonus() const { return Sum(Type::Room3Tip); }

 private:
  // One slot for each number from 0 to 65, 66 in all. Slot 0, None, stays 0 because Add never
  // writes to it. The size rests on OfflineEarningsBonus being the highest type: a type added
  // after it needs this bound, the one in IsRowType and the name table extended together.
  std::array<float, static_cast<size_t>(Type::OfflineEarningsBonus) + 1> sums_{};
};
