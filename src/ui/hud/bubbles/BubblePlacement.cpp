#include "ui/hud/bubbles/BubblePlacement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kScreenMargin = 12;  // between a bubble and the screen's edge
constexpr float kBubbleGap = 6;      // between two bubbles
constexpr float kTalkBerth = 40;     // between talk and the HUD's widgets, beside which it would read as their part
constexpr float kPinRoom = kBubblePinRoom;
constexpr float kReach = 170;      // how far a bubble may stand from its thing and still be read as its bubble
constexpr float kNearby = 640;     // how far a tap bubble looks for room by its thing in sight that has none beside it
constexpr int kSearchDepth = 3;    // moves tried one after another to free a bubble
constexpr size_t kMostTries = 96;  // places weighed at each depth
constexpr float kEase = 14;        // how fast a bubble glides to its new place, per second
constexpr float kFarJump = 400;    // pixels: a jump this long is made at once

Rect Moved(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

// The smallest move that brings the box inside the room; a box larger than the room keeps its top left inside.
Vec2 IntoRoom(const Rect& box, const Rect& room) {
  Vec2 move{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (box.max[axis] > room.max[axis]) move[axis] = room.max[axis] - box.max[axis];
    if (box.min[axis] + move[axis] < room.min[axis]) move[axis] = room.min[axis] - box.min[axis];
  }
  if (box.Height() > room.Height()) move.y = room.max.y - box.max.y;
  return move;
}

bool Inside(const Rect& box, const Rect& room) {
  constexpr float kSlack = 0.5f;
  return box.min.x >= room.min.x - kSlack && box.min.y >= room.min.y - kSlack && box.max.x <= room.max.x + kSlack &&
         box.max.y <= room.max.y + kSlack;
}

float Covered(const Rect& box, std::span<const Rect> taken) {
  float area = 0;
  for (const Rect& other : taken) {
    const Rect both = box.Intersection(other);
    if (!both.IsEmpty()) area += both.Width() * both.Height();
  }
  return area;
}

// Whether the box covers none of the others, as Covered would find it 0: asked for far more places than are kept, it
// stops at the first that it covers.
bool CoversNothing(const Rect& box, std::span<const Rect> taken) {
  for (const Rect& other : taken) {
    const Rect both = box.Intersection(other);
    if (!both.IsEmpty() && both.Width() * both.Height() != 0) return false;
  }
  return true;
}

// What a move costs: going up keeps a bubble over its thing best, going down worst.
float Cost(Vec2 move) { return std::abs(move.x) + (move.y >= 0 ? 0.8f : 1.25f) * std::abs(move.y); }

// A tap bubble right over or under another reads as one stack, and the one on top as the bubble of the thing below:
// two bells of one pass stand side by side where they can.
constexpr float kStackCost = 120;

bool StandsOnTopOf(const Rect& box, const Rect& other) {
  constexpr float kTouching = 2 * 6 + 1;  // two gaps between bubbles
  const float across = std::min(box.max.x, other.max.x) - std::max(box.min.x, other.min.x);
  const float apart = std::max(box.min.y - other.max.y, other.min.y - box.max.y);
  return across > std::min(box.Width(), other.Width()) / 2 && apart <= kTouching;
}

struct Found {
  Rect box;
  bool free = false;
};

// Tries the moves that part the box from each bubble it meets, then from those places again, and keeps the cheapest
// place within `reach` that covers nothing. Without one, the place that covers least.
Found StepAside(const Rect& start, std::span<const Rect> taken, const Rect& room,
                float reach = std::numeric_limits<float>::infinity(), std::span<const Rect> unstacked = {}) {
  const auto costOf = [&](const Rect& box) {
    const bool stacks =
        std::any_of(unstacked.begin(), unstacked.end(), [&](const Rect& other) { return StandsOnTopOf(box, other); });
    return Cost(box.min - start.min) + (stacks ? kStackCost : 0);
  };
  const auto isFree = [&](const Rect& box) { return Inside(box, room) && CoversNothing(box, taken); };
  if (isFree(start)) return {start, true};
  std::vector<Rect> frontier{start};
  Found best{start, false};
  float bestCover = Covered(start, taken);
  float bestCost = 0;
  for (int depth = 0; depth < kSearchDepth && !best.free; ++depth) {
    std::vector<Rect> next;
    for (const Rect& box : frontier) {
      for (const Rect& other : taken) {
        if (!box.Overlaps(other)) continue;
        const Vec2 moves[] = {{0, other.max.y - box.min.y},
                              {0, other.min.y - box.max.y},
                              {other.min.x - box.max.x, 0},
                              {other.max.x - box.min.x, 0}};
        for (Vec2 move : moves) {
          Rect moved = Moved(box, move);
          moved = Moved(moved, IntoRoom(moved, room));
          if (next.size() < kMostTries) next.push_back(moved);
        }
      }
    }
    for (const Rect& box : next) {
      const float cost = costOf(box);
      if (isFree(box) && glm::length(box.min - start.min) <= reach) {
        if (!best.free || cost < bestCost) best = {box, true}, bestCost = cost;
      } else if (!best.free && Inside(box, room)) {
        const float cover = Covered(box, taken);
        if (cover < bestCover) best = {box, false}, bestCover = cover;
      }
    }
    frontier = std::move(next);
  }
  return best;
}

// How far a box stands from a point: 0 over it.
float Apart(const Rect& box, Vec2 point) { return glm::length(glm::clamp(point, box.min, box.max) - point); }

// The cheapest free place of the start's size within the room, looked for on a grid.
template <class CostOf>
Found CheapestFree(const Rect& start, std::span<const Rect> taken, const Rect& within, const CostOf& costOf) {
  constexpr float kStep = 24;
  Found best{start, false};
  float bestCost = std::numeric_limits<float>::infinity();
  // The start itself, which the grid may miss by a few pixels.
  if (Inside(start, within) && CoversNothing(start, taken)) best = {start, true}, bestCost = costOf(start);
  const Vec2 size = start.Size();
  for (float y = within.min.y; y + size.y <= within.max.y; y += kStep) {
    for (float x = within.min.x; x + size.x <= within.max.x; x += kStep) {
      const Rect box{{x, y}, Vec2(x, y) + size};
      const float cost = costOf(box);
      if (cost < bestCost && CoversNothing(box, taken)) best = {box, true}, bestCost = cost;
    }
  }
  return best;
}

// The cost of a place that hides some of the people: the area it hides of them, and then its distance from `from`.
auto HidingCost(std::span<const Rect> people, const Rect& from) {
  return [people, from](const Rect& place) { return Covered(place, people) + Cost(place.min - from.min); };
}

// The free place nearest to the box anywhere in the room: for a bubble that may stand off, where a few moves aside
// would not get it out of a crowd.
Found NearestFree(const Rect& start, std::span<const Rect> taken, const Rect& room) {
  return CheapestFree(start, taken, room, [&](const Rect& box) { return Cost(box.min - start.min); });
}

bool IsFreePoint(Vec2 point, const Rect& room, std::span<const Rect> edges) {
  return room.Contains(point) &&
         std::none_of(edges.begin(), edges.end(), [&](const Rect& e) { return e.Contains(point); });
}

// Whether two boxes share more than a hairline.
bool Meet(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.Width() > 1 && both.Height() > 1;
}

// Of the kinds that a tap does not act on, which is placed first. Talk comes last: it yields to the labels too, such
// as a dish's name or the count at the pass, which are read where they stand.
int PlaceOf(BubbleKind kind) {
  switch (kind) {
    case BubbleKind::Act: return 0;
    case BubbleKind::Guide: return 1;
    case BubbleKind::Work: return 2;
    case BubbleKind::Note: return 3;
    case BubbleKind::Talk: return 4;
  }
  return 5;
}

// What a tap acts on, those with a place of their own first, then one that the pointer holds, then the others with a
// place of their own, such as the sink's plate count that says why the kitchen waits, which a guide that came there
// first would hide, then the other kinds, the most needed first.
std::vector<size_t> MostNeededFirst(std::span<const BubbleBox> bubbles) {
  const auto rank = [&](size_t i) {
    if (bubbles[i].kind == BubbleKind::Guide && bubbles[i].fixed) return -1;
    if (bubbles[i].kind == BubbleKind::Act) return bubbles[i].fixed ? 0 : 1;
    if (bubbles[i].heldShift) return 2;
    return bubbles[i].fixed ? 3 : 4;
  };
  std::vector<size_t> order(bubbles.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : PlaceOf(bubbles[a].kind) < PlaceOf(bubbles[b].kind);
  });
  return order;
}

}  // namespace

