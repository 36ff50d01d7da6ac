/*
 * Queues what the player does and plays it back at one point of the frame. The feeding calls only
 * stamp an event with the pointer's position and append it; Dispatch later empties the queue, and
 * Deliver updates the pointer state before offering each event to the widgets and then to the
 * gestures. The queries read that delivered state, so they do not see an event that is still
 * waiting.
 */
#include "engine/input/Input.h"

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct Devices {
  // Creating the state is what hooks Dispatch into the frame.
  Devices() { Loop::On(Phase::Input).Add(&Input::Dispatch); }

  std::vector<InputEvent> queue;
  // Where the pointer is as of the newest event fed, which can be ahead of `position`, the place
  // last delivered.
  Vec2 fedPosition{0, 0};

  Vec2 position{0, 0};
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  // Minus infinity makes the time since a touch come out as infinity before the first one, with no
  // flag to check.
  double touchedAt = -std::numeric_limits<double>::infinity();  // real time
  double pressedAt = -std::numeric_limits<double>::infinity();
  double hoveredAt = -std::numeric_limits<double>::infinity();  // the last move with nothing pressed
  std::vector<Key> keys;
};

// Stamps the event with the last fed position, so a pinch or key lands where the pointer was at
// that point of the queue. Press, Move A, Move B, Release is stored as Press, Move B, Release;
// moves on either side of another event both stay.
void Feed(InputEvent event) {
  Devices& devices = PerRun<Devices>();
  event.position = devices.fedPosition;
  // A mouse reports far more often than frames run; only the last of a run of moves matters.
  if (event.kind == Kind::Move && !devices.queue.empty() && devices.queue.back().kind == Kind::Move) {
    devices.queue.pop_back();
  }
  devices.queue.push_back(std::move(event));
}

void FeedAt(Kind kind, Vec2 position) {
  // Set first, because Feed copies it into the event.
  PerRun<Devices>().fedPosition = position;
  Feed({.kind = kind});
}

// The state is brought up to date before any handler runs, so handlers that ask Input see the
// event they are answering.
void Deliver(const InputEvent& event) {
  Devices& devices = PerRun<Devices>();
  devices.position = event.position;
  if (event.kind == Kind::Press) devices.held = devices.wentDown = true;
  // Only a pointer that was held can go up, so a stray release does not count. The `|=` keeps an
  // earlier release of the same frame; a quick tap within one frame leaves both wentDown and
  // wentUp true and `held` false.
  if (event.kind == Kind::Release || event.kind == Kind::Cancel) devices.wentUp |= std::exchange(devices.held, false);
  if (event.kind == Kind::Press) devices.pressedAt = Time::RealNow();
  if (event.kind == Kind::Press || event.kind == Kind::Release) devices.touchedAt = Time::RealNow();
  if (event.kind == Kind::Move && !devices.held) devices.hoveredAt = Time::RealNow();

  // What the widgets and the world do now answers the player's hand.
  const TapAnswer::Scope answering;
  const bool taken = EventSystem::Handle(event);
  // Kept only when no widget took the key, so typing in a text field does not also trigger the
  // game's keys.
  if (event.kind == Kind::Key && !taken) devices.keys.push_back(event.key);
  Gestures::Handle(event, taken);
}

}  // namespace

void Input::Press(Vec2 position) { FeedAt(Kind::Press, position); }
void Input::Move(Vec2 position) { FeedAt(Kind::Move, position); }
void Input::Release(Vec2 position) { FeedAt(Kind::Release, position); }
void Input::Cancel() { Feed({.kind = Kind::Cancel}); }
void Input::Pinch(float pixels) { Feed({.kind = Kind::Pinch, .pinch = pixels}); }
void Input::PressKey(Key key, bool shift, bool word) {
  Feed({.kind = Kind::Key, .key = key, .shift = shift, .word = word});
}
void Input::Type(std::string_view text) { Feed({.kind = Kind::Text, .text = std::string(text)}); }

void Input::Dispatch() {
  Devices& devices = PerRun<Devices>();
  // These flags and the keys last from one Dispatch to the next, which is what makes them mean "in
  // this frame".
  devices.wentDown = devices.wentUp = false;
  devices.keys.clear();
  // A finger lands on what the screen shows, so the screen is brought up to date with the frames that went unseen.
  if (!devices.queue.empty()) Loop::Present();
  // The queue is swapped out before the loop. An event that a handler feeds lands in the new queue
  // and waits for the next Dispatch, and the events being walked do not change.
  for (const InputEvent& event : std::exchange(devices.queue, {})) Guard("Input", [&] { Deliver(event); });
}

Vec2 Input::PointerPosition() { return PerRun<Devices>().position; }
bool Input::IsPointerHeld() { return PerRun<Devices>().held; }
bool Input::PointerWentDown() { return PerRun<Devices>().wentDown; }
bool Input::PointerWentUp() { return PerRun<Devices>().wentUp; }
double Input::SecondsSinceTouch() { return Time::RealNow() - PerRun<Devices>().touchedAt; }
double Input::SecondsSincePress() { return Time::RealNow() - PerRun<Devices>().pressedAt; }
std::optional<double> Input::SecondsSinceHover() {
  const Devices& devices = PerRun<Devices>();
  // A press or release after the last hover hides it, until a move arrives with nothing held.
  if (devices.hoveredAt < devices.touchedAt) return std::nullopt;
  return Time::RealNow() - devices.hoveredAt;
}

bool Input::KeyWentDown(Key key) {
  const std::vector<Key>& keys = PerRun<Devices>().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace engine
