#pragma once

// The game's own beats (a story line, a level-up, the view gliding to a speaker or back) wait until the player's hand
// has rested a moment, so that none of them comes under a tap that was aimed at what was there before it. A beat that
// has waited long for a busy hand comes at the next moment no finger is down.
class HandRest {
 public:
  // Without a touch for this long, the hand is at rest.
  static constexpr double kRestSeconds = 1.0;
  // A beat that has waited this long no longer waits for the rest, only for the finger to lift.
  static constexpr double kLongestWaitSeconds = 3.0;

  // Asked on every frame by a beat that is due, as long as it is due and nothing covers the screen: true once it may
  // come.
  static bool MayBeat();

  // Rosa's words that come by themselves leave the player a breather after her last ones: the restaurant's own work
  // goes on meanwhile, and the player may act on it, such as take a bill, before she speaks again.
  static constexpr double kBreatherSeconds = 3.0;
  // Her words, or a guide of hers, have just closed.
  static void NoteTalkOver();
  // As MayBeat, for her next words that come by themselves: once the breather after her last ones is over, too.
  static bool MayTalk();
  // The breather after her last words is still running: her next ones, if any are due, are on their way.
  static bool IsInBreather();
};