std::optional<Vec2> TaskDockShift(const Rect& box, const Rect& screen, std::span<const Rect> edges,
                                  std::span<const Rect> keepClear) {
  const Rect room = screen.Expanded(-kScreenMargin);
  // The widgets down the left side: those that start at the screen's left edge and are no band across it, such as the
  // top bar.
  constexpr float kSideReach = 48;
  float sideRight = room.min.x - kBubbleGap;
  std::vector<float> sideBottoms;
  for (const Rect& edge : edges) {
    if (edge.IsEmpty() || edge.min.x > screen.min.x + kSideReach || edge.Width() > screen.Width() / 3) continue;
    sideBottoms.push_back(edge.min.y);
    sideRight = std::max(sideRight, edge.max.x);
  }
  const auto freeAt = [&](const Rect& at) {
    return Inside(at, room) && std::none_of(edges.begin(), edges.end(),
                                            [&](const Rect& edge) { return Meet(at, edge.Expanded(kBubbleGap)); });
  };
  // Under the side's widgets, at the screen's left edge: just under the highest of them with room below, so that it
  // stays by the buttons down from the top, and a button low at the side, such as the store's "Buy more", does not
  // send it down under the bar at the foot of the screen.
  const Vec2 size = box.max - box.min;
  std::vector<Rect> spots;
  std::sort(sideBottoms.begin(), sideBottoms.end(), std::greater<>());
  for (const float sideBottom : sideBottoms) {
    const Rect under{Vec2(room.min.x, sideBottom - kBubbleGap - size.y),
                     Vec2(room.min.x + size.x, sideBottom - kBubbleGap)};
    if (freeAt(under)) spots.push_back(under);
  }
  // Beside them, as high as the widgets across the top leave free.
  Rect beside{Vec2(sideRight + kBubbleGap, room.max.y - size.y), Vec2(sideRight + kBubbleGap + size.x, room.max.y)};
  for (int step = 0; step < 8 && !freeAt(beside); ++step) {
    float below = std::numeric_limits<float>::max();
    for (const Rect& edge : edges) {
      if (Meet(beside, edge.Expanded(kBubbleGap))) below = std::min(below, edge.min.y - kBubbleGap);
    }
    if (below == std::numeric_limits<float>::max()) break;
    beside = Moved(beside, Vec2(0, below - beside.max.y));
  }
  if (freeAt(beside)) spots.push_back(beside);
  if (spots.empty()) return std::nullopt;
  // It stays a while, and a table under it, or a bubble there to tap, would be out of reach all that time: the first of
  // these places that leaves them clear, else the first.
  const auto clear = std::find_if(spots.begin(), spots.end(), [&](const Rect& at) {
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const Rect& thing) { return Meet(at, thing); });
  });
  return (clear != spots.end() ? *clear : spots.front()).min - box.min;
}

