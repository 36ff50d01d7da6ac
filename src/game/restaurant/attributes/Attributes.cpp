/*
 * Turns rows of the attribute table into bonuses, sums them by type, and writes them as text for
 * display. A row holds a raw amount and a divisor, percent; IndivAttribute stores the amount
 * already divided, while the text made straight from a row starts from the raw amount.
 * CompAttribute::Add then files each value under its own type or under an override type that the
 * caller names. The divisor also decides whether a number reads as seconds, as a percentage or as
 * a plain number.
 */
#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/localization/LocalizationManager.h"
#include "framework/util/UtilTool.h"
#include "game/restaurant/attributes/CompAttribute.h"

namespace {

using enum IndivAttributeType;

// Divisors that stand for a unit.
constexpr int kSeconds = 1000;
constexpr int kPercentage = 10000;
// This one is the id of a localized text, not a divisor.
constexpr int kSecondsText = 9013;

// Indexed by the number of the type, so the order must follow IndivAttributeType without gaps:
// entry 23 is Tip because Tip is 23.
constexpr std::string_view kTypeNames[] = {"None",
                                           "Ability",
                                           "PatienceBonus",
                                           "CookingEfficiency",
                                           "PrepEfficiency",
                                           "CleaningEfficiency",
                                           "CheckoutEfficiency",
                                           "DishwashingEfficiency",
                                           "CustomerArrivalSpeed",
                                           "MovementSpeed",
                                           "AbilityBonus",
                                           "FlavorBonus",
                                           "StirFryingBonus",
                                           "SteamingAndRoastingBonus",
                                           "StewingAndBoilingBonus",
                                           "PanFryingAndDeepFryingBonus",
                                           "ColdTossingBonus",
                                           "BraisingAndSimmeringBonus",
                                           "OfflineEarningsIncrease",
                                           "OrderingTimeReduction",
                                           "DiningTimeReduction",
                                           "QueueTimeIncrease",
                                           "OfflineCapIncrease",
                                           "Tip",
                                           "RecipePriceIncrease",
                                           "CustomerPraiseIncrease",
                                           "CheckoutBonus",
                                           "CookingTime",
                                           "PrepTime",
                                           "CleaningTime",
                                           "CheckoutTime",
                                           "DishwashingTime",
                                           "CustomerArrivalTime",
                                           "FirstFloorCheckoutBonus",
                                           "SecondFloorCheckoutBonus",
                                           "StreetGoldBonus",
                                           "RoomTip",
                                           "Serve",
                                           "Cooperation",
                                           "Innovate",
                                           "Glamour",
                                           "ServeBonus",
                                           "CooperationBonus",
                                           "InnovateBonus",
                                           "GlamourBonus",
                                           "AllTalentBonus",
                                           "FinalScoreIncrease",
                                           "ColdDishCookingEfficiency",
                                           "CustomerCheckoutEarningsBonus",
                                           "Room1OrderingTimeReduction",
                                           "Room2OrderingTimeReduction",
                                           "Room3OrderingTimeReduction",
                                           "Room1CleaningEfficiency",
                                           "Room2CleaningEfficiency",
                                           "Room3CleaningEfficiency",
                                           "Room1CheckoutEfficiency",
                                           "Room2CheckoutEfficiency",
                                           "Room3CheckoutEfficiency",
                                           "Room1Tip",
                                           "Room2Tip",
                                           "Room3Tip",
                                           "OfflineIntervalShortening",
                                           "SpecialCustomerIncrease",
                                           "EmployeeEfficiencyBonus",
                                           "RegularCustomerIncrease",
                                           "OfflineEarningsBonus"};

// Gives a null row for an unknown id, which the callers here check for.
CompAttribute::Row RowOf(int attrId) { return GameDataHelp::Instance().GetAttributeConfigById(attrId); }

// Covers 47 to 60 as one unbroken range, so a type placed between these two enumerators becomes an
// override type as well.
bool IsOverride(IndivAttributeType type) { return type >= ColdDishCookingEfficiency && type <= Room3Tip; }

// Accepts 1 to 46 and 61 to 65. Row types are cast from table numbers unchecked, so this also
// keeps Add from indexing outside sums_.
bool IsRowType(IndivAttributeType type) { return type > None && type <= OfflineEarningsBonus && !IsOverride(type); }

std::string SecondsSuffix() { return Korvel::LocalizationManager::GetString(kSecondsText); }

struct ValueText {
  std::string number;
  std::string unit;
};

// Works on the raw amount of the row. With percent 1000, an amount of 1500 becomes +1.50 and the
// seconds suffix; with percent 10000 it becomes +15%. The unit is kept apart so that
// AttributeToString can leave it outside the colour tag.
ValueText TextOf(const Korvel::AttributeConfig& row) {
  const auto amount = static_cast<float>(row.attribute);
  switch (engine::ToInt(row.percent)) {
    case kSeconds: return {fmt::format("+{:.2f}", amount / kSeconds), SecondsSuffix()};
    // Ten thousand is the whole, so a hundredth of the amount is already the percentage.
    case kPercentage: return {fmt::format("+{}%", row.attribute / 100), {}};
    default: return {fmt::format("+{}", amount / row.percent), {}};
  }
}

}  // namespace

