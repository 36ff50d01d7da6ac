/*
 * Runs three staff bubbles: one passes an item and its amount to a grid cell, one announces a
 * skill and may time itself out, and one is a button that spends a skill's charges. The button
 * keeps no count of its own but reads the charges and cooldown from the shared StaffSkill on every
 * update. A tap and the automatic timer both end in OnUseSkill, so the same checks guard both.
 */
#include "ui/hud/StaffHudItems.h"

#include "data/config/rows/StaffRows.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/roles/staff/StaffSkill.h"
#include "ui/items/ItemGridCell.h"

// --- The bill ---

void StaffBillHudItem::Describe(engine::Type<StaffBillHudItem>& type) {
  type.Base<BaseHudItem>().Required("itemGridCell", &StaffBillHudItem::itemGridCell);
}

void StaffBillHudItem::OnUpdate(int itemId, int amount) { itemGridCell->UpdateData(itemId, amount); }

// --- The call ---

namespace {

// "Otto's skill" under the skill's name, and what a tap tells: whose it is, its name and what it does.
constexpr int kOwnerText = 430190, kAboutText = 430191;

}  // namespace

// ownerText is bound with Field, not Required, and may be null; SetAbout checks it before use,
// while the other two are used unchecked.
void StaffSkillHudItem::Describe(engine::Type<StaffSkillHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("contentText", &StaffSkillHudItem::contentText)
      .Required("skillIcon", &StaffSkillHudItem::skillIcon)
      .Field("ownerText", &StaffSkillHudItem::ownerText)
      .Action("OnTap", &StaffSkillHudItem::OnTap);
}

// Clears the owner and description of the previous skill, so SetAbout has to be called after this,
// not before. Zero or negative seconds turn the countdown off.
void StaffSkillHudItem::SetContent(const std::string& text, const std::string& icon, float seconds) {
  duration = seconds;
  autoRemoveByTime = seconds > 0;
  contentText->SetText(text);
  EngineEx::SetSprite(skillIcon, icon);
  name_ = text;
  SetAbout({}, {});
}

// Both strings are stored before the label check, so a tap can still tell them on a bubble without
// an owner label.
void StaffSkillHudItem::SetAbout(const std::string& whose, const std::string& about) {
  whose_ = whose;
  about_ = about;
  if (!ownerText) return;
  ownerText->GetNode().SetActive(!whose.empty());
  if (!whose.empty()) ownerText->SetText(engine::Format(engine::Texts::Get(kOwnerText), whose));
}

void StaffSkillHudItem::OnTap() {
  if (about_.empty()) return;
  Toast::Show(engine::Format(engine::Texts::Get(kAboutText), whose_, name_, about_));
}

// Counts down by frame time: with 2 seconds and frames of 0.5, the fourth update removes the
// bubble.
void StaffSkillHudItem::OnUpdate() {
  BaseHudItem::OnUpdate();
  if (!autoRemoveByTime) return;
  duration -= engine::Time::DeltaTime();
  if (duration <= 0) RemoveSelf();
}

// --- The button ---

void StaffUseSkillHudItem::Describe(engine::Type<StaffUseSkillHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("iconImage", &StaffUseSkillHudItem::iconImage)
      .Required("numText", &StaffUseSkillHudItem::numText)
      .Required("slider", &StaffUseSkillHudItem::slider)
      .Action("OnUseSkill", &StaffUseSkillHudItem::OnUseSkill);
}

// The skill must not be null, as its row is read at once. The slider's maximum is the row's cd,
// the scale on which OnUpdate later sets CDTime.
void StaffUseSkillHudItem::OnRefreshUI(engine::Shared<StaffSkill> skill) {
  _skill = std::move(skill);
  const Korvel::StaffSkillConfig& row = *_skill->SkillConfig();
  slider->SetMaxValue(row.cd);
  EngineEx::SetSprite(iconImage, row.icon);
  ShowCharges();
  _useTime = row.use_auto;
}

// Does nothing beyond the base update until a skill is set. The slider comes last so that it shows
// the cooldown after any automatic use, and it stays at 0 while the charges are full.
void StaffUseSkillHudItem::OnUpdate() {
  BaseHudItem::OnUpdate();
  if (!_skill) return;
  ShowCharges();
  CheckAutoUse();
  slider->SetValue(_skill->IsMaxPrepareTrigger() ? 0 : _skill->CDTime());
}

void StaffUseSkillHudItem::ShowCharges() { numText->SetText(std::to_string(_skill->PrepareTriggerCount())); }

// An interval of 0 turns automatic use off. The timer stands still without a charge and resumes
// where it stopped: with 5 seconds set and 2 gone, 3 remain when a charge returns. It restarts in
// full even if UseSkill then refuses.
void StaffUseSkillHudItem::CheckAutoUse() {
  const int interval = _skill->SkillConfig()->use_auto;
  if (interval == 0 || _skill->PrepareTriggerCount() <= 0) return;
  _useTime -= engine::Time::DeltaTime();
  if (_useTime > 0) return;
  _useTime = interval;
  OnUseSkill();
}

// UseSkill comes last in the condition because it acts: it runs only with a charge in hand, and a
// refusal sends nothing. A parameter3 of 2 sends the event twice, and 0 sends none.
void StaffUseSkillHudItem::OnUseSkill() {
  if (!_skill || _skill->PrepareTriggerCount() <= 0 || !_skill->UseSkill()) return;
  ShowCharges();
  for (int i = 0; i < _skill->SkillConfig()->parameter3; ++i) game::event().Send(MsgType::CreateCustomerGroup);
}
