#pragma once

#include <span>
#include <string_view>

// Rosa's lessons, the short talks and walkthroughs that come when a feature opens or a task is done, wait for a calm
// moment on the home screen and come one at a time, with some play between them: a level that opens three features
// brings three short talks spread over a minute or two, not a chain of boxes while the guests wait for their food.
// Rosa's story lets the lessons that were due before her next words go first, and keeps a breath apart from them.
class LessonPacer {
 public:
  // How long the home screen has been calm before a lesson begins.
  static constexpr double kSettleSeconds = 1.5;
  // How long the player plays between two lessons that were due together, as the lessons of one level are: a level that
  // opens three features brings three lessons a good while apart, with the guests served in between.
  static constexpr double kPlaySeconds = 45;
  // How long the story waits after a lesson has ended, so that her words do not come as one chain.
  static constexpr double kBreathSeconds = 3;
  // A lesson that has waited this long for a calm home screen no longer waits for the calm to last: it comes at the
  // first moment nothing is up, the finger lifted, so that a player who never pauses still hears it, and the story
  // that waits behind it goes on.
  static constexpr double kOverdueSeconds = 30;

  // A lesson that is due as a window over the home screen closes, such as the level card, a reward card or Rosa's
  // words, comes in its place within this, before the player has looked for what to tap next: the next look finds
  // the lesson there, instead of the lesson coming under that look's tap a moment later.
  static constexpr double kFollowSeconds = 0.1;

  // Asked on every frame by a lesson that is due, and has been since `dueSince` (game time): true once it may begin.
  // A lesson that begins says so by `Began`.
  static bool MayBegin(double dueSince);
  // Whether the lesson that begins now takes the place of a card that has just closed, with nothing touched since:
  // its first words then show at once. A window that the player opened and closed is no card: the player closing it
  // goes on with what they meant to do.
  static bool FollowsAWindow();
  // The home screen notes on every frame whether anything covers it.
  static void Watch();
  // Asked by the story before Rosa speaks: not while a lesson waits, nor in the breath after one, nor while the kitchen
  // waits on the player's sponge.
  static bool MayTellStory();
  // A lesson has begun or ended.
  static void Began();
  static void Ended();

  // Whether nothing but the home screen is up: no story, no guide, no panel over the restaurant, no level waiting for
  // its card.
  static bool IsHomeCalm();
  // Whether nothing tells or shows itself: no story, no guide or walkthrough, no facility being unveiled.
  static bool IsQuiet();
  // Whether every panel that is up is one of these.
  static bool OnlyUp(std::span<const std::string_view> panels);

  // Whether the kitchen has stopped until the player taps the sponge: the floor in view is out of clean plates and
  // nobody but the player washes up. No lesson begins meanwhile, nor do Rosa's story words come.
  static bool IsSinkWaitingOnThePlayer();
};
