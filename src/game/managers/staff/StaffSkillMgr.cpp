/*
 * Creates skills from their rows and works out what they add to an attribute or to a battle score.
 * In the restaurant, `GetStaffManageSkillVal` joins the off-duty skills of the whole roster with
 * those of the staff at work, each weighed by `ScopeValue`. In a battle, `OnStartBattleSkill` has
 * to come first: it keeps the team's ids, over which `MeetsTeamCondition` counts, and rolls the
 * opening skills. `GetBattleSkillVal` then uses the skills that came up, while
 * `GetStaffBattleScore` works from the ids it is given.
 */
#include "game/managers/staff/StaffSkillMgr.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/core/Log.h"
#include "framework/util/UtilTool.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/TalentTerms.h"
#include "game/restaurant/facilities/FacilityEnums.h"

namespace {

using Scope = StaffSkill::SkillScope;
using Trigger = StaffSkill::SkillTriggerType;
using Use = StaffSkill::SkillUseType;
using Staffs = StaffManager::Staffs;

StaffManager& Roster() { return StaffManager::Instance(); }

// Members without a record are left out.
Staffs TeamOf(const IntList& recordIds) {
  Staffs team;
  for (const int id : recordIds) {
    if (const auto member = Roster().GetStaffData(id)) team.push_back(member);
  }
  return team;
}

// Without a post: region 0, on the first floor.
int RegionOf(const StaffData& staff) { return staff.WorkCfg() ? staff.WorkCfg()->region[0] : 0; }

FloorType FloorOf(const StaffData& staff) {
  const bool isUpstairs = RegionOf(staff) == static_cast<int>(RestaurantRegion::SecondFloor);
  return isUpstairs ? FloorType::SecondFloor : FloorType::FirstFloor;
}

bool ShareServiceRegion(const StaffData& a, const StaffData& b) {
  // Both need a post; somebody without one shares no region with anybody.
  return a.WorkCfg() && b.WorkCfg() &&
         a.WorkCfg()->service_region.Any([&](int region) { return b.WorkCfg()->service_region.Contains(region); });
}

bool WorksOffDuty(const StaffSkill& skill) { return skill.EnterType() == StaffSkill::SkillEnterType::NoNeedOnField; }

bool Suits(const StaffSkill& skill, const StaffData& staff) {
  // An empty list sets no condition. Job, talent and character must all be allowed.
  const auto allows = [](const IntList& wanted, int value) { return wanted.empty() || wanted.Contains(value); };
  const Korvel::StaffSkillConfig& asks = *skill.SkillConfig();
  const Korvel::StaffConfig& row = *staff.StaffConfig();
  return allows(asks.trigger_job, row.job) && allows(asks.trigger_talent, row.talent) &&
         allows(asks.trigger_character, row.character);
}

int ConditionKey(const StaffSkill& skill, const Korvel::StaffConfig& row) {
  using enum StaffSkill::TriggerCondition;
  switch (skill.TriggerConditionType()) {
    case TeamJobCount: return row.job;
    case TeamTalentCount: return row.talent;
    case TeamPersonalityCount: return row.character;
    case TeamGenderCount: return row.sex;
    case TeamAgeCount: return row.age;
    // Other conditions give everybody the key 0, which is why `CountWithKey` refuses that key: it
    // would count the whole team.
    default: return 0;
  }
}

int CountWithKey(const StaffSkill& skill, const Staffs& team, int key) {
  if (key == 0) return 0;
  return team.Where([&](const auto& member) { return ConditionKey(skill, *member->StaffConfig()) == key; }).Count();
}

// How many times over the staff of a floor meet the skill's team condition.
int FloorCount(const StaffSkill& skill, FloorType floor) {
  const IntList& needs = skill.SkillConfig()->trigger_team;
  // Pairs of a key and the number needed. The scarcest pair decides: needs of {3, 2, 5, 1} with
  // five staff of key 3 and one of key 5 give min(5 / 2, 1 / 1) = 1.
  if (needs.Count() < 2) return 0;
  const Staffs team =
      Roster().GetAllStaffOfWork().Where([floor](const auto& staff) { return FloorOf(*staff) == floor; });
  int times = 99;
  for (int i = 0; i + 1 < needs.Count(); i += 2) {
    // A need of 0 makes the result 0 instead of dividing by it.
    times = std::min(times, needs[i + 1] == 0 ? 0 : CountWithKey(skill, team, needs[i]) / needs[i + 1]);
  }
  return times;
}

// What `holder`'s skill adds to an attribute of `staff`.
float ScopeValue(const StaffData& holder, const StaffSkill& skill, const StaffData& staff, IndivAttributeType type,
                 FoodStyleType style) {
  if (!skill.IsAttrId(type)) return 0;
  const Korvel::StaffSkillConfig& row = *skill.SkillConfig();
  // Zero or less means any place or any dish. The region is that of the skill's holder, not that
  // of the staff member who receives the value.
  const bool fitsPlaceAndDish = (row.parameter1 <= 0 || row.parameter1 == RegionOf(holder)) &&
                                (row.parameter2 <= 0 || row.parameter2 == static_cast<int>(style));
  const bool isFiring = skill.TriggerType() == Trigger::Trigger && skill.IsUse();
  const bool isActive =
      isFiring || skill.TriggerType() == Trigger::Permanent || skill.TriggerType() == Trigger::ConditionTrigger;
  const float value = fitsPlaceAndDish && isActive ? skill.GetAttrBeanVal(type) : 0;

  const bool sameFloor = FloorOf(holder) == FloorOf(staff);
  const bool sameJob = holder.JobType() == staff.JobType();
  switch (skill.Scope()) {
    // Compares addresses, so `holder` and `staff` must be the same object, not two equal records.
    // A `Self` skill counts here only while it is triggered; a permanent or conditional one adds
    // 0.
    case Scope::Self: return &holder == &staff && isFiring ? value : 0;
    case Scope::SameFloor: return sameFloor ? value : 0;
    case Scope::SameFloorSameJob: return sameFloor && sameJob ? value : 0;
    case Scope::SameJob: return sameJob ? value : 0;
    case Scope::AllStaff:
    case Scope::InTeam: return value;
    case Scope::SameFloorJobRandomCount:
    case Scope::SameFloorSelfAndJobRandomCount:
      // Takes the skill's amount directly and not `value`: for these scopes `parameter1` is the
      // number of places to fill, as `OnAddSkillJobToScopeStaffIds` uses it, and would fail the
      // test as a region. Being on the list is the only condition.
      return skill.PropStaffIds().Contains(staff.Id()) ? skill.GetAttrBeanVal(type) : 0;
    case Scope::SameFloorConditionOnce:
      // The value counts as many times as the holder's floor meets the condition: 0.1 with a floor
      // count of 2 adds 0.2.
      return sameFloor ? value * static_cast<float>(FloorCount(skill, FloorOf(holder))) : 0;
    case Scope::SameServiceRegion: return ShareServiceRegion(holder, staff) ? value : 0;
    default: return 0;
  }
}

void RollBattleSkills(const StaffData& staff, StaffSkill::TriggerPos when) {
  for (const auto& skill : staff.StaffSkills()) {
    if (skill->TriggerSkillPos() == when) skill->UseBattleSkill();
  }
}

// Whether the team has somebody for each entry of the composition that the skill asks for.
bool HasComposition(const StaffSkill& skill, const Staffs& team) {
  using enum StaffSkill::BattleTeamDeployType;
  // A copy, because the entries are struck off as members match. With {4, 7} by job, a team with
  // the jobs 4, 7 and 9 strikes off both and passes; a team with only 4 leaves 7 and fails.
  IntList wanted = skill.SkillConfig()->trigger_team_type_condition;
  // Without this, an empty list would count as met by every team.
  if (wanted.empty()) return false;
  const auto by = static_cast<StaffSkill::BattleTeamDeployType>(skill.SkillConfig()->trigger_team_type);
  for (const auto& member : team) {
    if (by == Faction) wanted.Remove(member->StaffConfig()->character);
    if (by == Job) wanted.Remove(member->StaffConfig()->job);
    if (by == Staff) wanted.Remove(member->Id());
  }
  return wanted.empty();
}

// The battle skills, of `staff` and of its team, whose conditions hold for it.
engine::List<const StaffSkill*> SkillsActingOn(const StaffManager::StaffPtr& staff, const Staffs& team) {
  engine::List<const StaffSkill*> acting;
  // The members that a composition is checked against. `TeamOthersConditionTrigger` asks for the
  // others only, so the holder is taken out before the check.
  Staffs present = team;
  for (const auto& skill : staff->StaffSkills()) {
    if (skill->Scope() != Scope::Self) continue;
    const Trigger trigger = skill->TriggerType();
    if (trigger == Trigger::TeamOthersConditionTrigger) present.Remove(staff);
    // The comparison relies on the order of the enum: `TeamOthersConditionTrigger` and the values
    // after it are the triggers that depend on the team's composition.
    if (trigger == Trigger::Permanent || (trigger == Trigger::ConditionTrigger && Suits(*skill, *staff)) ||
        (trigger >= Trigger::TeamOthersConditionTrigger && HasComposition(*skill, present))) {
      acting.push_back(skill.get());
    }
  }
  for (const auto& member : team) {
    // Filled again for each member, so that the one taken out for the last member's skill is back.
    present = team;
    for (const auto& skill : member->StaffSkills()) {
      if (skill->Scope() == Scope::Self) continue;
      const Trigger trigger = skill->TriggerType();
      if (trigger == Trigger::TeamOthersConditionTrigger) present.Remove(member);
      const bool holds = trigger == Trigger::Permanent || trigger >= Trigger::TeamOthersConditionTrigger ||
                         (trigger == Trigger::ConditionTrigger && Suits(*skill, *staff)) ||
                         (trigger == Trigger::Trigger && skill->IsUse());
      if (!holds || skill->Scope() != Scope::InTeam) continue;
      // A team type of 0 asks for no composition. Any other type must be met here even by a
      // permanent skill.
      if (skill->SkillConfig()->trigger_team_type == 0 || HasComposition(*skill, present))
        acting.push_back(skill.get());
    }
  }
  return acting;
}

}  // namespace

