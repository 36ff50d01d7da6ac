#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "game/restaurant/attributes/IndivAttribute.h"

namespace Korvel {
struct StaffSkillConfig;
}

// One skill of a staff member, with its clocks, charges and chance rolls. Held as `engine::Shared<StaffSkill>`.
class StaffSkill {
 public:
  using Row = engine::Ptr<const Korvel::StaffSkillConfig>;

  // Tables hold the numbers of all these enumerations.
  enum class SkillType {
    None,
    AddAttribute,
    InvestDispatch,
    RemoteCheckout,
    InstantPrep,
    CommissionTimeReduction,
    OpponentMistakeChanceIncrease,
    VersusCustomerScoreIncrease,
    VersusStaffAbilityRaise,
    Clone,
    RemoteOrder,
    Burst,
    AddCustomer,
    AddPoints,
  };
  enum class SkillScope {
    None,
    Self,
    SameFloor,
    SameFloorSameJob,
    SameJob,
    Customer,
    AllStaff,
    InTeam,
    OwnSideCondition,
    SameFloorJobRandomCount,
    SameFloorSelfAndJobRandomCount,
    SameFloorConditionOnce,
    SameServiceRegion,
  };
  enum class SkillTriggerType {
    Permanent = 1,
    Trigger,         // fires by chance, lasts a while and cools down
    TriggerOnce,     // rolls whenever it is asked for
    TriggerAddUses,  // holds charges, which come back over time
    ConditionTrigger,
    TeamOthersConditionTrigger,
    TeamConditionTrigger,
  };
  enum class SkillUseType { Business = 1, Battle };
  enum class SkillEnterType { NoNeedOnField = 1, NeedOnField };
  enum class TriggerPos { None, BattleStart, OnEnter, AtPosition };
  enum class TriggerCondition {
    None,
    TeamJobCount,
    TeamTalentCount,
    TeamPersonalityCount,
    TeamGenderCount,
    TeamAgeCount,
  };
  enum class BattleScoreType { None, Cookery, Efficiency, Experience };
  enum class BattleTeamDeployType { None, Faction, Job, Staff };

  explicit StaffSkill(Row cfg) { Init(cfg); }
  // Makes this a fresh skill of the row. One with charges starts full.
  void Init(Row cfg);

  // --- Clocks and rolls ---
  void Update();
  void CheckSkillState(float dt);
  // Cools down, and then tries to fire.
  void CdTime(float dt);
  // Spends a charge or makes a roll; true when the skill fires.
  bool UseSkill();
  void UseBattleSkill();
  // Rolls anew on every call.
  bool IsProp() const;
  bool IsUse() const { return _time > 0 || _isUseBattleSkill; }
  bool IsUseBattleSkill() const { return _isUseBattleSkill; }
  float EndTime() const { return _time; }
  float CDTime() const { return _cdTime; }
  int PrepareTriggerCount() const { return _prepareTriggerCount; }
  void SetPrepareTriggerCount(int charges) { _prepareTriggerCount = charges; }
  bool IsMaxPrepareTrigger() const;
  // Whether the skill has fired and is yet to be called out; the setter marks that as done.
  bool IsShowSkillName() const { return _isShowSkillName; }
  void SetShowSkillName() { _isShowSkillName = false; }

  // --- Attributes ---
  // The sum of its attributes of a type. Times of cleaning, checkout and washing count negative: skills shorten them.
  float GetAttrBeanVal(IndivAttributeType attrId) const;
  bool IsAttrId(IndivAttributeType attrId) const;
  const engine::List<IndivAttribute>& IndivAttributes() const { return _indivAttributes; }
  // The staff that a skill with drawn targets affects while it is in use.
  engine::List<int>& PropStaffIds() { return _propStaffIds; }
  const engine::List<int>& PropStaffIds() const { return _propStaffIds; }

  // --- The row ---
  Row SkillConfig() const { return skillConfig; }
  std::string Name() const;
  SkillType Type() const { return type; }
  SkillScope Scope() const { return _scope; }
  SkillTriggerType TriggerType() const;
  SkillUseType UseType() const;
  SkillEnterType EnterType() const;
  TriggerPos TriggerSkillPos() const;
  TriggerCondition TriggerConditionType() const;

  bool IsUnlock = true;

 private:
  void Recharge(float dt);

  Row skillConfig;
  SkillType type = SkillType::None;
  SkillScope _scope = SkillScope::None;
  engine::List<IndivAttribute> _indivAttributes;
  int _prepareTriggerCount = 0;
  float _cdTime = 0;
  float _time = 0;
  bool _isShowSkillName = false;
  bool _isUseBattleSkill = false;
  engine::List<int> _propStaffIds;
};
