#include "framework/ui/display/ArrivalGrace.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSpace.h"

namespace {

struct Arrivals {
  double last = -std::numeric_limits<double>::infinity();
  double hold = -std::numeric_limits<double>::infinity();
  // A hit test that looks for what lies beneath the panels that have just come, or for what of their own they hold
  // at the point, as if the hand's aim counted for nothing.
  enum class Look { Plain, Below, Own } look = Look::Plain;
};

// Runs a hit test that looks so.
engine::Ref<engine::Node> ReceiverAt(engine::Vec2 screen, Arrivals::Look look) {
  Arrivals& arrivals = engine::PerRun<Arrivals>();
  const Arrivals::Look was = std::exchange(arrivals.look, look);
  const struct Done {
    Arrivals& arrivals;
    Arrivals::Look was;
    ~Done() { arrivals.look = was; }
  } done{arrivals, was};
  return engine::EventSystem::TapReceiver(engine::EventSystem::HitTest(screen));
}

// Whether the node stretches over the whole screen, as a page that turns at a tap anywhere or a blocker does.
bool SpansTheScreen(const engine::Node& node) {
  const engine::Ref<engine::RectTransform> rect = node.GetRect();
  if (!rect) return false;
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
  const engine::Rect screen = engine::Screen::Bounds().Expanded(-1);
  return shown.Contains(screen.min) && shown.Contains(screen.max);
}

// Whether the point falls on what the panel under the shell draws, and not on what shows through beside it. A framed
// box is its frame with what stands on it, and not the light or the shade that it spreads round itself; another panel
// is every part of it that shows, the blockers and dimming that span the screen aside.
bool IsOnThePanel(const engine::Node& shell, engine::Vec2 screen) {
  const std::vector<engine::Canvas::Item> items = engine::Canvas::AllItems();
  engine::List<const engine::Node*> frames;
  for (const engine::Canvas::Item& item : items) {
    if (item.widget && item.widget->GetNode().Name() == "frame" && item.widget->GetNode().IsUnder(shell)) {
      frames.push_back(&item.widget->GetNode());
    }
  }
  for (const engine::Canvas::Item& item : items) {
    if (!item.widget || item.context.alpha <= 0) continue;
    const engine::Node& node = item.widget->GetNode();
    if (!node.IsUnder(shell) || SpansTheScreen(node)) continue;
    if (!frames.empty() && !frames.Any([&](const engine::Node* frame) { return node.IsUnder(*frame); })) continue;
    const engine::Rect shown =
        engine::UiSpace::ToScreen(item.widget->GetRect().WorldRect().Intersection(item.context.clip));
    if (shown.Contains(screen)) return true;
  }
  return false;
}

// The buttons of the panel under the shell that a tap reaches now, as the player sees them.
engine::List<engine::Ref<engine::Button>> ShownButtons(const engine::Node& shell) {
  return shell.GetComponentsInChildren<engine::Button>().Where([](const engine::Ref<engine::Button>& button) {
    const engine::Node& node = button->GetNode();
    return button->IsActiveAndEnabled() && button->IsInteractable() && !SpansTheScreen(node) &&
           engine::UiQuery::IsVisible(node) && engine::UiQuery::TapPoint(node);
  });
}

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

void ArrivalGrace::HoldPresses() { engine::PerRun<Arrivals>().hold = engine::Time::RealNow(); }

double ArrivalGrace::LastHold() { return engine::PerRun<Arrivals>().hold; }

std::optional<double> ArrivalGrace::CameByItselfAt(const engine::Node& node) {
  for (const engine::Node* up = &node; up; up = up->ParentNode()) {
    const engine::Ref<ArrivalGrace> grace = up->GetComponent<ArrivalGrace>();
    if (!grace || !up->GetComponent<engine::Canvas>()) continue;
    if (!grace->IsEnabled()) return std::nullopt;
    return grace->shownAt_;
  }
  return std::nullopt;
}

bool ArrivalGrace::StopsTapAt(engine::Vec2 screen) const {
  using engine::Input;
  using Look = Arrivals::Look;
  const Look look = engine::PerRun<Arrivals>().look;
  const double now = engine::Time::RealNow();
  if (look != Look::Below && now - shownAt_ < seconds) return false;
  const bool pressInHand = Input::IsPointerHeld() || Input::PointerWentUp();
  if (!pressInHand) return true;
  const double pressedAt = now - Input::SecondsSincePress();
  if (look == Look::Below) return !IsTooNewFor(pressedAt);
  if (pressedAt <= shownAt_ + seconds) return false;
  return look == Look::Own || !(IsTooNewFor(pressedAt) && IsAimedBelow(screen));
}

bool ArrivalGrace::IsTooNewFor(double pressedAt) const { return seconds > 0 && pressedAt < shownAt_ + kAimSeconds; }

bool ArrivalGrace::IsAimedBelow(engine::Vec2 screen) const {
  // The panel's own parts, as its dimming, are no button beneath it: its shell is the outermost node with a grace.
  const engine::Node* panel = &GetNode();
  for (const engine::Node* up = panel; up; up = up->ParentNode()) {
    if (up->GetComponent<ArrivalGrace>()) panel = up;
  }
  // A button of its own at the point, such as a card's Claim, keeps the press: only what turns or blocks at a tap
  // anywhere gives it up.
  if (const engine::Ref<engine::Node> own = ReceiverAt(screen, Arrivals::Look::Own);
      own && own->IsUnder(*panel) && !SpansTheScreen(*own)) {
    return false;
  }
  const engine::Ref<engine::Node> below = ReceiverAt(screen, Arrivals::Look::Below);
  return below && !below->IsUnder(*panel);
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

void AsksAChoice::Describe(engine::Type<AsksAChoice>& type) { type.Base<engine::Component>(); }

void ArrivalAnswer::Describe(engine::Type<ArrivalAnswer>& type) { type.Base<engine::Component>(); }

void ArrivalAnswer::OnUnheardTap(const engine::PointerEvent& event) {
  const engine::Node& shell = GetNode();
  if (!event.hit || !event.hit->IsUnder(shell)) return;
  const auto isClose = [](const engine::Ref<engine::Button>& button) { return button->GetNode().Name() == "close"; };
  if (shell.GetComponentInChildren<AsksAChoice>()) {
    // The close button is no choice of what the panel asks.
    return Pulse(ShownButtons(shell).Where([&](const auto& button) { return !isClose(button); }));
  }
  const engine::Ref<ArrivalGrace> grace = shell.GetComponent<ArrivalGrace>();
  if (!grace || !grace->IsEnabled()) return;
  if (!SpansTheScreen(*event.hit) || IsOnThePanel(shell, event.position)) return;
  const engine::List<engine::Ref<engine::Button>> buttons = ShownButtons(shell);
  if (const auto close = buttons.Find(isClose)) return close->OnPointerClick(event);
  // With no way to close it, it stays for the player to choose, and shows where the choice is made.
  Pulse(buttons);
}

void ArrivalAnswer::Pulse(const engine::List<engine::Ref<engine::Button>>& buttons) {
  for (const engine::Tween& pulse : std::exchange(pulses_, {})) pulse.Complete();
  for (const engine::Ref<engine::Button>& button : buttons) {
    pulses_.push_back(
        engine::Tweens::PunchScale(button->GetNode(), {0.2f, 0.2f, 0}, kPulseSeconds, 3, 0.5f).SetRealTime());
  }
}
