/*
 * Turns pointer events into presses, clicks and switches for widgets. Selectable tracks the
 * interactable and pressed flags and reports changes through OnStateChanged; Button and Toggle add
 * what a click does, and ignore it while not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
  type.Base<Widget>()
      .Field("interactable", &Selectable::interactable_)
      .Field("greysWhenDisabled", &Selectable::greysWhenDisabled)
      .Action("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnStateChanged(GetState());
}

void Selectable::SetPressed(bool pressed) {
  // The flag is tracked even while disabled, but without a report, as the state stays Disabled.
  // OnDisable clears it directly, also without one.
  if (std::exchange(pressed_, pressed) != pressed && interactable_) OnStateChanged(GetState());
}

std::optional<Rect> Selectable::TapArea() const {
  const Rect rect = GetRect().LocalRect();
  // Each side grows separately about the centre: 40 by 200 becomes 96 by 200.
  return Rect::FromCenter(rect.Center(), glm::max(rect.Size(), kMinTapSize));
}

void Selectable::Restyle(WidgetContext& context) const {
  if (!interactable_ && greysWhenDisabled) context.effect = DrawEffect::Grey;
}

void Button::Describe(Type<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("whenOn", &Toggle::whenOn_)
      .Field("whenOff", &Toggle::whenOff_)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
  if (isOn_ == on) return;
  // The nodes are switched before the listeners run, so they already see the new state.
  SetOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

// Has no early return for an unchanged value, because Awake relies on it to bring both nodes in
// line with the initial isOn_.
void Toggle::SetOnWithoutNotify(bool on) {
  isOn_ = on;
  if (whenOn_) whenOn_->SetActive(on);
  if (whenOff_) whenOff_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn_);
}

}  // namespace engine