// --- Who has which ---

StaffSkillMgr::Skills StaffSkillMgr::CreateSkills(const IntList& skillIds) {
  Skills skills;
  for (const int id : skillIds) {
    // Ids without a row are logged and left out, so the result can be shorter than `skillIds` and
    // its positions need not match.
    if (const auto skill = CreateSkill(id)) skills.push_back(skill);
  }
  return skills;
}

engine::Shared<StaffSkill> StaffSkillMgr::CreateSkill(int skillId) {
  if (const auto row = GameDataHelp::Instance().GetStaffSkillConfigById(skillId))
    return engine::MakeShared<StaffSkill>(row);
  engine::Log::Error("StaffSkillConfig Is Null: {}", skillId);
  return nullptr;
}

IntList StaffSkillMgr::GetSkillIds(const Korvel::StaffConfig& row, int level) {
  IntList ids;
  for (int i = 0; i < row.atrskill.Count(); ++i) {
    // `skillup1` runs parallel to `atrskill` and must be at least as long.
    if (level >= row.skillup1[i]) ids.push_back(row.atrskill[i]);
  }
  return ids;
}

int StaffSkillMgr::GetSkillLevelIndex(const IntList& thresholds, int level) {
  // Stops at the first threshold above `level`, so they must be in ascending order. {10, 20, 30}
  // gives 1 at level 25 and -1 at level 5, as does an empty list at any level.
  int reached = 0;
  while (reached < thresholds.Count() && thresholds[reached] <= level) ++reached;
  return reached - 1;
}

