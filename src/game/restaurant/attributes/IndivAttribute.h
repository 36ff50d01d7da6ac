#pragma once

#include <string>

// What a bonus acts on. Tables hold these numbers.
enum class IndivAttributeType : int {
  None = 0,
  Ability = 1,
  PatienceBonus = 2,
  CookingEfficiency = 3,
  PrepEfficiency = 4,
  CleaningEfficiency = 5,
  CheckoutEfficiency = 6,
  DishwashingEfficiency = 7,
  CustomerArrivalSpeed = 8,
  MovementSpeed = 9,
  AbilityBonus = 10,
  FlavorBonus = 11,
  StirFryingBonus = 12,
  SteamingAndRoastingBonus = 13,
  StewingAndBoilingBonus = 14,
  PanFryingAndDeepFryingBonus = 15,
  ColdTossingBonus = 16,
  BraisingAndSimmeringBonus = 17,
  OfflineEarningsIncrease = 18,
  OrderingTimeReduction = 19,
  DiningTimeReduction = 20,
  QueueTimeIncrease = 21,
  OfflineCapIncrease = 22,
  Tip = 23,
  RecipePriceIncrease = 24,
  CustomerPraiseIncrease = 25,
  CheckoutBonus = 26,
  CookingTime = 27,
  PrepTime = 28,
  CleaningTime = 29,
  CheckoutTime = 30,
  DishwashingTime = 31,
  CustomerArrivalTime = 32,
  FirstFloorCheckoutBonus = 33,
  SecondFloorCheckoutBonus = 34,
  StreetGoldBonus = 35,
  RoomTip = 36,
  Serve = 37,
  Cooperation = 38,
  Innovate = 39,
  Glamour = 40,
  ServeBonus = 41,
  CooperationBonus = 42,
  InnovateBonus = 43,
  GlamourBonus = 44,
  AllTalentBonus = 45,
  FinalScoreIncrease = 46,
  // Override types: no row has one; they name the sums of a kind of station or of a room.
  ColdDishCookingEfficiency = 47,
  CustomerCheckoutEarningsBonus = 48,
  Room1OrderingTimeReduction = 49,
  Room2OrderingTimeReduction = 50,
  Room3OrderingTimeReduction = 51,
  Room1CleaningEfficiency = 52,
  Room2CleaningEfficiency = 53,
  Room3CleaningEfficiency = 54,
  Room1CheckoutEfficiency = 55,
  Room2CheckoutEfficiency = 56,
  Room3CheckoutEfficiency = 57,
  Room1Tip = 58,
  Room2Tip = 59,
  Room3Tip = 60,
  // Row types again.
  OfflineIntervalShortening = 61,
  SpecialCustomerIncrease = 62,
  EmployeeEfficiencyBonus = 63,
  RegularCustomerIncrease = 64,
  OfflineEarningsBonus = 65,
};

// One bonus: a row of the attribute table, turned into a typed value. Without a row it adds nothing anywhere.
class IndivAttribute {
 public:
  IndivAttribute() = default;
  explicit IndivAttribute(int attrId);
  // `val`, here and below, is an amount in the row's own units.
  IndivAttribute(int attrId, float val);

  // The name of the row's type as an enumerator; empty without a row.
  static std::string GetAttributeNameString(int attrId);

  void Add(float val) { value += val / percent; }
  void AddOrReplace(float val) { value = val / percent; }

  int Id() const { return id; }
  IndivAttributeType AttributeType() const { return attributeType; }
  float Value() const { return value; }
  float Percent() const { return percent; }
  std::string NameString() const;
  std::string ValueString() const;

 private:
  float percent = 0;  // the divisor: 10000 reads as a percentage, 1000 as seconds
  int id = 0;
  IndivAttributeType attributeType = IndivAttributeType::None;
  float value = 0;
};
