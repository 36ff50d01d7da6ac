#include "framework/ui/display/ArrivalGrace.h"

#include <limits>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

struct Arrivals {
  double last = -std::numeric_limits<double>::infinity();
};

}  // namespace

void ArrivalGrace::Describe(engine::Type<ArrivalGrace>& type) {
  type.Base<engine::Widget>().Field("seconds", &ArrivalGrace::seconds);
}

void ArrivalGrace::OnEnable() { shownAt_ = engine::Time::RealNow(); }

void ArrivalGrace::Arrive(bool byItself) {
  SetEnabled(byItself);
  shownAt_ = engine::Time::RealNow();
  if (byItself) engine::PerRun<Arrivals>().last = shownAt_;
}

double ArrivalGrace::LastArrival() { return engine::PerRun<Arrivals>().last; }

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