int StaffSkillMgr::GetSpecialSkillId(const Korvel::StaffConfig& row, int level) {
  const int stage = GetSkillLevelIndex(row.skillup2, level);
  // The thresholds in `skillup2` index `skill`, so there must be a skill for each stage. 0 means
  // no special skill yet.
  return row.skill.empty() || stage < 0 ? 0 : row.skill[stage];
}

StaffSkillMgr::Skills StaffSkillMgr::GetSkillList(int staffId, int level) {
  const Korvel::StaffConfig& row = *GameDataHelp::Instance().GetStaffConfigById(staffId);
  Skills skills;
  for (int i = 0; i < row.atrskill.Count(); ++i) {
    const auto skill = CreateSkill(row.atrskill[i]);
    if (!skill) continue;
    // Skills above the level stay in the list, marked as locked, whereas `GetSkillIds` leaves them
    // out.
    skill->IsUnlock = level >= row.skillup1[i];
    skills.push_back(skill);
  }
  // Only the skill of the stage reached is added, and it stands in for those of earlier stages.
  if (const int special = GetSpecialSkillId(row, level)) skills.Append(CreateSkills({special}));
  return skills;
}

StaffSkillMgr::Skills StaffSkillMgr::GetStaffStarSkillList(int staffId, int star) {
  const auto row = GameDataHelp::Instance().GetStaffStarCfg(staffId, star);
  return row ? CreateSkills(row->skill) : Skills{};
}

