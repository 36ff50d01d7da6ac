#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

// What a bubble over the world is for. It decides which bubble keeps its place when two meet, the most needed first.
enum class BubbleKind {
  Act,    // a tap on it does the work: an order, a bill, a broom, a dish, the sink
  Guide,  // the task bubble and the idle tip
  Work,   // a work bar that a tap hurries
  Talk,   // what people say
  Note,   // a label: a dish's name, a padlock's terms, a mood
};

// One bubble as the follower placed it, in screen pixels with y up.
struct BubbleBox {
  engine::Rect box;     // what it draws
  engine::Vec2 anchor;  // the point of the world that it is about
  BubbleKind kind = BubbleKind::Note;
  // Where it stood in the last frame, from its follower's place, when it stood aside there: it stays while that
  // place is still free, so that bubbles do not shuffle whenever one comes or goes.
  std::optional<engine::Vec2> lastShift;
  // Another bubble already speaks for its thing, such as the idle tip over a table whose order bubble shows: one
  // thing shows one bubble.
  bool givesWay = false;
  // It holds still: the pointer rests on it or a press went down on it, or a window over it has just closed. It
  // stands this far from its follower's place, and the others keep out from under it.
  std::optional<engine::Vec2> heldShift;
  // And it stood there with the arrow that points at its thing, which it keeps while it is held.
  bool heldPinned = false;
  // It is held by the pointer itself, a press on it or a mouse at rest over it, and not only as a window closed.
  bool heldByPointer = false;
  // By the place that it had in the last frame, it stands under the player's hand (`PlaceBubbles`' `hand`), where no
  // other bubble may come: it may stay.
  bool underHand = false;
  // It has one place by its thing and keeps it, as the sink's plate count does: it never steps aside, so that it is
  // always found where it was. One that a tap acts on keeps it before all others; another kind keeps it before all
  // but those and one that the pointer holds, and hides while one of them stands there. A guide with a place of its
  // own, the task bubble docked by the HUD while it waits for its tap, is placed before even those, so that it never
  // moves under the finger: the others step aside from it.
  bool fixed = false;
  // A task done that waits for its tap, the one way to end it: it never waits hidden for room, as other guides do.
  bool waitsForTap = false;
};

// Kept free around a bubble that stands off or at the edge, for the arrow that points at its thing.
inline constexpr float kBubblePinRoom = 56;

// Where a bubble goes.
struct BubbleSpot {
  engine::Vec2 shift{0};    // from where the follower placed it
  bool pinned = false;      // it stands aside with an arrow to its thing, which lies out of sight or has no room by it
  bool outOfSight = false;  // pinned for a thing off the screen or under the HUD, where only the camera can take one
  bool hidden = false;      // it gives way, or speaks of something out of sight
};

// Lays the bubbles out over the free part of the screen: the screen less a margin, less the HUD's own widgets
// (`edges`). Bubbles are placed the most needed kind first and keep the order given within a kind. A bubble never
// covers one placed before it: it steps aside by the shortest move that frees it. A bubble that a tap on it matters for
// (acts and guides) whose thing lies off the screen or under the HUD stands at the edge of the free part, where a tap
// bubble that finds no free place waits out of sight. No bubble stands far from its thing, where it would be taken for
// another's: a tap bubble with no room near its thing stands at the edge as well, with its arrow; other
// bubbles of things off the screen hide, talk, notes and work bars that find no room near their place hide rather than
// cover anything, and so do bubbles that give way to another about the same thing. A bubble that stood aside keeps that
// place while nothing covers it and it stays within reach, so that a neighbour that bobs does not send it to and fro.
// One that the pointer holds is placed where it stands, before all but those that a tap acts on: where one of those has
// come, the held one steps aside. A guide, which stays on the screen for long, also keeps off the things of the world
// that the player watches and taps: the people (`people`: guests, staff, Rosa herself, and the thing that its task
// leads to, which it never stands over while there is room) and the tables (`keepClear`).
// It looks for room near its place clear of both, else clear of the people alone; with none near, it stands off where
// there is such room, pinned, with the arrow that points at its thing; and it covers them only where there is none.
// A guide with no room near its place at all stands off where there is, pinned, with the arrow.
// Where the player's hand is at work (`hand`: under a finger that is down or has just lifted, or a mouse on its way),
// no bubble comes to stand that was not there already, so that a tap aimed at what was there never lands on a newcomer;
// one with a place of its own keeps it all the same.
std::vector<BubbleSpot> PlaceBubbles(std::span<const BubbleBox> bubbles, const engine::Rect& screen,
                                     std::span<const engine::Rect> edges, std::span<const engine::Rect> keepClear = {},
                                     std::span<const engine::Rect> people = {},
                                     const std::optional<engine::Rect>& hand = std::nullopt);

// Where each bubble is drawn this frame, on its way to its place (`spots`) from where it was drawn in the last frame
// (`from`, none for a bubble that has just come). It glides there, but never past the screen's edge, as it would while
// the camera moves under it, nor over another bubble or a widget of the HUD (`edges`): then it goes straight to its
// place. A bubble that hides fades where it stands, and one that the pointer holds stays. `frames` of `dt` each have
// gone by since it was drawn.
std::vector<engine::Vec2> GlideBubbles(std::span<const BubbleBox> bubbles, std::span<const BubbleSpot> spots,
                                       std::span<const std::optional<engine::Vec2>> from, const engine::Rect& screen,
                                       std::span<const engine::Rect> edges, float dt, int frames = 1);

// Where the task bubble docks while its task waits for a tap: the move that takes its box (`box`) to the left edge of
// the free part of the screen, just under the widgets that stand down its left side, or beside them just under the
// top bar where there is no room below. It stays there while it waits, wherever Rosa walks, so that a tap aimed at it
// lands. Of these places, the first that covers none of `keepClear`, such as the tables and the bubbles to tap, which
// it would keep out of reach while it waits. Nothing when neither place has room.
std::optional<engine::Vec2> TaskDockShift(const engine::Rect& box, const engine::Rect& screen,
                                          std::span<const engine::Rect> edges,
                                          std::span<const engine::Rect> keepClear = {});

// Whether a bubble of this kind stands at the edge for a thing out of sight.
inline bool IsPinnedKind(BubbleKind kind) { return kind == BubbleKind::Act || kind == BubbleKind::Guide; }