// The divisor starts at 1, so an attribute without a row can still take amounts through Add
// without dividing by zero. With a row, the other constructor builds the whole object and looks
// the row up again.
IndivAttribute::IndivAttribute(int attrId) : percent(1), id(attrId) {
  if (const auto row = RowOf(attrId)) *this = IndivAttribute(attrId, static_cast<float>(row->attribute));
}

// The row gives only the type and the divisor here, and val takes the place of its amount. Without
// a row the type stays None and the value 0.
IndivAttribute::IndivAttribute(int attrId, float val) : id(attrId) {
  const auto row = RowOf(attrId);
  if (!row) return;
  attributeType = static_cast<IndivAttributeType>(row->type);
  // Must be set before AddOrReplace, which divides by it: 1500 with percent 10000 is stored as
  // 0.15.
  percent = row->percent;
  AddOrReplace(val);
}

std::string IndivAttribute::GetAttributeNameString(int attrId) {
  const auto row = RowOf(attrId);
  if (!row) return {};
  // A number beyond the table is returned as digits, so type 70 gives "70".
  const bool hasName = row->type >= 0 && row->type < std::ssize(kTypeNames);
  return hasName ? std::string(kTypeNames[row->type]) : std::to_string(row->type);
}

std::string IndivAttribute::NameString() const { return UtilTool::GetAttrName(attributeType); }

// Starts from the divided value, so a percentage is multiplied back: 0.15 reads 15.00%. Unlike the
// row texts it puts no plus in front.
std::string IndivAttribute::ValueString() const {
  // These two types show a minus, as their seconds are taken off a duration.
  const bool shortens = attributeType == CookingTime || attributeType == PrepTime;
  switch (engine::ToInt(percent)) {
    case kSeconds: return fmt::format("{}{:.2f}{}", shortens ? "-" : "", value, SecondsSuffix());
    case kPercentage: return fmt::format("{:.2f}%", value * 100);
    default: return std::to_string(engine::ToInt(value));
  }
}

std::string CompAttribute::AttributeToString(int attrId) { return AttributeToString(RowOf(attrId)); }

std::string CompAttribute::AttributeToString(Row attributeConfig) {
  if (!attributeConfig) return {};
  const auto [number, unit] = TextOf(*attributeConfig);
  return fmt::format("{}<color=#08736A>        {}</color>{}", UtilTool::GetAttrName(attributeConfig->type), number,
                     unit);
}

std::string CompAttribute::AttributeValToString(Row attributeConfig) {
  if (!attributeConfig) return {};
  const auto [number, unit] = TextOf(*attributeConfig);
  return number + unit;
}

// An override type takes the value whatever the attribute's own type is, and leaves the own type's
// sum alone. A CleaningEfficiency bonus added with Room1CleaningEfficiency goes to sum 52 and not
// to sum 5. Any other explicit type, such as Tip, adds nothing.
void CompAttribute::Add(const IndivAttribute& attr, Type type) {
  if (IsOverride(type)) {
    sums_[static_cast<size_t>(type)] += attr.Value();
  } else if (type == None && IsRowType(attr.AttributeType())) {
    sums_[static_cast<size_t>(attr.AttributeType())] += attr.Value();
  }
}

// Adds slot by slot, so the override sums are merged along with the others.
CompAttribute& CompAttribute::operator+=(const CompAttribute& other) {
  std::ranges::transform(sums_, other.sums_, sums_.begin(), std::plus{});
  return *this;
}