std::vector<BubbleSpot> PlaceBubbles(std::span<const BubbleBox> bubbles, const Rect& screen,
                                     std::span<const Rect> edges, std::span<const Rect> keepClear,
                                     std::span<const Rect> people, const std::optional<Rect>& hand) {
  const Rect room = screen.Expanded(-kScreenMargin);
  std::vector<BubbleSpot> spots(bubbles.size());
  const std::vector<size_t> order = MostNeededFirst(bubbles);

  std::vector<Rect> taken;
  for (const Rect& edge : edges) taken.push_back(edge.Expanded(kBubbleGap));
  const std::vector<Rect> hud = taken;
  // The hand's spot, for each bubble that keeps off it; far off the screen for the others.
  const Rect nowhere{Vec2(-1e6f), Vec2(-1e6f)};
  const size_t handAt = taken.size();
  taken.push_back(nowhere);
  std::vector<Rect> taps;          // where the tap bubbles placed so far stand, which the next ones do not stack on
  std::vector<Rect> tapsAnywhere;  // and those at the edge too, with their arrows: what a guide never lies over
  for (size_t index : order) {
    const BubbleBox& bubble = bubbles[index];
    BubbleSpot& spot = spots[index];
    Rect box = bubble.box;
    taken[handAt] = hand && !bubble.underHand && !bubble.fixed ? hand->Expanded(kBubbleGap) : nowhere;
    if (bubble.heldShift) {
      if (IsPinnedKind(bubble.kind)) {
        spot.outOfSight = !IsFreePoint(bubble.anchor, room, edges);
        spot.pinned = spot.outOfSight || bubble.heldPinned;
      }
      const Rect held = Moved(spot.pinned ? box.Expanded(kPinRoom) : box, *bubble.heldShift);
      // It holds still where it was drawn unless a bubble that a tap acts on, such as a guest's order, has come there,
      // or the view has taken its place off the screen: then it is placed as it would be unheld, and never hides that
      // one. A guide that the pointer does not hold, held as a window closed, keeps off the people as it would unheld.
      const bool hidesPeople = bubble.kind == BubbleKind::Guide && !bubble.heldByPointer &&
                               !CoversNothing(Moved(box, *bubble.heldShift), people);
      if (Inside(held, room) && CoversNothing(held, taken) && !hidesPeople) {
        spot.shift = *bubble.heldShift;
        taken.push_back(held.Expanded(kBubbleGap));
        if (bubble.kind == BubbleKind::Act) tapsAnywhere.push_back(held);
        continue;
      }
      spot = {};
    }
    if (bubble.givesWay) {
      spot.hidden = true;
      continue;
    }
    if (IsPinnedKind(bubble.kind)) {
      spot.pinned = spot.outOfSight = !IsFreePoint(bubble.anchor, room, edges);
    } else if (!screen.Contains(bubble.anchor)) {
      // Words about something off the screen would speak of nothing in sight.
      spot.hidden = true;
      continue;
    }
    if (spot.pinned) box = box.Expanded(kPinRoom);
    Rect start = box;
    box = Moved(box, IntoRoom(box, room));
    // One with a place of its own stays there while nothing covers it. The widgets of the HUD are to it as the screen's
    // edge, which never moves away: where they cover its place, it stands just clear of them.
    if (bubble.fixed && !spot.pinned) {
      Rect own = box;
      if (const Found clear = StepAside(box, hud, room, kReach); clear.free) own = clear.box;
      if (Inside(own, room) && CoversNothing(own, taken)) {
        spot.shift = own.min - start.min;
        taken.push_back(own.Expanded(kBubbleGap));
        if (bubble.kind == BubbleKind::Act) tapsAnywhere.push_back(own);
        if (bubble.kind == BubbleKind::Act) taps.push_back(own);
        continue;
      }
      if (bubble.kind != BubbleKind::Act) {
        spot.hidden = true;
        continue;
      }
    }
    // A guide keeps off the people on the screen, and off the tables too where it can: it looks for room clear of
    // both first, and then for room clear of the people alone.
    const bool keepsClear = bubble.kind == BubbleKind::Guide && !spot.pinned && !(keepClear.empty() && people.empty());
    std::vector<std::vector<Rect>> clearOf;
    if (keepsClear) {
      std::vector<Rect> ofPeople = taken;
      ofPeople.insert(ofPeople.end(), people.begin(), people.end());
      if (!keepClear.empty()) {
        clearOf.push_back(ofPeople);
        clearOf.back().insert(clearOf.back().end(), keepClear.begin(), keepClear.end());
      }
      if (!people.empty()) clearOf.push_back(std::move(ofPeople));
    }
    // Talk keeps well clear of the HUD's widgets too.
    std::vector<Rect> berth;
    if (bubble.kind == BubbleKind::Talk) {
      berth = taken;
      for (size_t i = 0; i < edges.size(); ++i) berth[i] = edges[i].Expanded(kTalkBerth);
    }
    const std::span<const Rect> avoid = berth.empty() ? std::span<const Rect>(taken) : std::span<const Rect>(berth);
    Found found{box, false};
    // The place it holds need only be uncovered; the gap is kept where a bubble goes anew.
    const Rect kept = Moved(start, bubble.lastShift.value_or(Vec2(0)));
    const auto keeps = [&](std::span<const Rect> others) {
      return bubble.lastShift && !spot.pinned && Inside(kept, room) &&
             CoversNothing(kept.Expanded(-kBubbleGap), others) && glm::length(kept.min - box.min) <= kReach;
    };
    // A guide that stands off stands where it covers none of `others`, with the arrow that points at its own thing, as
    // for a thing out of sight, and keeps that place while it stays clear. False where no such place is left.
    const auto standsOff = [&](std::span<const Rect> others, bool hidingLeast = false) {
      const Rect wideStart = bubble.box.Expanded(kPinRoom);
      const Rect wide = Moved(wideStart, IntoRoom(wideStart, room));
      const Rect wideKept = Moved(wideStart, bubble.lastShift.value_or(Vec2(0)));
      Found far{wide, false};
      const bool mayKeep =
          bubble.lastShift && Inside(wideKept, room) && CoversNothing(wideKept.Expanded(-kBubbleGap), others);
      if (mayKeep && (!hidingLeast || CoversNothing(wideKept, people))) {
        far = {wideKept, true};
      } else if (hidingLeast) {
        // The place it had, over somebody who has come to stand under it since, keeps it only while no other place
        // hides fewer of the people.
        const auto hides = HidingCost(people, wide);
        far = CheapestFree(wide, others, room, hides);
        if (mayKeep && (!far.free || hides(wideKept) <= hides(far.box) * 1.1f)) far = {wideKept, true};
      } else {
        far = NearestFree(wide, others, room);
      }
      if (!far.free) return false;
      spot.pinned = true;
      start = wideStart;
      box = wide;
      found = far;
      return true;
    };
    // The people come before the hand's spot: a guide that finds no room clear of them but where the hand is stands
    // there rather than over somebody.
    const auto dropsHand = [&] {
      if (taken[handAt].min == nowhere.min) return false;
      taken[handAt] = nowhere;
      for (std::vector<Rect>& others : clearOf) others[handAt] = nowhere;
      return true;
    };
    if (keepsClear) {
      // Near its place, clear of both, or else clear of the people; with no such room near, it stands off where it
      // covers none of them, or else none of the people; and by its place over them only where no room is left.
      bool clear = false;
      do {
        for (const std::vector<Rect>& others : clearOf) {
          found = keeps(others) ? Found{kept, true} : StepAside(box, others, room, kReach);
          clear = found.free && glm::length(found.box.min - box.min) <= kReach;
          if (clear) break;
        }
        for (size_t tier = 0; tier < clearOf.size() && !clear; ++tier) clear = standsOff(clearOf[tier]);
      } while (!clear && dropsHand());
      // In a hall with no such room, it stands by its place where it hides the least of the people, and keeps a
      // place that hides no more than that.
      const auto hides = HidingCost(people, box);
      if (!clear) {
        const Found least = CheapestFree(box, taken, room.Intersection(box.Expanded(kReach)), hides);
        if (keeps(taken) && (!least.free || hides(kept) <= hides(least.box) * 1.1f))
          found = {kept, true};
        else
          found = least.free ? least : StepAside(box, taken, room, kReach);
      }
    } else if (keeps(avoid)) {
      found = {kept, true};
    } else if (bubble.kind == BubbleKind::Guide && spot.pinned && !people.empty()) {
      // A guide whose thing is out of sight stands at the edge with its arrow, clear of the people where there is
      // room, as one that stands off does. In a full hall a few moves aside seldom free it of everyone: then it takes
      // the nearest room on the screen that is clear of them, and only with none left the place that hides the least.
      std::vector<Rect> ofPeople = taken;
      ofPeople.insert(ofPeople.end(), people.begin(), people.end());
      found = StepAside(box, ofPeople, room, std::numeric_limits<float>::infinity());
      if (!found.free) found = NearestFree(box, ofPeople, room);
      if (!found.free && dropsHand()) {
        ofPeople[handAt] = nowhere;
        found = NearestFree(box, ofPeople, room);
      }
      if (!found.free) found = CheapestFree(box, taken, room, HidingCost(people, box));
      if (!found.free) found = StepAside(box, taken, room, std::numeric_limits<float>::infinity());
    } else {
      found = StepAside(
          box, avoid, room, spot.pinned ? std::numeric_limits<float>::infinity() : kReach,
          bubble.kind == BubbleKind::Act && !spot.pinned ? std::span<const Rect>(taps) : std::span<const Rect>());
    }
    // A guide with no room near its thing, as under a story's words, stands off too, clear of the bubbles and the HUD:
    // where the search found some room far away, its tail would point at whatever stands under it there, and nothing
    // would show whose it is.
    if (bubble.kind == BubbleKind::Guide && !spot.pinned &&
        (!found.free || glm::length(found.box.min - box.min) > kReach))
      standsOff(taken, /*hidingLeast=*/!people.empty());
    bool strays = glm::length(found.box.min - box.min) > kReach;
    // A tap bubble with no room beside its thing would stand over another table, a wall or a passer-by and be taken for
    // theirs: it stands aside as for a thing out of sight, with the arrow that points at its own.
    if (bubble.kind == BubbleKind::Act && !spot.pinned && (!found.free || strays)) {
      spot.pinned = true;
      start = bubble.box.Expanded(kPinRoom);
      box = Moved(start, IntoRoom(start, room));
      found = StepAside(box, taken, room, std::numeric_limits<float>::infinity(), taps);
      strays = false;
    }
    // A tap bubble whose thing is on the screen but under a widget of the HUD, such as a story's speaker, stands as
    // near it as there is room, beside the widget on the side of its thing: a few moves aside may have found room only
    // far off, over the kitchen or another table, where it would be read as theirs.
    if (bubble.kind == BubbleKind::Act && spot.outOfSight && screen.Contains(bubble.anchor)) {
      // How far the bubble itself, within the room kept for its arrow, stands from its thing, over it or beside it but
      // never lower, where it would cover the thing; and as before, not on top of another tap bubble.
      const auto apart = [&](const Rect& place) {
        const Rect bubbleOnly = place.Expanded(-kPinRoom);
        if (bubbleOnly.min.y < bubble.anchor.y) return std::numeric_limits<float>::infinity();
        const bool stacks =
            std::any_of(taps.begin(), taps.end(), [&](const Rect& other) { return StandsOnTopOf(bubbleOnly, other); });
        return Apart(bubbleOnly, bubble.anchor) + Cost(place.min - box.min) / 100 + (stacks ? kStackCost : 0);
      };
      const Found near = CheapestFree(box, taken, room.Intersection(box.Expanded(kNearby)), apart);
      if (near.free && (!found.free || apart(near.box) < apart(found.box))) found = near;
    }
    // Talk, notes and work bars with no room near their thing give way rather than lie over another's button.
    const bool givesWay = !found.free || strays;
    // A tap bubble at the edge for something out of sight that finds no free place there waits until the player
    // looks that way: under a button or another bubble, its tap would go to them.
    const bool waitsOutOfSight = bubble.kind == BubbleKind::Act && spot.pinned && !found.free;
    // A guide that finds no free place on the whole screen, as in a full hall, waits too rather than lie over a bubble
    // that a tap acts on, such as a dish at the pass, whose taps it would take, or run under the HUD: it is back once
    // there is room. Where it only comes closer to its neighbours than the gap kept between bubbles, it shows.
    const Rect drawn = spot.pinned ? found.box.Expanded(-kPinRoom) : found.box;
    const auto meets = [&](const Rect& other) { return Meet(drawn, other); };
    const bool guideWaits = bubble.kind == BubbleKind::Guide && !bubble.waitsForTap && !found.free &&
                            (std::any_of(tapsAnywhere.begin(), tapsAnywhere.end(), meets) ||
                             std::any_of(edges.begin(), edges.end(), meets));
    if ((!IsPinnedKind(bubble.kind) && givesWay) || waitsOutOfSight || guideWaits) {
      spot.hidden = true;
      continue;
    }
    spot.shift = found.box.min - start.min;
    taken.push_back(found.box.Expanded(kBubbleGap));
    if (bubble.kind == BubbleKind::Act) tapsAnywhere.push_back(found.box);
    if (bubble.kind == BubbleKind::Act && !spot.pinned) taps.push_back(found.box);
  }
  return spots;
}

