#pragma once

// The game's own beats (a story line, a level-up, the view gliding to a speaker or back) wait until the player's hand
// has rested a moment, so that none of them comes under a tap that was aimed at what was there before it. A beat that
// has waited long for a busy hand comes at the next moment the pointer has been still a little while: never under a
// finger that is down, has just tapped, or a mouse that is on its way to something.
class HandRest {
 public:
  // Without a touch for this long, the hand is at rest.
  static constexpr double kRestSeconds = 1.0;
  // A beat that has waited this long no longer waits for the rest, only for the pointer to keep still for a moment.
  static constexpr double kLongestWaitSeconds = 3.0;
  // How long the pointer keeps still before any beat, however long it has waited.
  static constexpr double kStillSeconds = 0.4;

  // Asked on every frame by a beat that is due, as long as it is due and nothing covers the screen: true once it may
  // come.
  static bool MayBeat();
  // Whether a beat has waited the longest and now waits only for the pointer to keep still: a player who sees the
  // game about to move, such as Rosa walking up to speak, lets it.
  static bool IsOverdue();
};
