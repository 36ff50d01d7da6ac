#pragma once

#include "data/save/SavedTypes.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/staff/StaffData.h"

// The rules of staff skills: who has which, and what they add in the restaurant and in a cooking battle.
class StaffSkillMgr : public Korvel::Singleton<StaffSkillMgr> {
 public:
  using Skills = StaffData::Skills;

  // --- Who has which ---
  // Null, with an error in the log, for an id without a row.
  static engine::Shared<StaffSkill> CreateSkill(int skillId);
  static Skills CreateSkills(const IntList& skillIds);
  // The attribute skills that the level has unlocked.
  static IntList GetSkillIds(const Korvel::StaffConfig& row, int level);
  static int GetSpecialSkillId(const Korvel::StaffConfig& row, int level);
  // Of the last leading threshold that the level reaches; -1 for none.
  static int GetSkillLevelIndex(const IntList& thresholds, int level);
  // For showing: also the attribute skills that are still locked.
  static Skills GetSkillList(int staffId, int level);
  static Skills GetStaffStarSkillList(int staffId, int star);

  // --- In the restaurant ---
  float GetStaffManageSkillVal(engine::Ptr<const StaffData> record, IndivAttributeType type, int staffId,
                               FoodStyleType style, bool isShowProp) const;
  // What the skills that need nobody on duty add. `id` is a record's id, or a row's.
  static float GetManageSkillCompAttribute(StaffSkill::SkillUseType useType, IndivAttributeType type, int id);
  // Draws the colleagues that the skill acts on.
  static void OnAddSkillJobToScopeStaffIds(StaffSkill& skill, FloorType floor);

  // --- In a battle ---
  void OnStartBattleSkill(const IntList& teamIds);
  static void OnStaffEntranceUseSkill(const StaffData& staff);
  float GetBattleSkillVal(const StaffData& staff, IndivAttributeType type) const;
  static int GetStaffBattleScore(const IntList& teamIds, int staffId, StaffSkill::BattleScoreType scoreType);

 private:
  bool MeetsTeamCondition(const StaffSkill& skill, StaffSkill::SkillUseType useType) const;

  IntList _battleStaffIds;
};