std::vector<Vec2> GlideBubbles(std::span<const BubbleBox> bubbles, std::span<const BubbleSpot> spots,
                               std::span<const std::optional<Vec2>> from, const Rect& screen,
                               std::span<const Rect> edges, float dt, int frames) {
  std::vector<Vec2> glides(bubbles.size());
  std::vector<Rect> drawn;
  // The most needed first, as they were placed.
  for (size_t i : MostNeededFirst(bubbles)) {
    const BubbleSpot& spot = spots[i];
    if (spot.hidden) {
      glides[i] = from[i].value_or(spot.shift);
      continue;
    }
    Vec2 shift = spot.shift;
    if (bubbles[i].heldShift) {
      glides[i] = shift;
      drawn.push_back(Moved(bubbles[i].box, shift));
      continue;
    }
    if (from[i] && glm::length(spot.shift - *from[i]) <= kFarJump) {
      // A share of the way each frame; over several frames toward a place that stays put, that share compounds.
      const float share = std::min(1.0f, dt * kEase);
      shift = *from[i] +
              (spot.shift - *from[i]) * (frames == 1 ? share : 1 - std::pow(1 - share, static_cast<float>(frames)));
    }
    const Rect box = Moved(bubbles[i].box, shift);
    const auto meets = [&](const Rect& other) { return Meet(box, other); };
    if (std::any_of(drawn.begin(), drawn.end(), meets) || std::any_of(edges.begin(), edges.end(), meets) ||
        !screen.Contains(box.min) || !screen.Contains(box.max))
      shift = spot.shift;
    glides[i] = shift;
    drawn.push_back(Moved(bubbles[i].box, shift));
  }
  // One that went straight to its place may land where a more needed one is still on its way: then that one, too, goes
  // straight to its own, where they stand apart, until no two that show meet.
  for (bool moved = true; moved;) {
    moved = false;
    for (size_t a = 0; a < bubbles.size(); ++a) {
      for (size_t b = a + 1; b < bubbles.size(); ++b) {
        if (spots[a].hidden || spots[b].hidden ||
            !Meet(Moved(bubbles[a].box, glides[a]), Moved(bubbles[b].box, glides[b])))
          continue;
        for (size_t i : {a, b}) {
          if (glides[i] == spots[i].shift) continue;
          glides[i] = spots[i].shift;
          moved = true;
        }
      }
    }
  }
  return glides;
}
