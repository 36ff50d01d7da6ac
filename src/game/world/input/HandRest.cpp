#include "game/world/input/HandRest.h"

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
};

}  // namespace

bool HandRest::MayBeat() {
  Waiting& waiting = engine::PerRun<Waiting>();
  const double now = engine::Time::RealNow();
  // Beats that are due together share the wait.
  if (!waiting.askedAt || now - *waiting.askedAt > kForgottenSeconds) waiting.since = now;
  waiting.askedAt = now;
  if (engine::Input::IsPointerHeld()) return false;
  const double still = engine::Input::SecondsSinceTouch();
  const double waited = now - waiting.since;
  return still >= kRestSeconds || (waited >= kLongestWaitSeconds && still >= kStillSeconds) ||
         waited >= kRestlessSeconds;
}

void HandRest::NoteTalkOver() { engine::PerRun<Waiting>().talkOverAt = engine::Time::RealNow(); }

bool HandRest::IsInBreather() {
  const std::optional<double> over = engine::PerRun<Waiting>().talkOverAt;
  return over && engine::Time::RealNow() - *over < kBreatherSeconds;
}

bool HandRest::MayTalk() { return !IsInBreather() && MayBeat(); }