// --- In the restaurant ---

bool StaffSkillMgr::MeetsTeamCondition(const StaffSkill& skill, Use useType) const {
  if (skill.TriggerConditionType() == StaffSkill::TriggerCondition::None) return true;
  // Whom to count depends on the skill: the whole roster if it works off duty, otherwise the team
  // of the last battle started or the staff at work.
  const Staffs team = WorksOffDuty(skill)      ? Roster().StaffList()
                      : useType == Use::Battle ? TeamOf(_battleStaffIds)
                                               : Roster().GetAllStaffOfWork();
  const IntList& needs = skill.SkillConfig()->trigger_team;
  for (int i = 0; i + 1 < needs.Count(); i += 2) {
    // Every pair has to be met: {3, 2, 5, 1} asks for two members with key 3 and one with key 5. A
    // key of 0 counts nobody and fails any need above 0.
    if (CountWithKey(skill, team, needs[i]) < needs[i + 1]) return false;
  }
  return true;
}

float StaffSkillMgr::GetManageSkillCompAttribute(Use useType, IndivAttributeType type, int id) {
  // `id` is tried as a record id first and taken for a row id if no record has it. Without a
  // record, no `Self` skill can match below, since no holder equals null.
  const auto record = Roster().GetStaffData(id);
  const int job = GameDataHelp::Instance().GetStaffConfigById(record ? record->StaffId() : id)->job;
  float sum = 0;
  for (const auto& holder : Roster().StaffList()) {
    for (const auto& skill : holder->StaffSkills()) {
      if (skill->UseType() != useType || !WorksOffDuty(*skill)) continue;
      const bool reaches = skill->Scope() == Scope::AllStaff || (skill->Scope() == Scope::Self && holder == record) ||
                           (skill->Scope() == Scope::SameJob && holder->StaffConfig()->job == job);
      if (reaches) sum += skill->GetAttrBeanVal(type);
    }
  }
  return sum;
}

float StaffSkillMgr::GetStaffManageSkillVal(engine::Ptr<const StaffData> record, IndivAttributeType type, int staffId,
                                            FoodStyleType style, bool isShowProp) const {
  const float offDuty = GetManageSkillCompAttribute(Use::Business, type, record ? record->Id() : staffId);
  // Skills on duty reach only somebody who has a post.
  if (!record || !record->IsWork()) return offDuty;

  float onDuty = 0;
  Roster().ForEachStaffOfWork([&](const StaffData& holder) {
    for (const auto& skill : holder.StaffSkills()) {
      // Off-duty skills are already in `offDuty`; letting them through here would count them
      // twice.
      if (WorksOffDuty(*skill) || skill->UseType() != Use::Business || !skill->IsAttrId(type)) continue;
      if (skill->TriggerType() == Trigger::Trigger && !isShowProp) continue;
      // Asked of the receiver, so one skill can reach some of the staff at work and pass over
      // others.
      if (skill->TriggerType() == Trigger::ConditionTrigger && !Suits(*skill, *record)) continue;
      if (MeetsTeamCondition(*skill, Use::Business)) onDuty += ScopeValue(holder, *skill, *record, type, style);
    }
  });
  return offDuty + onDuty;
}

