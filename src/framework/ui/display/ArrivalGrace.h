#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "engine/core/List.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UnheardTap.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
}  // namespace engine

// For a moment after its node shows, what is on and below it lets through a tap that began by then, so that a panel
// which came by itself, such as the next words of the story, never takes a tap aimed at what was under the finger
// before it came. A finger that went down in that moment keeps going to what lies below until it lifts. For as long
// again as a hand takes from its look to its tap, a press that lands on a button of the screen beneath still goes to
// that button: the player saw the button, not what came over it, and was on the way there. Every panel that the game
// opens by itself has one on its shell (UIManager); a template carries its own only to set it otherwise.
class ArrivalGrace : public engine::Widget, public engine::TapFilter {
 public:
  // A player's reaction time: a hand on its way to a tap cannot stop for what came less than this before it lands.
  static constexpr double kGraceSeconds = 0.4;
  // From its look to its tap, a hand takes up to this: a press on a button beneath that began this soon after the
  // panel came was aimed at that button.
  static constexpr double kAimSeconds = 1.0;
  // A panel that shows this soon after the finger lifted answers that tap; the game's own beats never come so soon.
  static constexpr double kAnswerSeconds = 0.4;
  // The real time at which the last panel, or part of one, came by itself, as a player sees it come.
  static double LastArrival();
  // A panel that a tap opened, and that answers no press of its first moment (IsUnseenBy), as a receipt opened in a
  // run of taps does, says so as it comes; a hand that means to tap it waits until the last such moment is over.
  static void HoldPresses();
  static double LastHold();

  static void Describe(engine::Type<ArrivalGrace>& type);
  bool StopsTapAt(engine::Vec2 screen) const override;
  // Its node shows now: by itself, when the grace holds, or in answer to the player's hand, when it takes taps at once.
  void Arrive(bool byItself);
  // Whether the panel that `node` is part of came by itself, as its shell's grace says, and if so the real time at
  // which it came. A press that begins on it within kAimSeconds of that was aimed at what stood there before: its
  // reader has not seen its words yet.
  static std::optional<double> CameByItselfAt(const engine::Node& node);
  // Whether a press that began at that real time was aimed at what stood there before words that came at `cameAt`.
  static bool IsUnseenBy(double pressedAt, double cameAt) {
    return pressedAt >= cameAt && pressedAt < cameAt + kAimSeconds;
  }
  // Words that came by themselves are found in this: a press in it that lands beside them, on the screen around, was
  // still the player's own, aimed at the restaurant, as a hand that saw them come goes on with what it began; only
  // one on the words goes on past them.
  static constexpr double kFindSeconds = 1.5;
  static bool IsBesideUnread(double pressedAt, double cameAt, bool onTheWords) {
    return !onTheWords && pressedAt >= cameAt && pressedAt < cameAt + kFindSeconds;
  }

 protected:
  void OnEnable() override;

 private:
  // Whether a press there, now, reaches a button beneath the panels that came too recently to be aimed at.
  bool IsAimedBelow(engine::Vec2 screen) const;
  // Whether it had shown too short a time, when a press began at that real time, for the press to be aimed at it.
  bool IsTooNewFor(double pressedAt) const;

  // How long after it shows a press that begins still goes through. 0: only one that began before it showed, for what
  // answers a tap that it keeps itself, as a guide's overlay does, which also lets no press through to a button beneath
  // it later.
  double seconds = kGraceSeconds;
  double shownAt_ = 0;  // real time
};

// The dimming behind a panel: it lets a tap through exactly when the panel that it dims does, so that the grace of a
// panel that came by itself covers the whole screen.
class ArrivalGraceOfPanel : public engine::Widget, public engine::TapFilter {
 public:
  bool StopsTapAt(engine::Vec2 screen) const override;
};

// On a panel that the player's tap opened to ask one more choice of them before it is done, such as how to take a
// reward: a tap that reaches nothing, on the panel or beside it, pulses the buttons that make the choice, so that a
// hand that expected the thing done sees what still waits for it.
class AsksAChoice : public engine::Component {
 public:
  static void Describe(engine::Type<AsksAChoice>& type);
};

// On a panel's shell: a tap on the dimming beside a panel that came by itself is answered there, and never reaches what
// shows through. A panel with a close button closes as that button would; one without keeps standing and pulses the
// buttons that end it, so that the eye finds them. A panel that the player opened keeps such a tap as before, unless it
// asks a choice (AsksAChoice).
class ArrivalAnswer : public engine::Component, public engine::UnheardTapHandler {
 public:
  static constexpr float kPulseSeconds = 0.45f;

  static void Describe(engine::Type<ArrivalAnswer>& type);
  void OnUnheardTap(const engine::PointerEvent& event) override;

 private:
  void Pulse(const engine::List<engine::Ref<engine::Button>>& buttons);

  engine::List<engine::Tween> pulses_;
};
