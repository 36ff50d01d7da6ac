#include "framework/ui/display/ArrivalGrace.h"

#include <limits>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/UIManager.h"

namespace {

struct Arrivals {
  double last = -std::numeric_limits<double>::infinity();
  const ArrivalGrace* lookingBelow = nullptr;  // the panel that a hit test looks through, for what lies below it
  bool asDrawn = false;                        // no panel lets a tap through to a button below it
};

const engine::Node* ButtonOf(const engine::Node* node) {
  for (; node; node = node->ParentNode()) {
    const auto handlers = node->GetComponents<engine::ClickHandler>();
    for (const auto& handler : handlers) {
      if (handler && handler.As<engine::Component>()->IsActiveAndEnabled()) return node;
    }
  }
  return nullptr;
}

// A button that one can aim at: one that takes a tap anywhere on the screen, as another panel's page does, is none.
bool IsAimedAt(const engine::Node* button) {
  if (!button) return false;
  const engine::Ref<engine::RectTransform> rect = button->GetRect();
  if (!rect) return true;
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
  const engine::Rect screen = engine::Screen::Bounds().Expanded(-1);
  return !(shown.Contains(screen.min) && shown.Contains(screen.max));
}

}  // namespace

void ArrivalGrace::Describe(engine::Type<ArrivalGrace>& type) {
  type.Base<engine::Widget>().Field("seconds", &ArrivalGrace::seconds);
}

void ArrivalGrace::OnEnable() { shownAt_ = engine::Time::RealNow(); }

void ArrivalGrace::Arrive(bool byItself) {
  SetEnabled(byItself);
  byItself_ = byItself;
  shownAt_ = engine::Time::RealNow();
  if (byItself) engine::PerRun<Arrivals>().last = shownAt_;
}

double ArrivalGrace::LastArrival() { return engine::PerRun<Arrivals>().last; }

bool ArrivalGrace::StopsTapAt(engine::Vec2 /*screen*/) const {
  using engine::Input;
  if (engine::PerRun<Arrivals>().lookingBelow == this) return false;
  const double now = engine::Time::RealNow();
  if (now - shownAt_ < seconds) return false;
  const double pressedAt = now - Input::SecondsSincePress();
  const bool pressInHand = Input::IsPointerHeld() || Input::PointerWentUp();
  return !(pressInHand && pressedAt <= shownAt_ + seconds);
}

bool ArrivalGrace::ShowsButtonBelow(engine::Vec2 screen) const {
  Arrivals& arrivals = engine::PerRun<Arrivals>();
  if (!byItself_ || !IsEnabled() || arrivals.lookingBelow || arrivals.asDrawn) return false;
  arrivals.lookingBelow = this;
  const engine::Ref<engine::Node> below = engine::EventSystem::HitTest(screen);
  arrivals.lookingBelow = nullptr;
  const engine::Node* button = ButtonOf(below.Get());
  return IsAimedAt(button) && Korvel::UIManager::Find() && Korvel::UIManager::Instance().IsOnGround(*button);
}

engine::Ref<engine::Node> ArrivalGrace::HitAsDrawn(engine::Vec2 screen) {
  Arrivals& arrivals = engine::PerRun<Arrivals>();
  const bool was = std::exchange(arrivals.asDrawn, true);
  engine::Ref<engine::Node> hit = engine::EventSystem::HitTest(screen);
  arrivals.asDrawn = was;
  return hit;
}

void ArrivalGraceOfPanel::Describe(engine::Type<ArrivalGraceOfPanel>& type) { type.Base<engine::Widget>(); }

bool ArrivalGraceOfPanel::StopsTapBeside(engine::Vec2 screen, engine::Vec2 beside) const {
  const engine::Node* parent = GetNode().ParentNode();
  if (!parent) return true;
  // The dimming lies beside the panel in its shell, whose grace the UI manager arms; a template may hold its own.
  for (const engine::Node* panel : parent->ChildNodes()) {
    const engine::Ref<ArrivalGrace> grace = panel->IsActiveSelf() ? panel->GetComponent<ArrivalGrace>() : nullptr;
    if (grace && grace->IsEnabled()) return grace->StopsTapAt(screen);
  }
  // Else the grace of what holds it: the panel's own, which the UI manager arms, or a template's.
  const engine::Ref<ArrivalGrace> grace = parent->GetComponentInParent<ArrivalGrace>(/*includeInactive=*/true);
  return !grace || !grace->ShowsButtonBelow(beside);
}
