#include "game/world/input/HandRest.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

// Beats that have not asked for this long are no longer due; one that asks later waits afresh. Until then the wait
// goes on: a panel that the player opens meanwhile puts the beats off without starting their wait again, and a beat
// that came and was put off again, by a panel that opened as the view glided to its speaker, comes back at once.
constexpr double kForgottenSeconds = 10;

struct Waiting {
  std::optional<double> askedAt;  // real time
  double since = 0;
  std::optional<double> talkOverAt;  // real time
  int64_t waitingFrame = -2;         // the last frame in which a beat waited for the hand
};

bool Waits() {
  engine::PerRun<Waiting>().waitingFrame = engine::Time::FrameCount();
  return false;
}

}  // namespace

double HandRest::SecondsStill() {
  const double touched = engine::Input::SecondsSinceTouch();
  const std::optional<double> hovered = engine::Input::SecondsSinceHover();
  return hovered ? std::min(touched, *hovered) : touched;
}

bool HandRest::MayBeat() {
  Waiting& waiting = engine::PerRun<Waiting>();
  const double now = engine::Time::RealNow();
  // Beats that are due together share the wait.
  if (!waiting.askedAt || now - *waiting.askedAt > kForgottenSeconds) waiting.since = now;
  waiting.askedAt = now;
  if (engine::Input::IsPointerHeld()) return Waits();
  const double still = SecondsStill();
  const double waited = now - waiting.since;
  return still >= kRestSeconds || (waited >= kLongestWaitSeconds && still >= kStillSeconds) ||
         waited >= kRestlessSeconds || Waits();
}

bool HandRest::IsWaiting() { return engine::Time::FrameCount() - engine::PerRun<Waiting>().waitingFrame <= 1; }

void HandRest::NoteWaiting() { Waits(); }

void HandRest::NoteTalkOver() { engine::PerRun<Waiting>().talkOverAt = engine::Time::RealNow(); }

bool HandRest::IsInBreather() {
  const std::optional<double> over = engine::PerRun<Waiting>().talkOverAt;
  return over && engine::Time::RealNow() - *over < kBreatherSeconds;
}

bool HandRest::MayTalk() { return !IsInBreather() && MayBeat(); }
