/*
 * Turns the state of a staff member's skills into what the player sees and whom they affect:
 * effects, after-images, clones, drawn colleagues and bubbles. CheckSkill is the per-frame entry;
 * it runs UpdataSkill, which updates each skill and then shows or hides it by IsUse. Both
 * ShowSkill and HideSkill therefore repeat every frame, and their steps must do no harm when
 * nothing has changed. Clones run no skills of their own here.
 */
#include "data/config/rows/StaffRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/WorldFigure.h"
#include "engine/core/Time.h"
#include "framework/assets/Assets.h"
#include "framework/render/SkeletonAfterImage.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "game/roles/staff/StaffSkill.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/StaffHudItems.h"

using engine::Ref;
using engine::Shared;
using SkillScope = StaffSkill::SkillScope;
using SkillType = StaffSkill::SkillType;

namespace {

// Rows without an effect may hold a single mark in its place.
bool HasEffect(const StaffSkill& skill) { return skill.SkillConfig()->effect.size() >= 2; }

bool DrawsTargets(const StaffSkill& skill) {
  return skill.Scope() == SkillScope::SameFloorJobRandomCount ||
         skill.Scope() == SkillScope::SameFloorSelfAndJobRandomCount;
}

}  // namespace

void Staff::CheckSkill() {
  const float dt = engine::Time::DeltaTime();
  // Counted down before the skills run, so a call that ends in this frame makes room for a new one
  // at once.
  _talkTime -= dt;
  UpdataSkill();
  UpdateAiSpeed(dt);
}

void Staff::UpdataSkill() {
  if (StaffType == EnumStaffType::Clone) return;
  const StaffData::Skills skills = staffData->GetStaffSkills(SkillType::None);
  // A skill of any other kind takes the use-skill bubble away, so what the skills before the last such did to it would
  // be undone within the frame. Only those from there on touch it, which spares a bubble made and dropped every frame.
  size_t firstForBubble = 0;
  // For the kinds AddCustomer, Burst this gives 1: the first skill leaves the bubble alone and the
  // second removes it.
  for (size_t i = 0; i < skills.size(); ++i) {
    if (skills[i]->Type() != SkillType::AddCustomer) firstForBubble = i;
  }
  for (size_t i = 0; i < skills.size(); ++i) {
    StaffSkill& skill = *skills[i];
    // Must come before IsUse, so that a skill that fires or runs out now is shown or hidden in the
    // same frame.
    skill.Update();
    if (skill.IsUse()) {
      ShowSkill(skill);
    } else {
      HideSkill(skill);
    }
    if (i >= firstForBubble) RefreshUseSkillHud(skills[i]);
  }
}

void Staff::ShowSkill(StaffSkill& skill) {
  const Korvel::StaffSkillConfig& row = *skill.SkillConfig();
  if (HasEffect(skill)) OnAddSkillEffDic(row.effect);
  // The mark is cleared even if SkillTalk turns the call down because an earlier one is still
  // running. Such a call is dropped, not queued.
  if (skill.IsShowSkillName()) {
    SkillTalk(row.talk, row.icon, skill.Name(), Korvel::LocalizationManager::GetString(row.desc));
    skill.SetShowSkillName();
  }
  if (skill.Type() == SkillType::Burst) OnAddActorSnap();
  // Without the test for an empty list, clones would be requested in every frame of use.
  if (skill.Type() == SkillType::Clone && _phantomList.empty()) {
    RoleManager::Instance().OnAddPhantomList(_phantomList, row.parameter1, *this);
  }
  OnAddSkillScopeStaffId(skill);
}

void Staff::HideSkill(StaffSkill& skill) {
  if (HasEffect(skill)) OnRemoveSkillEffDic(skill.SkillConfig()->effect);
  if (skill.Type() == SkillType::Burst) OnRemoveActorSnap();
  if (skill.Type() == SkillType::Clone) RoleManager::Instance().OnRemovePhantomList(_phantomList);
  // Forgets the drawn colleagues, so the next use draws a new set.
  if (DrawsTargets(skill)) skill.PropStaffIds().clear();
}

// Clears the display but leaves the skills' clocks alone, so a skill still in use would show again
// at the next UpdataSkill.
void Staff::StopSkills() {
  IsUseSkill = false;
  RemoveUseSkillHud();
  if (StaffType == EnumStaffType::Clone) return;
  for (const Shared<StaffSkill>& skill : staffData->GetStaffSkills(SkillType::None)) HideSkill(*skill);
}

void Staff::OnAddSkillScopeStaffId(StaffSkill& skill) {
  // The draw holds for as long as the skill is in use; a fresh one each frame would keep moving
  // the bonus between colleagues.
  if (!DrawsTargets(skill) || !skill.PropStaffIds().empty()) return;
  // The staff member itself goes in first, ahead of the drawn ones.
  if (skill.Scope() == SkillScope::SameFloorSelfAndJobRandomCount) skill.PropStaffIds().push_back(staffData->Id());
  StaffSkillMgr::OnAddSkillJobToScopeStaffIds(skill, WorkFloor());
}

void Staff::OnAddSkillEffDic(const std::string& effName) {
  // A reference into the dictionary, so the assignment below stores the new node under its name.
  // While it is held, further calls add no second effect.
  Ref<engine::Node>& effect = skillEffDictionary[effName];
  if (!effect) effect = Assets::Instantiate(effName, GetNode());
}

void Staff::OnRemoveSkillEffDic(const std::string& effName) {
  if (const Ref<engine::Node> effect = skillEffDictionary.Get(effName)) Assets::Destroy(effect);
  skillEffDictionary.Remove(effName);
}

void Staff::OnAddActorSnap() {
  if (_actorSnap) return;
  _actorSnap = GetNode().GetOrAddComponent<SkeletonAfterImage>();
  _actorSnap->bakeMesh = skeletonAnim.As<engine::WorldFigure>();
  _actorSnap->enableAfterImage = true;
}

// Only switches the component off and forgets it; GetOrAddComponent picks the same one up at the
// next burst.
void Staff::OnRemoveActorSnap() {
  if (_actorSnap) std::exchange(_actorSnap, nullptr)->enableAfterImage = false;
}

void Staff::SkillTalk(float talkTime, const std::string& skillIcon, const std::string& talkStr,
                      const std::string& about) {
  if (_talkTime > 0) return;
  // Set before the test for empty text, so a call without text shows nothing yet still holds back
  // others for talkTime seconds.
  _talkTime = talkTime;
  if (talkStr.empty()) return;
  _staffSkillHudItem = HudManager::Instance().AddHud<StaffSkillHudItem>(chatHudHolder);
  _staffSkillHudItem->SetContent(talkStr, skillIcon, talkTime);
  if (!about.empty() && staffData) _staffSkillHudItem->SetAbout(staffData->Name(), about);
}

void Staff::RefreshUseSkillHud(const Shared<StaffSkill>& skill) {
  if (skill->Type() != SkillType::AddCustomer) return RemoveUseSkillHud();
  // A new bubble, or one that shows another skill, goes on to OnRefreshUI; one that already shows
  // this very skill returns early.
  if (!_staffUseSkillHud) {
    _staffUseSkillHud = HudManager::Instance().AddHud<StaffUseSkillHudItem>(chatHudHolder);
  } else if (_staffUseSkillHud->Skill() == skill) {
    // Not by the row: a level-up makes the same skills anew, and only the new ones recharge.
    return;
  }
  _staffUseSkillHud->OnRefreshUI(skill);
}

void Staff::RemoveUseSkillHud() { HudManager::RemoveAndClear(_staffUseSkillHud); }
