#pragma once

#include "framework/ui/display/ArrivalGrace.h"

// The game's own beats (a story line, a level-up, the view gliding to a speaker or back) wait until the player's hand
// has rested a moment, so that none of them comes under a tap that was aimed at what was there before it. A beat that
// has waited long for a busy hand comes at the next moment no finger is down and none has just lifted, as what comes
// that soon after a tap answers it; only a hand that never keeps still gets it at last between two taps. A mouse that
// moves is a hand on its way to a tap, so a pointer that glides over the screen keeps the beats back as a touch does.
class HandRest {
 public:
  // Without a touch, and without the pointer moving, for this long, the hand is at rest.
  static constexpr double kRestSeconds = 1.0;
  // A beat that has waited this long no longer waits for the rest, only for the finger to lift a moment ago.
  static constexpr double kLongestWaitSeconds = 3.0;
  // After a touch, no beat comes within this, nor does the view glide by itself.
  static constexpr double kStillSeconds = ArrivalGrace::kAnswerSeconds;
  // A beat that has waited this long for a hand that never keeps still comes at the next moment no finger is down.
  static constexpr double kRestlessSeconds = 2 * kLongestWaitSeconds;

  // How long the hand has kept still: since the last touch, or since the pointer last moved with nothing pressed.
  static double SecondsStill();

  // Asked on every frame by a beat that is due, as long as it is due and nothing covers the screen: true once it may
  // come.
  static bool MayBeat();
  // The view glides by itself only under a hand at rest: as MayBeat, and never while a finger is down, nor within
  // kGlideRestSeconds after a touch, nor while the pointer moves, however long the glide has waited, as a player who
  // taps fast, such as at the sink, or aims at the next thing, has the next tap on its way and would find what they
  // aimed at moved. A glide that comes with Rosa's words, which take the screen and the next tap, comes with them.
  static constexpr double kGlideRestSeconds = kRestSeconds;
  static bool MayGlide(bool withHerWords);
  // A glide that brings nothing with it and only shows a place, such as where Rosa stands with a new task, comes only
  // as the player looks at what a tap of theirs has just done (from kStillSeconds to kLookSeconds after the finger
  // lifted, the pointer still since). A hand that has rested a while is a player looking the screen over for the next
  // thing to tap, and the view stays as they see it. It never waits as a beat does: nothing else holds for it.
  static bool MayGlideAlone();
  // A beat is due and waits for the hand: it was told so in this frame or the last. A hand that keeps still a moment
  // lets it come. A beat that waits by a rule of its own that also asks for a resting hand, as a lesson does, says so.
  static bool IsWaiting();
  static void NoteWaiting();

  // Rosa's words that come by themselves leave the player a breather after her last ones: the restaurant's own work
  // goes on meanwhile, and the player may act on it, such as take a bill, before she speaks again.
  static constexpr double kBreatherSeconds = 3.0;
  // Her words, or a guide of hers, have just closed.
  static void NoteTalkOver();
  // As MayBeat, for her next words that come by themselves: once the breather after her last ones is over, and at a
  // calm moment (IsCalm). Her words and the glide to her that brings them then come in the same frame.
  static bool MayTalk();

  // Words that come by themselves must not come under a tap that was aimed at what stood there before. A player looks,
  // thinks and taps some seconds later, the hand still all the while, so a short rest says nothing of what it is about
  // to do. The calm moments are two: just after a tap, while the player looks at what it did (from kStillSeconds to
  // kLookSeconds after the finger lifted, the pointer kept still since), and a hand that has rested so long that it is
  // not on its way to a tap (a mouse on its way moves). That rest is short, as a player who waits for her next word
  // must not be left in silence. Neither comes while the finger is down, as in a drag, while the view glides or has
  // just stopped, nor just after a panel over the home screen closed, as the player goes on with what they closed it
  // for. Words that have waited kTalkRestlessSeconds, held back by a view or a screen that never settles, come at the
  // next look after a tap all the same, and after twice that wait, as for a pointer that never keeps still, at any
  // moment the finger is up.
  static constexpr double kLookSeconds = 1.0;
  static constexpr double kCalmSeconds = 4.0;
  static constexpr double kTalkRestlessSeconds = 20.0;
  static constexpr double kViewSettleSeconds = 0.5;
  static constexpr double kPanelSettleSeconds = 0.6;
  // Whether now is such a moment, for words that have waited that long (seconds).
  static bool IsCalm(double waited);
  // The view glides in this frame, or something covers the home screen: the calm starts afresh after it.
  static void NoteViewGliding();
  static void NoteHomeCovered();
  // What comes by itself now, once IsCalm said so, may bring the game's other beats with it in the same frame, as the
  // view's glide to the speaker.
  static void LetBeatsCome();
  // The breather after her last words is still running: her next ones, if any are due, are on their way.
  static bool IsInBreather();
};
