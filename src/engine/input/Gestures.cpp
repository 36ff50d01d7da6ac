/*
 * Follows one touch at a time through a small state machine and tells listeners what it amounts
 * to. Handle passes each pointer event to the Recogniser kept for the run, whose `touch_` decides
 * whether a move or release means a swipe, a tap or nothing. Gestures go out synchronously through
 * the signal of their kind, so a listener may call back into Gestures while an event is still
 * being handled.
 */
#include "engine/input/Gestures.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class Recogniser {
 public:
  // Indexed by the kind's number, so DoubleTap has to stay the last enumerator.
  std::array<Signal<const Gesture&>, static_cast<size_t>(GestureKind::DoubleTap) + 1> signals;
  bool enabled = true;

  // A press that arrives before the last touch was released first ends that touch, so its
  // SwipeStart still gets a SwipeEnd.
  void Press(Vec2 position, bool overUI) {
    Cancel();
    touch_ = overUI ? Touch::OnInterface : Touch::Resting;
    start_ = last_ = position;
    if (!overUI) Send(GestureKind::TouchDown, Here());
  }

  // While the touch rests, `last_` stays at the start. A press at (0,0) followed by moves to
  // (15,0) and (25,0) sends nothing for the first, then SwipeStart at (0,0) and a Swipe with delta
  // (25,0).
  void Move(Vec2 position, bool overUI) {
    if (touch_ == Touch::Resting && glm::distance(position, start_) > Gestures::kSwipeDistance) {
      touch_ = Touch::Swiping;
      Send(GestureKind::SwipeStart, Here());
    }
    // Tested afresh, because a SwipeStart listener may have switched gestures off and so cancelled
    // the touch.
    if (touch_ != Touch::Swiping || position == last_) return;
    const Vec2 delta = position - std::exchange(last_, position);
    Gesture step = Here(overUI);
    step.deltaPosition = delta;
    Send(GestureKind::Swipe, step);
  }

  void Release(Vec2 position, bool overUI) {
    // A release may come far from the last move; taking it as a move first makes it a swipe and
    // not a tap.
    Move(position, overUI);
    // Cleared before anything is sent, so a listener that cancels does not cause a second
    // SwipeEnd.
    const Touch touch = std::exchange(touch_, Touch::None);
    if (touch == Touch::None) return;
    last_ = position;
    const Gesture end = Here(overUI || touch == Touch::OnInterface);
    if (touch == Touch::Swiping) Send(GestureKind::SwipeEnd, end);
    if (touch == Touch::Resting && !overUI) Send(TapKind(), end);
    Send(end.isOverUI ? GestureKind::UITouchUp : GestureKind::TouchUp, end);
  }

  // A resting touch ends in silence, so a TouchDown need not be followed by a TouchUp.
  void Cancel() {
    if (std::exchange(touch_, Touch::None) == Touch::Swiping) Send(GestureKind::SwipeEnd, Here());
  }

  // Each step is a whole gesture of its own, with its end sent at once, and leaves the touch state
  // alone.
  void Pinch(Vec2 position, float pixels) {
    const Gesture pinch{.position = position, .startPosition = position, .deltaPinch = pixels, .touchCount = 2};
    Send(GestureKind::Pinch, pinch);
    Send(GestureKind::PinchEnd, pinch);
  }

 private:
  enum class Touch { None, OnInterface, Resting, Swiping };

  struct Tap {
    Vec2 position;
    double time;
  };

  Gesture Here(bool overUI = false) const { return {.position = last_, .startPosition = start_, .isOverUI = overUI}; }

  // A double tap uses up the remembered tap: taps at 0, 0.2 and 0.4 seconds in one place give
  // SingleTap, DoubleTap, SingleTap. The first tap is reported without waiting for a second.
  GestureKind TapKind() {
    const bool second = lastTap_ && Time::RealNow() - lastTap_->time <= Gestures::kDoubleTapSeconds &&
                        glm::distance(lastTap_->position, last_) <= 2 * Gestures::kSwipeDistance;
    lastTap_ = second ? std::nullopt : std::optional(Tap{last_, Time::RealNow()});
    return second ? GestureKind::DoubleTap : GestureKind::SingleTap;
  }

  void Send(GestureKind kind, Gesture gesture) {
    gesture.kind = kind;
    Gestures::On(kind).ForEach([&](const auto& listener) { Guard("Gesture", [&] { listener(gesture); }); });
  }

  Touch touch_ = Touch::None;
  Vec2 start_{0, 0};
  Vec2 last_{0, 0};
  std::optional<Tap> lastTap_;
};

}  // namespace

Signal<const Gesture&>& Gestures::On(GestureKind kind) {
  return PerRun<Recogniser>().signals.at(static_cast<size_t>(kind));
}

void Gestures::SetEnabled(bool enabled) {
  Recogniser& recogniser = PerRun<Recogniser>();
  recogniser.enabled = enabled;
  // Send does not look at `enabled`, so the closing SwipeEnd still goes out. The touch is
  // forgotten: after switching on again, its remaining moves and release do nothing.
  if (!enabled) recogniser.Cancel();
}

bool Gestures::IsEnabled() { return PerRun<Recogniser>().enabled; }

void Gestures::Handle(const InputEvent& event, bool overUI) {
  Recogniser& recogniser = PerRun<Recogniser>();
  if (!recogniser.enabled) return;
  using enum InputEvent::Kind;
  if (event.kind == Press) recogniser.Press(event.position, overUI);
  if (event.kind == Move) recogniser.Move(event.position, overUI);
  if (event.kind == Release) recogniser.Release(event.position, overUI);
  if (event.kind == Cancel) recogniser.Cancel();
  if (event.kind == Pinch && !overUI) recogniser.Pinch(event.position, event.pinch);
}

}  // namespace engine
