#include "framework/ui/display/ArrivalGrace.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void ArrivalGrace::Describe(engine::Type<ArrivalGrace>& type) {
  type.Base<engine::Widget>().Field("seconds", &ArrivalGrace::seconds);
}

void ArrivalGrace::OnEnable() { shownAt_ = engine::Time::RealNow(); }

bool ArrivalGrace::StopsTapAt(engine::Vec2 /*screen*/) const {
  using engine::Input;
  const double now = engine::Time::RealNow();
  if (now - shownAt_ < seconds) return false;
  const double pressedAt = now - Input::SecondsSincePress();
  const bool pressInHand = Input::IsPointerHeld() || Input::PointerWentUp();
  return !(pressInHand && pressedAt <= shownAt_ + seconds);
}

bool ArrivalGraceOfPanel::StopsTapAt(engine::Vec2 screen) const {
  const engine::Node* shell = GetNode().ParentNode();
  if (!shell) return true;
  for (const engine::Node* panel : shell->ChildNodes()) {
    const engine::Ref<ArrivalGrace> grace = panel->IsActiveSelf() ? panel->GetComponent<ArrivalGrace>() : nullptr;
    if (grace && grace->IsEnabled()) return grace->StopsTapAt(screen);
  }
  return true;
}