void StaffSkillMgr::OnAddSkillJobToScopeStaffIds(StaffSkill& skill, FloorType floor) {
  const Korvel::StaffSkillConfig& row = *skill.SkillConfig();
  if (row.parameter1 == 0) return;
  for (const int job : row.trigger_job) {
    Staffs colleagues = Roster().GetWorkStaffList(static_cast<StaffJobType>(job));
    UtilTool::Sort(colleagues);
    // The places are counted anew for each job: two jobs with `parameter1` at 2 can add up to four
    // ids.
    int places = row.parameter1;
    for (const auto& colleague : colleagues) {
      // Somebody already listed takes no place, so calling this again adds further colleagues
      // while there are any. The order left by the sort decides who comes first.
      if (FloorOf(*colleague) != floor || skill.PropStaffIds().Contains(colleague->Id())) continue;
      if (places-- > 0) skill.PropStaffIds().push_back(colleague->Id());
    }
  }
}

// --- In a battle ---

void StaffSkillMgr::OnStartBattleSkill(const IntList& teamIds) {
  // Kept after the call, as later team conditions count over these ids until the next battle
  // starts.
  _battleStaffIds = teamIds;
  for (const auto& member : TeamOf(teamIds)) RollBattleSkills(*member, StaffSkill::TriggerPos::BattleStart);
}

void StaffSkillMgr::OnStaffEntranceUseSkill(const StaffData& staff) {
  RollBattleSkills(staff, StaffSkill::TriggerPos::OnEnter);
}

float StaffSkillMgr::GetBattleSkillVal(const StaffData& staff, IndivAttributeType type) const {
  float fromTeam = 0;
  for (const auto& member : TeamOf(GameData::MonopolyData()->StaffIds())) {
    for (const auto& skill : member->StaffSkills()) {
      if (skill->UseType() != Use::Battle || !skill->IsUseBattleSkill()) continue;
      // No dish is involved, so a skill whose `parameter2` names a style fails the dish check in
      // `ScopeValue`.
      if (MeetsTeamCondition(*skill, Use::Battle)) fromTeam += ScopeValue(*member, *skill, staff, type, {});
    }
  }
  const float value = StaffManager::GetStaffAttrVal(type, staff.StaffId(), staff.Level(), staff.Star(), &staff) +
                      GetManageSkillCompAttribute(Use::Battle, type, staff.Id()) + fromTeam;
  // The talent terms ask for other attributes by the battle's rules as well. Unlike
  // `GetAttrBeanVal`, nothing is multiplied by an ability or efficiency factor here.
  return WithTalentTerms(value, type, [&](IndivAttributeType other) { return GetBattleSkillVal(staff, other); });
}

int StaffSkillMgr::GetStaffBattleScore(const IntList& teamIds, int staffId, StaffSkill::BattleScoreType scoreType) {
  enum Effect { kPoints = 1, kShare, kSwitchesType };  // a score row's `percent`

  // Here `staffId` is a record id, and the record must exist. The call also changes it: the score
  // type is set anew each time, which clears a switch made by an earlier call.
  const auto staff = Roster().GetStaffData(staffId);
  staff->BattleScoreType = scoreType;
  engine::List<engine::Ptr<const Korvel::StaffBattleScoreConfig>> bonuses;
  for (const StaffSkill* skill : SkillsActingOn(staff, TeamOf(teamIds))) {
    if (skill->UseType() != Use::Battle || skill->Type() != StaffSkill::SkillType::AddPoints) continue;
    const auto row = Korvel::ConfigMgr::Get<Korvel::StaffBattleScoreConfig>(skill->SkillConfig()->battle_score_id);
    // Goes by the type asked for, even after a row has switched the staff member's type. If
    // several rows switch it, the last one wins.
    if (!row || !row->score_type.Contains(static_cast<int>(scoreType))) continue;
    if (row->percent == kSwitchesType) {
      staff->BattleScoreType = static_cast<StaffSkill::BattleScoreType>(row->replace_score_type);
    }
    bonuses.push_back(row);
  }

  // Read only after the loop, when the score type is final.
  const auto base = static_cast<float>(staff->GetStaffBattleBaseScore());
  float score = base;
  for (const auto bonus : bonuses) {
    if (bonus->percent == kPoints) score += static_cast<float>(bonus->attribute);
    // Shares are taken from `base` and not from the running score, so the order of the bonuses
    // doesn't matter. A base of 1000 with 50 points and a share of 2000 gives 1000 + 50 + 200 =
    // 1250. Rows that switch the type add nothing.
    if (bonus->percent == kShare) score += static_cast<float>(bonus->attribute) / 10000 * base;
  }
  return engine::ToInt(score);
}
