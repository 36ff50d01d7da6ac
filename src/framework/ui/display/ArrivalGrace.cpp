#include "framework/ui/display/ArrivalGrace.h"

#include <limits>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {

struct Arrivals {
  double last = -std::numeric_limits<double>::infinity();
  bool lookingBelow = false;  // a hit test that looks for what lies beneath the panels that have just come
};

}  // namespace

void ArrivalGrace::Describe(engine::Type<ArrivalGrace>& type) {
  type.Base<engine::Widget>().Field("seconds", &ArrivalGrace::seconds);
}

void ArrivalGrace::OnEnable() {
  shownAt_ = engine::Time::RealNow();
  // A part of a template that shows by itself, as a guide's words do, comes as it shows; a panel's shell comes when
  // the panel does (Arrive), and not when the pool hands it out.
  if (!GetNode().GetComponent<engine::Canvas>()) engine::PerRun<Arrivals>().last = shownAt_;
}

void ArrivalGrace::Arrive(bool byItself) {
  SetEnabled(byItself);
  shownAt_ = engine::Time::RealNow();
  if (byItself) engine::PerRun<Arrivals>().last = shownAt_;
}

double ArrivalGrace::LastArrival() { return engine::PerRun<Arrivals>().last; }

bool ArrivalGrace::StopsTapAt(engine::Vec2 screen) const {
  using engine::Input;
  const double now = engine::Time::RealNow();
  if (!engine::PerRun<Arrivals>().lookingBelow && now - shownAt_ < seconds) return false;
  const bool pressInHand = Input::IsPointerHeld() || Input::PointerWentUp();
  if (!pressInHand) return true;
  const double pressedAt = now - Input::SecondsSincePress();
  if (engine::PerRun<Arrivals>().lookingBelow) return !IsTooNewFor(pressedAt);
  if (pressedAt <= shownAt_ + seconds) return false;
  return !(IsTooNewFor(pressedAt) && IsAimedBelow(screen));
}

bool ArrivalGrace::IsTooNewFor(double pressedAt) const { return seconds > 0 && pressedAt < shownAt_ + kAimSeconds; }

bool ArrivalGrace::IsAimedBelow(engine::Vec2 screen) const {
  Arrivals& arrivals = engine::PerRun<Arrivals>();
  arrivals.lookingBelow = true;
  const struct Done {
    Arrivals& arrivals;
    ~Done() { arrivals.lookingBelow = false; }
  } done{arrivals};
  const engine::Ref<engine::Node> receiver = engine::EventSystem::TapReceiver(engine::EventSystem::HitTest(screen));
  // The panel's own parts, as its dimming, are no button beneath it: its shell is the outermost node with a grace.
  const engine::Node* panel = &GetNode();
  for (const engine::Node* up = panel; up; up = up->ParentNode()) {
    if (up->GetComponent<ArrivalGrace>()) panel = up;
  }
  return receiver && !receiver->IsUnder(*panel);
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
