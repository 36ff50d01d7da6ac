/*
 * Holds toggles to their group's limits on how many may be on. A tap becomes a request to the
 * group, which decides and answers with OnSelect or OnUnSelect; that answer, not the tap, changes
 * the button's marks. A button without a group answers itself. CurrentToggle and PreToggle
 * remember the latest choices. Buttons join in Awake, and the group's own limits are applied in
 * Start.
 */
#include "framework/ui/controls/ToggleGroups.h"

#include "engine/ui/Label.h"

using Member = IUIGroup::Member;

void IUIGroup::Describe(engine::Type<IUIGroup>& type) {
  type.Base<Component>()
      .Field("OnValueChange", &IUIGroup::OnValueChange)
      .Action("SetToggleOnByIndex", &IUIGroup::SetToggleOnByIndex)
      .Action("SetToggleOnById", &IUIGroup::SetToggleOnById);
}

engine::List<Member> IUIGroup::Members() const {
  return items.Where([](const Member& toggle) { return static_cast<bool>(toggle); });
}

engine::List<Member> IUIGroup::GetAllChecked() const {
  return Members().Where([](const Member& toggle) { return toggle->IsOn(); });
}

Member IUIGroup::GetToggleById(int id) const {
  return Members().Find([id](const Member& toggle) { return toggle->Id() == id; });
}

void IUIGroup::AddToggle(Member toggle) {
  if (items.Contains(toggle)) return;
  // The newcomer is not counted yet: with a limit of 3 and 3 on, it is switched off.
  if (IsMax()) toggle->OnUnSelect();
  items.push_back(toggle);
}

void IUIGroup::RemoveToggle(Member toggle) {
  if (!items.Remove(toggle)) return;
  if (PreToggle == toggle) PreToggle = nullptr;
  if (CurrentToggle == toggle) CurrentToggle = nullptr;
}

void IUIGroup::SetCurrent(Member toggle, bool UnCheckPreToggle) {
  // Unselecting must come first: a toggle that is already the current one goes off and on again,
  // and ends on.
  if (UnCheckPreToggle && CurrentToggle) CurrentToggle->OnUnSelect();
  PreToggle = std::exchange(CurrentToggle, toggle);
  toggle->OnSelect();
}

void IUIGroup::Choose(Member toggle, bool replacesCurrent) {
  if (!toggle) return;
  SetCurrent(toggle, replacesCurrent);
  OnValueChange.Invoke(CurrentToggle);
}

void IUIGroup::ToggleAll(bool isForce) {
  for (int i = 0; i < items.Count(); ++i) {
    // Goes by place in the list: with checkMax 2 and five toggles, the first two go on and the
    // rest off.
    if (items[i]) isForce || i < checkMax ? items[i]->OnSelect() : items[i]->OnUnSelect();
  }
}

void IUIGroup::UncheckAll() {
  for (const Member& toggle : Members()) toggle->OnUnSelect();
  CurrentToggle = PreToggle = nullptr;
}

void IUIGroup::UpdateToggleState() {
  for (const Member& toggle : Members()) toggle->IsOn() ? SetToggleOn(toggle) : toggle->OnUnSelect();
}

void UIToggleGroup::OnInit() {
  checkMax = 1;
  if (Members().empty()) return;
  const Member first = (GetToggleOnCount() > 0 ? GetAllChecked() : Members()).front();
  for (const Member& toggle : Members()) {
    // SetCurrent unselects just CurrentToggle, which may not be set yet, so the others are
    // switched off here. With B and C on among A, B and C, B stays.
    if (toggle != first) toggle->OnUnSelect();
  }
  SetCurrent(first, true);
}

// With isRadio the other three fields are ignored: least and most are 1, and a new choice replaces
// the old.
void UICheckBoxGroup::Describe(engine::Type<UICheckBoxGroup>& type) {
  type.Base<IUIGroup>()
      .Field("isRadio", &UICheckBoxGroup::isRadio)
      .Field("checkMin", &UICheckBoxGroup::m_checkMin)
      .Field("checkMax", &UICheckBoxGroup::m_checkMax)
      .Field("canOverWrite", &UICheckBoxGroup::canOverWrite);
}

void UICheckBoxGroup::OnInit() {
  checkMax = CheckMax();
  InitToggles();
}

void UICheckBoxGroup::InitToggles() {
  // The flags must be settled first, as the next call shows whatever they say.
  UpdateValidCheckCount();
  UpdateToggleState();
}

void UICheckBoxGroup::UpdateValidCheckCount() {
  int onCount = 0;
  // The first ones on are kept: with a most of 2 and A, B and D on, D is cleared.
  for (const Member& toggle : GetAllChecked()) toggle->SetIsOn(++onCount <= CheckMax());
  for (const Member& toggle : Members()) {
    if (GetToggleOnCount() < CheckMin()) toggle->SetIsOn(true);
  }
}

// The members that are on already count towards the maximum, so none of them may be refused or replaced here.
void UICheckBoxGroup::UpdateToggleState() {
  for (const Member& toggle : Members()) toggle->IsOn() ? Choose(toggle, false) : toggle->OnUnSelect();
}

void UICheckBoxGroup::SetToggleOn(Member toggle) {
  // With a most of 2, A and B on and B current, choosing C turns B off and leaves A on, if
  // overwriting is allowed.
  if (!IsMax() || CanOverWrite()) Choose(toggle, IsMax());
}

void UICheckBoxGroup::SetToggleOff(Member toggle) {
  // At the least the request is dropped, so tapping the lit toggle of a radio group changes
  // nothing.
  if (toggle && GetToggleOnCount() > CheckMin()) toggle->OnUnSelect();
}

void UICheckBoxGroup::NotifyToggleOn(Member toggle) {
  if (!toggle) return;
  for (const Member& other : Members()) {
    if (other != toggle) other->OnUnSelect();
  }
  toggle->OnSelect();
}

void UIToggleButton::Describe(engine::Type<UIToggleButton>& type) {
  type.Base<Component>()
      .Field("id", &UIToggleButton::id)
      .Field("isOn", &UIToggleButton::isOn)
      .Field("owner", &UIToggleButton::owner)
      .Field("SelectType", &UIToggleButton::SelectType)
      .Field("checkMark", &UIToggleButton::checkMark)
      .Field("unCheckMark", &UIToggleButton::unCheckMark)
      .Field("panel", &UIToggleButton::panel)
      .Field("graphic", &UIToggleButton::graphic)
      .Field("normalColor", &UIToggleButton::normalColor)
      .Field("selectColor", &UIToggleButton::selectColor)
      .Field("lable", &UIToggleButton::Lable)
      .Field("onValueChanged", &UIToggleButton::onValueChanged)
      .Field("SelectAble", &UIToggleButton::SelectAble)
      .Action("Toggle", &UIToggleButton::Toggle);
}

void UIToggleButton::Awake() {
  if (owner) owner->AddToggle(this);
}

void UIToggleButton::DoPointer(PointerTrigger trigger, const engine::PointerEvent& event) {
  if (SelectAble && event.pointerId <= 0 && trigger == SelectType) Click();
}

void UIToggleButton::ShowState(bool on) {
  // Set before the event, which is raised even when the state stays the same.
  isOn = on;
  if (panel) panel->SetActive(on);
  if (checkMark) checkMark->SetActive(on);
  if (unCheckMark) unCheckMark->SetActive(!on);
  if (graphic) graphic->SetColor(on ? selectColor : normalColor);
  onValueChanged.Invoke(isOn);
}
