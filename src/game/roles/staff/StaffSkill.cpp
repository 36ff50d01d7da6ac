/*
 * Runs one skill from its config row: when it fires, how long it stays in use and what it adds to
 * attributes. Init must come first, as the other methods read the row it stores. Update then
 * drives one of two clocks by trigger type: Recharge refills charges, while CdTime cools down and
 * calls UseSkill to roll. Other trigger types have no clock here and act only when asked.
 */
#include "game/roles/staff/StaffSkill.h"

#include <algorithm>

#include "data/config/rows/StaffRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "game/restaurant/attributes/IndivAttribute.h"

namespace {

constexpr int kCertain = 10000;
// Seconds until a failed roll is tried again.
constexpr float kRetryDelay = 2;

// Chances count in ten-thousandths: 2500 succeeds about one time in four, and 0 never does.
bool Roll(int chance) { return engine::Random::Range(0, kCertain) < chance; }

// A cleaning time of 3 in the row enters the sum as -3. CustomerArrivalTime is not listed and
// keeps its sign.
bool IsShortened(IndivAttributeType type) {
  return type == IndivAttributeType::CleaningTime || type == IndivAttributeType::CheckoutTime ||
         type == IndivAttributeType::DishwashingTime;
}

}  // namespace

void StaffSkill::Init(Row cfg) {
  skillConfig = cfg;
  IsUnlock = true;
  type = static_cast<SkillType>(cfg->type);
  _scope = static_cast<SkillScope>(cfg->scope);
  _propStaffIds.clear();
  _indivAttributes.clear();
  for (const int id : cfg->attr) {
    if (id > 0) _indivAttributes.emplace_back(id);
  }

  // Depends on skillConfig being set above, since TriggerType reads the row. A charged skill waits
  // a full cd for its first refill; the others start with no cooldown.
  const bool hasCharges = TriggerType() == SkillTriggerType::TriggerAddUses;
  _prepareTriggerCount = hasCharges ? cfg->parameter2 : 0;
  _cdTime = hasCharges ? cfg->cd : 0;
  _time = 0;
  _isShowSkillName = false;
  _isUseBattleSkill = false;
}

// --- Clocks and rolls ---

void StaffSkill::Update() { CheckSkillState(engine::Time::DeltaTime()); }

void StaffSkill::CheckSkillState(float dt) {
  if (TriggerType() == SkillTriggerType::TriggerAddUses) {
    Recharge(dt);
  } else if (TriggerType() == SkillTriggerType::Trigger) {
    CdTime(dt);
    _time -= dt;
  }
}

void StaffSkill::Recharge(float dt) {
  // The clock stands still while the store is full.
  if (IsMaxPrepareTrigger()) return;
  _cdTime -= dt;
  if (_cdTime > 0) return;
  _cdTime = skillConfig->cd;
  // Capped at parameter2: with 4 charges, a gain of 2 and a limit of 5, the store ends at 5.
  _prepareTriggerCount = std::min(_prepareTriggerCount + skillConfig->parameter1, skillConfig->parameter2);
}

void StaffSkill::CdTime(float dt) {
  // A cd of zero means that the skill does not fire by the clock.
  if (skillConfig->cd == 0) return;
  _cdTime -= dt;
  if (_cdTime > 0) return;
  // After a failed roll a skill with a cd of 30 tries again in 2 seconds, not 30. On success
  // UseSkill has already set the full cooldown.
  if (!UseSkill() && skillConfig->cd > kRetryDelay) _cdTime = kRetryDelay;
}

bool StaffSkill::UseSkill() {
  if (TriggerType() == SkillTriggerType::TriggerAddUses) {
    if (_prepareTriggerCount <= 0) return false;
    --_prepareTriggerCount;
    return true;
  }
  if (_cdTime > 0) return false;
  // Here parameter1 is a chance, whereas for charged skills it is the number of charges regained.
  // No clock is started, so this success does not make IsUse true.
  if (TriggerType() == SkillTriggerType::TriggerOnce)
    return skillConfig->parameter1 > 0 && Roll(skillConfig->parameter1);
  if (!IsProp()) return false;

  _cdTime = skillConfig->cd;
  _time = skillConfig->time;
  _isShowSkillName = skillConfig->talk > 0;
  return true;
}

void StaffSkill::UseBattleSkill() {
  // The flag has no timer: it stands until the next call decides anew or Init clears it.
  _isUseBattleSkill = UseType() != SkillUseType::Business && (TriggerType() == SkillTriggerType::Permanent ||
                                                              (TriggerType() == SkillTriggerType::Trigger && IsProp()));
}

bool StaffSkill::IsProp() const { return Roll(skillConfig->prop); }

bool StaffSkill::IsMaxPrepareTrigger() const { return _prepareTriggerCount >= skillConfig->parameter2; }

// --- Attributes ---

float StaffSkill::GetAttrBeanVal(IndivAttributeType attrId) const {
  float sum = 0;
  for (const IndivAttribute& attribute : _indivAttributes) {
    if (attribute.AttributeType() == attrId) sum += IsShortened(attrId) ? -attribute.Value() : attribute.Value();
  }
  return sum;
}

bool StaffSkill::IsAttrId(IndivAttributeType attrId) const {
  return _indivAttributes.Any([=](const IndivAttribute& attribute) { return attribute.AttributeType() == attrId; });
}

// --- The row ---

std::string StaffSkill::Name() const { return Korvel::LocalizationManager::GetString(skillConfig->name); }

// Numbered from 1, so a row with 0 matches no kind and runs no clock.
StaffSkill::SkillTriggerType StaffSkill::TriggerType() const {
  return static_cast<SkillTriggerType>(skillConfig->trigger_type);
}

StaffSkill::SkillUseType StaffSkill::UseType() const { return static_cast<SkillUseType>(skillConfig->skill_type); }

StaffSkill::SkillEnterType StaffSkill::EnterType() const {
  return static_cast<SkillEnterType>(skillConfig->enter_type);
}

StaffSkill::TriggerPos StaffSkill::TriggerSkillPos() const { return static_cast<TriggerPos>(skillConfig->trigger_pos); }

StaffSkill::TriggerCondition StaffSkill::TriggerConditionType() const {
  return static_cast<TriggerCondition>(skillConfig->trigger_condition);
}
