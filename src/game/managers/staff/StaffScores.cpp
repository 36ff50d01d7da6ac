/*
 * Works out staff attributes and scores from the config tables, the skills and the talents.
 * `GetSlotAmounts` scales the raw rows, and `GetStaffAttr` and `GetStaffAttrVal` turn them into a
 * value for one attribute type. `GetAttrBeanVal` adds skills and talent terms and multiplies by
 * the factor from `GetAttrTypeVal`, which itself calls back for the bonus or efficiency it needs.
 * The functions keep no state, so each call computes its result anew.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/StaffRows.h"
#include "engine/core/Log.h"
#include "framework/util/ListExtension.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/managers/staff/TalentTerms.h"
#include "game/managers/staff/TechniqueBonus.h"
#include "game/managers/talents/TalentMgr.h"
#include "minigames/street/StreetBuffMgr.h"

namespace {

using enum IndivAttributeType;

engine::Ptr<const Korvel::AttributeConfig> AttributeRow(int id) {
  const auto row = GameDataHelp::Instance().GetAttributeConfigById(id);
  if (!row) engine::Log::Error("不存在属性id{}", id);
  return row;
}

// Levels shorten these times.
bool ShrinksWithLevel(const Korvel::AttributeConfig& row) {
  const auto type = static_cast<IndivAttributeType>(row.type);
  return type == CleaningTime || type == CheckoutTime || type == DishwashingTime;
}

// 12500 turns 80 into 100.
float Scaled(float amount, int tenThousandths) { return amount * (static_cast<float>(tenThousandths) / 100) / 100; }

IndivAttributeType EfficiencyOf(IndivAttributeType time) {
  switch (time) {
    case CookingTime: return CookingEfficiency;
    case PrepTime: return PrepEfficiency;
    case CleaningTime: return CleaningEfficiency;
    case CheckoutTime: return CheckoutEfficiency;
    case DishwashingTime: return DishwashingEfficiency;
    // None tells `GetAttrTypeVal` that there is no efficiency to divide by.
    default: return None;
  }
}

float SumOf(const engine::List<IndivAttribute>& attributes, IndivAttributeType type) {
  float sum = 0;
  for (const IndivAttribute& attribute : attributes) {
    if (attribute.AttributeType() == type) sum += attribute.Value();
  }
  return sum;
}

}  // namespace

// The order of the steps matters, as the factors also apply to the level's gain. A base of 50, a
// growth row of 300 and a quality percentage of 150 give 50 + 1.5 * 300 / 100 = 54.5; an
// `attr_float` of 12000 makes that 65.4, and a star row of 11000 makes it 71.94. The staff row,
// the level row and the quality row must exist; a missing star row leaves the amount as it is.
engine::List<StaffManager::SlotAmount> StaffManager::GetSlotAmounts(int staffId, int level, int star,
                                                                    int Korvel::AttributeConfig::*column) {
  GameDataHelp& tables = GameDataHelp::Instance();
  const Korvel::StaffConfig& staff = *tables.GetStaffConfigById(staffId);
  const IntList& growth = tables.GetStaffLevelCfg(staff.attr_sub, level)->attr;
  const IntList& percentages = tables.GetStaffQualityConfigById(staff.quality)->attr1_multiple;
  const auto starRow = tables.GetStaffStarCfg(staffId, star);

  engine::List<SlotAmount> slots;
  for (int i = 0; i < staff.attr.Count(); ++i) {
    const auto base = AttributeRow(staff.attr[i]);
    SlotAmount slot{staff.attr[i], base ? static_cast<float>((*base).*column) : 0};
    if (growth.HasIndex(i)) {
      // From here on the slot goes by the id of the growth row, not by that of the base row.
      slot.attrId = growth[i];
      const auto gain = AttributeRow(growth[i]);
      const float multiple = percentages.HasIndex(i) ? static_cast<float>(percentages[i]) / 100 : 1;
      const float change = gain ? multiple * static_cast<float>((*gain).*column) / 100 : 0;
      // Only the `attribute` column shrinks; for another column the gain is added even on these
      // times. In the example above, a cleaning time would go from 50 to 45.5.
      const bool shrinks = column == &Korvel::AttributeConfig::attribute && base && ShrinksWithLevel(*base);
      slot.amount += shrinks ? -change : change;
    }
    if (staff.attr_float.HasIndex(i)) slot.amount = Scaled(slot.amount, staff.attr_float[i]);
    if (starRow) slot.amount = Scaled(slot.amount, starRow->attr);
    slots.push_back(slot);
  }
  return slots;
}

engine::List<IndivAttribute> StaffManager::GetStaffAttr(int staffId, int level, int star) {
  engine::List<IndivAttribute> attributes;
  for (const SlotAmount& slot : GetSlotAmounts(staffId, level, star, &Korvel::AttributeConfig::attribute)) {
    // Slots at zero or below are dropped, so a sum over their type simply doesn't see them.
    if (slot.amount > 0) attributes.emplace_back(slot.attrId, slot.amount);
  }
  return attributes;
}

float StaffManager::GetStaffAttrVal(IndivAttributeType type, int staffId, int level, int star, Record record) {
  // With a record, its own attributes count, and `staffId`, `level` and `star` are ignored.
  return record ? SumOf(record->GetAttr(), type) : SumOf(GetStaffAttr(staffId, level, star), type);
}

float StaffManager::GetAttrBeanVal(IndivAttributeType type, int staffId, int level, int star, FoodStyleType style,
                                   Record record, bool isEfficient, bool isShowProp) {
  const float own = GetStaffAttrVal(type, staffId, level, star, record) +
                    StaffSkillMgr::Instance().GetStaffManageSkillVal(record, type, staffId, style, isShowProp);
  const float value = WithTalentTerms(
      own, type, [&](IndivAttributeType other) { return GetAttrBeanVal(other, staffId, level, star, style, record); });
  return value * GetAttrTypeVal(type, staffId, level, star, style, record, isEfficient);
}

float StaffManager::GetAttrTypeVal(IndivAttributeType type, int staffId, int level, int star, FoodStyleType style,
                                   Record record, bool isEfficient) {
  const auto valueOf = [&](IndivAttributeType other) {
    return GetAttrBeanVal(other, staffId, level, star, style, record);
  };
  // `AbilityBonus` and the efficiencies have a factor of 1 themselves, so asking for them here
  // doesn't lead back to `type`. A bonus of 0.2 and a culinary bonus of 0.1 make 1.3.
  if (type == Ability) return valueOf(AbilityBonus) + 1 + TalentMgr::Instance().CompAttribute().CulinaryBonus();
  // An efficiency of 0.25 gives 1 / 1.25 = 0.8, so a time of 40 becomes 32.
  return isEfficient && EfficiencyOf(type) != None ? 1 / (valueOf(EfficiencyOf(type)) + 1) : 1;
}

float StaffManager::GetFoodScore(FoodSubType subType, float dishScore, int staffId, int level, int star) {
  // Called without a record, so of the skills only those that work off duty count. Bonuses of 0.5
  // and 0.25 turn a dish score of 200 into 150; with no bonus at all the result is 0.
  float flair = GetAttrBeanVal(FlavorBonus, staffId, level, star);
  if (const auto bonus = BonusOf(subType)) flair += GetAttrBeanVal(*bonus, staffId, level, star);
  return flair * dishScore;
}

int StaffManager::GetBattleScoreTypeVal(Record staff, StaffSkill::BattleScoreType type) {
  if (!staff) return 1;
  const auto share = ListExtension::ValueOfKey(staff->StaffConfig()->battle_scor_add, static_cast<int>(type));
  if (!share) return 1;
  // Multiplied in 64 bits, because score times share can leave the int range: 300000 * 15000 is
  // 4.5 billion, and the result 450000 fits again.
  return engine::ToInt(static_cast<float>(int64_t{staff->Score()} * *share) / 10000);
}

float StaffManager::GetBuffAttr(float value, IndivAttributeType type) {
  using enum IndivAttributeType;
  switch (type) {
    case CookingEfficiency:
    case PrepEfficiency:
    case CleaningEfficiency:
    case CheckoutEfficiency:
    case DishwashingEfficiency:
    case ColdDishCookingEfficiency:
    case Room1CleaningEfficiency:
    case Room2CleaningEfficiency:
    case Room3CleaningEfficiency:
      return value * StreetBuffMgr::Instance().Multiplier(BuffEffectType::StaffEfficiencyDouble);
    default: return value;
  }
}

int StaffManager::GetAllStaffScore() const {
  float sum = 0;
  for (const StaffPtr& staff : GetAllStaffOfWork()) sum += static_cast<float>(staff->Score());
  return engine::ToInt(sum);
}

float StaffManager::GetAllStaffWorkAttrVal(IndivAttributeType type) const {
  float sum = 0;
  // Passes the record along, so skills on duty are included and times are already divided by their
  // efficiency.
  for (const StaffPtr& staff : GetAllStaffOfWork()) sum += GetAttrBeanVal(type, *staff);
  return sum;
}
