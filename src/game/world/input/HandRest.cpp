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
  std::optional<double> talkOverAt;   // real time
  int64_t waitingFrame = -2;          // the last frame in which a beat waited for the hand
  int64_t grantedFrame = -2;          // the last frame in which words came at a calm moment
  std::optional<double> talkAskedAt;  // real time; her words wait on their own, from when they are due
  double talkSince = 0;
  double glidedAt = -1e9;   // real time
  double coveredAt = -1e9;  // real time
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
  if (waiting.grantedFrame == engine::Time::FrameCount()) return true;
  if (engine::Input::IsPointerHeld()) return Waits();
  const double still = SecondsStill();
  const double waited = now - waiting.since;
  return still >= kRestSeconds || (waited >= kLongestWaitSeconds && still >= kStillSeconds) ||
         waited >= kRestlessSeconds || Waits();
}

bool HandRest::MayGlide(bool withHerWords) {
  const bool mayBeat = MayBeat();  // shares the beats' wait
  if (withHerWords && engine::PerRun<Waiting>().grantedFrame == engine::Time::FrameCount()) return true;
  const bool atRest = !engine::Input::IsPointerHeld() && engine::Input::SecondsSinceTouch() >= kGlideRestSeconds &&
                      SecondsStill() >= kStillSeconds;
  return (mayBeat && atRest) || Waits();
}

bool HandRest::MayGlideAlone() {
  if (engine::Input::IsPointerHeld()) return false;
  return SecondsStill() >= kStillSeconds && engine::Input::SecondsSinceTouch() <= kLookSeconds;
}

bool HandRest::IsWaiting() { return engine::Time::FrameCount() - engine::PerRun<Waiting>().waitingFrame <= 1; }

void HandRest::NoteWaiting() { Waits(); }

void HandRest::NoteTalkOver() { engine::PerRun<Waiting>().talkOverAt = engine::Time::RealNow(); }

bool HandRest::IsInBreather() {
  const std::optional<double> over = engine::PerRun<Waiting>().talkOverAt;
  return over && engine::Time::RealNow() - *over < kBreatherSeconds;
}

bool HandRest::MayTalk() {
  if (IsInBreather()) return false;
  MayBeat();  // what comes with her words, as the glide to her, counts her wait as its own
  Waiting& waiting = engine::PerRun<Waiting>();
  const double now = engine::Time::RealNow();
  if (!waiting.talkAskedAt || now - *waiting.talkAskedAt > kForgottenSeconds) waiting.talkSince = now;
  waiting.talkAskedAt = now;
  if (!IsCalm(now - waiting.talkSince)) return Waits();
  waiting.talkAskedAt.reset();  // the next words wait afresh
  LetBeatsCome();
  return true;
}

bool HandRest::IsCalm(double waited) {
  const Waiting& waiting = engine::PerRun<Waiting>();
  const double now = engine::Time::RealNow();
  if (engine::Input::IsPointerHeld()) return false;
  const double still = SecondsStill();
  const bool looks = still >= kStillSeconds && engine::Input::SecondsSinceTouch() <= kLookSeconds;
  // Whatever keeps covering the home screen or moving the view holds them back only so long: then they come as the
  // player looks at what a tap did, and at last at any moment the finger is up.
  if (waited >= 2 * kTalkRestlessSeconds || (waited >= kTalkRestlessSeconds && looks)) return true;
  if (now - waiting.glidedAt < kViewSettleSeconds || now - waiting.coveredAt < kPanelSettleSeconds) return false;
  return looks || still >= kCalmSeconds;
}

void HandRest::NoteViewGliding() { engine::PerRun<Waiting>().glidedAt = engine::Time::RealNow(); }

void HandRest::NoteHomeCovered() { engine::PerRun<Waiting>().coveredAt = engine::Time::RealNow(); }

void HandRest::LetBeatsCome() { engine::PerRun<Waiting>().grantedFrame = engine::Time::FrameCount(); }
