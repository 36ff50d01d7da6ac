#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/hud/bubbles/BubblePlacement.h"

namespace {

using engine::Rect;
using engine::Vec2;

const Rect kScreen{{0, 0}, {1080, 1920}};
const Rect kTopBar{{0, 1760}, {1080, 1920}};
const Rect kBag{{20, 1400}, {160, 1600}};

// A bubble of 130 x 150 pixels standing 190 pixels over its thing, as a tap bubble does.
BubbleBox Over(Vec2 anchor, BubbleKind kind, Vec2 size = {130, 150}) {
  const Vec2 middle = anchor + Vec2(0, 190);
  return {Rect::FromCenter(middle, size), anchor, kind};
}

Rect Placed(const BubbleBox& bubble, const BubbleSpot& spot) {
  return {bubble.box.min + spot.shift, bubble.box.max + spot.shift};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

TEST(BubblePlacementTest, BubblesThatMeetStepAsideAndTheFirstOfAKindKeepsItsPlace) {
  const std::vector<BubbleBox> bubbles = {Over({500, 900}, BubbleKind::Act), Over({540, 910}, BubbleKind::Act),
                                          Over({520, 880}, BubbleKind::Act)};
  const auto spots = PlaceBubbles(bubbles, kScreen, {});
  EXPECT_EQ(spots[0].shift, Vec2(0));
  for (size_t a = 0; a < bubbles.size(); ++a) {
    EXPECT_FALSE(spots[a].hidden || spots[a].pinned);
    for (size_t b = a + 1; b < bubbles.size(); ++b) {
      EXPECT_FALSE(Placed(bubbles[a], spots[a]).Overlaps(Placed(bubbles[b], spots[b]))) << a << " and " << b;
    }
  }
}

TEST(BubblePlacementTest, WhatATapActsOnWinsOverTalkWhateverTheOrder) {
  // Talk given first, right over an order bubble, and a task bubble between: the order keeps its place.
  const std::vector<BubbleBox> bubbles = {Over({500, 900}, BubbleKind::Talk, {300, 120}),
                                          Over({500, 900}, BubbleKind::Guide, {380, 140}),
                                          Over({500, 900}, BubbleKind::Act)};
  const auto spots = PlaceBubbles(bubbles, kScreen, {});
  EXPECT_EQ(spots[2].shift, Vec2(0));
  const Rect order = Placed(bubbles[2], spots[2]);
  EXPECT_FALSE(Placed(bubbles[1], spots[1]).Overlaps(order));
  EXPECT_TRUE(spots[0].hidden || !Placed(bubbles[0], spots[0]).Overlaps(order));
}

// A task that waits for its tap docks by the HUD: at the same spot wherever Rosa has taken the bubble, clear of the
// side's buttons and the top bar; under the side's buttons where there is room, beside them where the column runs down
// the whole screen.
TEST(BubblePlacementTest, ATaskWaitingForItsTapDocksInOnePlaceBesideTheSideButtons) {
  const Rect column{{16, 700}, {130, 1750}};
  const Rect tallColumn{{16, 40}, {130, 1750}};
  const Rect income{{400, 1680}, {680, 1750}};
  // Low at the side, the store's "Buy more", and the bar across the screen's foot, which a lesson may hide a while.
  const Rect buyMore{{0, 206}, {300, 306}}, shelf{{0, 0}, {1080, 132}};
  const struct {
    const char* what;
    std::vector<Rect> edges;
    Rect expected;  // where the box of 380 x 140 docks
  } cases[] = {
      {"under the column", {kTopBar, column, income}, {{12, 694 - 140}, {12 + 380, 694}}},
      // Under the top bar, and under the income pill that it would meet there.
      {"beside a column down the whole side", {kTopBar, tallColumn, income}, {{136, 1674 - 140}, {516, 1674}}},
      // Not under the button low at the side, down by the bar or under it, where it was cut off.
      {"under the column, over Buy more", {kTopBar, column, income, buyMore, shelf}, {{12, 694 - 140}, {392, 694}}},
      {"under the column, over Buy more, the bar hidden", {kTopBar, column, income, buyMore}, {{12, 554}, {392, 694}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Vec2& at : {Vec2(540, 900), Vec2(900, 300), Vec2(40, 1700)}) {
      const Rect box = Rect::FromCenter(at, {380, 140});
      const std::optional<Vec2> shift = TaskDockShift(box, kScreen, c.edges);
      ASSERT_TRUE(shift);
      const Rect docked{box.min + *shift, box.max + *shift};
      EXPECT_NEAR(docked.min.x, c.expected.min.x, 0.5f);
      EXPECT_NEAR(docked.max.y, c.expected.max.y, 0.5f);
      for (const Rect& edge : c.edges) EXPECT_FALSE(docked.Overlaps(edge));
    }
  }
  // A table under the dock by the column would be out of reach for as long as the task waits: it docks beside the
  // buttons under the top bar instead, and where a table lies there too, under the column as before.
  const Rect tableUnder{{40, 520}, {300, 640}}, tableBeside{{200, 1500}, {460, 1600}};
  const struct {
    const char* what;
    std::vector<Rect> tables;
    Rect expected;
  } clear[] = {
      {"a table under the column", {tableUnder}, {{136, 1674 - 140}, {516, 1674}}},
      {"a table far off", {Rect{{600, 300}, {900, 420}}}, {{12, 554}, {392, 694}}},
      {"tables at both", {tableUnder, tableBeside}, {{12, 554}, {392, 694}}},
  };
  for (const auto& c : clear) {
    SCOPED_TRACE(c.what);
    const Rect box = Rect::FromCenter({540, 900}, {380, 140});
    const std::vector<Rect> edges = {kTopBar, column, income};
    const std::optional<Vec2> shift = TaskDockShift(box, kScreen, edges, c.tables);
    ASSERT_TRUE(shift);
    const Rect docked{box.min + *shift, box.max + *shift};
    EXPECT_NEAR(docked.min.x, c.expected.min.x, 0.5f);
    EXPECT_NEAR(docked.max.y, c.expected.max.y, 0.5f);
    for (const Rect& edge : edges) EXPECT_FALSE(docked.Overlaps(edge));
  }
  // A screen that the HUD fills leaves no dock, and the bubble stays with Rosa.
  EXPECT_FALSE(TaskDockShift(Rect::FromCenter({540, 900}, {380, 140}), kScreen, std::vector<Rect>{kScreen}));
}

// Docked, the task bubble keeps its place before all others: a guest's order that comes to stand there and a hand at
// work over it leave it where the finger is on its way to.
TEST(BubblePlacementTest, ADockedTaskBubbleKeepsItsPlaceOverAnOrderAndUnderTheHand) {
  BubbleBox task = Over({300, 900}, BubbleKind::Guide, {380, 140});
  task.fixed = true;
  task.anchor = task.box.Center();
  const std::vector<BubbleBox> bubbles = {Over({300, 900}, BubbleKind::Act), task};
  const Rect hand = Rect::FromCenter(task.box.Center(), {96, 96});
  const auto spots = PlaceBubbles(bubbles, kScreen, {}, {}, {}, hand);
  EXPECT_EQ(spots[1].shift, Vec2(0));
  EXPECT_FALSE(spots[1].hidden || spots[1].pinned);
  EXPECT_FALSE(spots[0].hidden);
  EXPECT_FALSE(Placed(bubbles[0], spots[0]).Overlaps(Placed(bubbles[1], spots[1])));
}

// The pointer holds Rosa's task bubble where it was drawn while she walks on. It keeps that place over a passer-by's
// talk, but a guest's order that comes to stand there keeps its own place, whole and shown, and the task bubble steps
// aside.
TEST(BubblePlacementTest, AHeldTaskBubbleStepsAsideForAnOrderButNotForTalk) {
  const Vec2 held{-60, 0};
  for (const BubbleKind under : {BubbleKind::Act, BubbleKind::Talk}) {
    BubbleBox task = Over({560, 900}, BubbleKind::Guide);
    task.heldShift = held;
    const std::vector<BubbleBox> bubbles = {task, Over({500, 900}, under)};
    const auto spots = PlaceBubbles(bubbles, kScreen, {});
    const bool isOrder = under == BubbleKind::Act;
    EXPECT_FALSE(spots[0].hidden);
    EXPECT_EQ(spots[0].shift == held, !isOrder) << "the task bubble holds still over talk only";
    if (isOrder) {
      EXPECT_FALSE(spots[1].hidden || spots[1].pinned);
      EXPECT_EQ(spots[1].shift, Vec2(0)) << "the order keeps its place";
    }
    if (!spots[1].hidden) {
      EXPECT_FALSE(Placed(bubbles[0], spots[0]).Overlaps(Placed(bubbles[1], spots[1])));
    }
  }
}

// In a full hall the task bubble found room nowhere and lay over a dish at the pass for seconds, taking its taps. Where
// no place on the screen is free of the bubbles to tap, it waits hidden, and it is back as soon as there is room.
TEST(BubblePlacementTest, ATaskBubbleWithNoRoomLeftWaitsRatherThanLieOverADish) {
  // The HUD leaves a strip too low for the task bubble with its arrow, and the dish in the strip's middle leaves too
  // little of it at either side.
  const std::vector<Rect> edges = {Rect{{0, 0}, {1080, 800}}, Rect{{0, 1100}, {1080, 1920}}};
  const std::vector<BubbleBox> full = {Over({540, 880}, BubbleKind::Act),
                                       Over({560, 880}, BubbleKind::Guide, {600, 200})};
  const auto waits = PlaceBubbles(full, kScreen, edges);
  EXPECT_FALSE(waits[0].hidden);
  EXPECT_TRUE(waits[1].hidden || !Placed(full[1], waits[1]).Overlaps(Placed(full[0], waits[0])))
      << "the task bubble lies over the dish";
  EXPECT_TRUE(waits[1].hidden);
  // With the bar at the foot gone there is room below, and it shows.
  const auto back = PlaceBubbles(full, kScreen, std::vector<Rect>{edges[1]});
  EXPECT_FALSE(back[1].hidden);
  EXPECT_FALSE(Placed(full[1], back[1]).Overlaps(Placed(full[0], back[0])));
}

TEST(BubblePlacementTest, TalkWithNoRoomNearItsSpeakerGivesWay) {
  // A wall of tap bubbles around the speaker leaves the talk no place within reach.
  std::vector<BubbleBox> bubbles;
  for (float x = 100; x <= 980; x += 140) {
    for (float y = 500; y <= 1300; y += 160) bubbles.push_back(Over({x, y}, BubbleKind::Act));
  }
  bubbles.push_back(Over({520, 900}, BubbleKind::Talk, {300, 120}));
  const auto spots = PlaceBubbles(bubbles, kScreen, {});
  EXPECT_TRUE(spots.back().hidden);
}

struct OutOfSight {
  const char* what;
  Vec2 anchor;
  BubbleKind kind;
  bool pinned;
  bool hidden;
};

class BubblesOutOfSight : public testing::TestWithParam<OutOfSight> {};

TEST_P(BubblesOutOfSight, StandAtTheEdgeOfTheFreeAreaOrHide) {
  const OutOfSight& c = GetParam();
  const std::vector<Rect> edges = {kTopBar, kBag};
  const BubbleBox bubble = Over(c.anchor, c.kind);
  const BubbleSpot spot = PlaceBubbles({&bubble, 1}, kScreen, edges)[0];
  EXPECT_EQ(spot.pinned, c.pinned);
  EXPECT_EQ(spot.hidden, c.hidden);
  if (spot.hidden) return;
  const Rect box = Placed(bubble, spot);
  // A bubble at the edge keeps room for the arrow that points out of the screen.
  EXPECT_TRUE(Inside(spot.pinned ? box.Expanded(50) : box, kScreen));
  for (const Rect& edge : edges) EXPECT_FALSE(box.Overlaps(edge));
}

INSTANTIATE_TEST_SUITE_P(
    , BubblesOutOfSight,
    testing::Values(OutOfSight{"the sink under the bag", {90, 1450}, BubbleKind::Act, true, false},
                    OutOfSight{"a bill off the left", {-300, 900}, BubbleKind::Act, true, false},
                    OutOfSight{"a broom under the top bar", {600, 1800}, BubbleKind::Act, true, false},
                    OutOfSight{"an idle tip below the screen", {500, -400}, BubbleKind::Guide, true, false},
                    OutOfSight{"a bubble whose top runs under the bar", {600, 1650}, BubbleKind::Act, false, false},
                    OutOfSight{"a label whose anchor is under the bar", {540, 1850}, BubbleKind::Note, false, false},
                    OutOfSight{"a label cut by the left edge", {20, 1000}, BubbleKind::Note, false, false},
                    OutOfSight{"talk off the screen", {1400, 900}, BubbleKind::Talk, false, true}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace

TEST(BubblePlacementTest, ABubbleThatStoodAsideKeepsItsPlaceWhileItIsFree) {
  // Two bills at neighbouring tables: the second stands aside. When the first is paid, the second stays where the
  // player saw it rather than jumping back; but a newcomer of more need at that place pushes it on again.
  const BubbleBox first = Over({500, 900}, BubbleKind::Act);
  BubbleBox second = Over({540, 910}, BubbleKind::Act);
  const auto before = PlaceBubbles(std::vector{first, second}, kScreen, {});
  ASSERT_NE(before[1].shift, Vec2(0));
  second.lastShift = before[1].shift;
  EXPECT_EQ(PlaceBubbles(std::vector{second}, kScreen, {})[0].shift, before[1].shift);

  const BubbleBox other = {Placed(second, before[1]), second.anchor, BubbleKind::Act};
  const auto pushed = PlaceBubbles(std::vector{other, second}, kScreen, {});
  EXPECT_FALSE(Placed(second, pushed[1]).Overlaps(Placed(other, pushed[0])));
  // Too far from its thing, it does not stay.
  second.lastShift = Vec2(0, 600);
  EXPECT_EQ(PlaceBubbles(std::vector{second}, kScreen, {})[0].shift, Vec2(0));
}

// A bubble far from its table is read as the bubble of whatever it stands over: a guest on the path, a wall, the
// house next door. Under a column of buttons in the middle of the screen, with room on either side only further than
// a bubble may stand from its thing, a work bar hides, also where it stood in the last frame, and comes back once the
// column has gone; a broom stands at the edge with the arrow that points at its table.
TEST(BubblePlacementTest, ABubbleWithNoRoomNearItsTableNeverStandsFarFromIt) {
  const Rect column{{480, 700}, {740, 1300}};
  BubbleBox bar = Over({610, 800}, BubbleKind::Work, {150, 100});
  EXPECT_TRUE(PlaceBubbles(std::vector{bar}, kScreen, std::vector{column})[0].hidden);
  for (const float side : {column.max.x + 20 - bar.box.min.x, column.min.x - 20 - bar.box.max.x}) {
    bar.lastShift = Vec2(side, 0);
    EXPECT_TRUE(PlaceBubbles(std::vector{bar}, kScreen, std::vector{column})[0].hidden) << "stood at " << side;
  }
  const BubbleSpot home = PlaceBubbles(std::vector{bar}, kScreen, {})[0];
  EXPECT_FALSE(home.hidden);
  EXPECT_EQ(home.shift, Vec2(0)) << "with its own place free it goes home";

  // The broom's table stands just below the column, in plain sight; its bubble would be under the buttons.
  const Rect buttons{{480, 880}, {740, 1300}};
  const BubbleBox broom = Over({610, 800}, BubbleKind::Act);
  const BubbleSpot spot = PlaceBubbles(std::vector{broom}, kScreen, std::vector{buttons})[0];
  EXPECT_TRUE(spot.pinned) << "it points at its table";
  EXPECT_FALSE(spot.hidden);
  EXPECT_FALSE(Placed(broom, spot).Overlaps(buttons));
  // With room beside its table it simply stands aside there.
  const Rect lowButtons{{480, 880}, {740, 960}};
  const BubbleSpot near = PlaceBubbles(std::vector{broom}, kScreen, std::vector{lowButtons})[0];
  EXPECT_FALSE(near.pinned || near.hidden);
  EXPECT_LE(glm::length(near.shift), 170);
}

TEST(BubblePlacementTest, ABubbleBesideOneThatBobsStaysPut) {
  // An order bubble bobs a few pixels up and down; the task bubble that stood aside beside it must not jump to its
  // other side and back with each bob.
  BubbleBox order = Over({500, 900}, BubbleKind::Act);
  BubbleBox task = Over({500, 900}, BubbleKind::Guide, {380, 140});
  const auto first = PlaceBubbles(std::vector{order, task}, kScreen, {});
  ASSERT_NE(first[1].shift, Vec2(0));
  task.lastShift = first[1].shift;
  for (const float bob : {-4.0f, 4.0f, -4.0f}) {
    BubbleBox bobbed = order;
    bobbed.box = {order.box.min + Vec2(0, bob), order.box.max + Vec2(0, bob)};
    const auto spots = PlaceBubbles(std::vector{bobbed, task}, kScreen, {});
    EXPECT_EQ(spots[1].shift, first[1].shift) << "bob " << bob;
    EXPECT_FALSE(Placed(task, spots[1]).Overlaps(Placed(bobbed, spots[0])));
  }
}

TEST(BubblePlacementTest, ATapBubbleAtTheEdgeThatFindsNoRoomHidesRatherThanLieUnderTheButtons) {
  // Downstairs again at level 30, the camera on the hall's left: six bills, brooms and dishes wait out of sight to the
  // right, where the side buttons and the offers stand two columns deep. Those that find no free place at the edge
  // wait until the player looks there; none stands under a button, whose tap it would take, or over another bubble.
  const std::vector<Rect> edges = {{{0, 1772}, {1080, 1920}}, {{408, 1716}, {592, 1762}}, {{940, 1624}, {1052, 1740}},
                                   {{28, 700}, {140, 1740}},  {{902, 890}, {1052, 1564}}, {{734, 996}, {884, 1564}},
                                   {{932, 260}, {1052, 380}}, {{0, 0}, {1080, 132}},      {{0, 22}, {1080, 192}}};
  const std::vector<BubbleBox> bubbles = {
      {{{1728, 624}, {1872, 824}}, {1799, 509}, BubbleKind::Act},
      {{{1176, 1448}, {1400, 1656}}, {1288, 1386}, BubbleKind::Act},
      {{{904, 1152}, {1080, 1256}}, {990, 1237}, BubbleKind::Work, Vec2(-184, -266)},
      {{{1176, 1192}, {1320, 1352}}, {1249, 1082}, BubbleKind::Act},
      {{{632, 1448}, {776, 1608}}, {706, 1379}, BubbleKind::Act, Vec2(-390, 0)},
      {{{2400, 1560}, {2624, 1768}}, {2510, 1538}, BubbleKind::Act},
      {{{1424, 1896}, {1704, 2104}}, {1566, 1957}, BubbleKind::Act},
      {{{1512, 1648}, {1656, 1800}}, {1585, 1534}, BubbleKind::Act},
      {{{1232, 1784}, {1368, 1944}}, {1301, 1677}, BubbleKind::Act},
  };
  const auto spots = PlaceBubbles(bubbles, kScreen, edges);
  int shown = 0;
  for (size_t a = 0; a < bubbles.size(); ++a) {
    if (spots[a].hidden) continue;
    ++shown;
    const Rect box = Placed(bubbles[a], spots[a]);
    EXPECT_TRUE(Inside(box, kScreen)) << a;
    for (const Rect& edge : edges) EXPECT_FALSE(box.Overlaps(edge)) << a << " lies under a button";
    for (size_t b = a + 1; b < bubbles.size(); ++b) {
      if (spots[b].hidden) continue;
      EXPECT_FALSE(box.Overlaps(Placed(bubbles[b], spots[b]))) << a << " and " << b;
    }
  }
  EXPECT_GE(shown, 4) << "the edge still shows what fits";
}

TEST(BubblePlacementTest, ABubbleGlidesToItsPlaceButNeverUnderTheHudAndOneThatHidesFadesWhereItStands) {
  // A waiter's words come back beside the side buttons, where a longer line no longer fits: the layout moves them
  // down and left. Gliding there from where they stood would cross the buttons; they go straight to their place.
  const std::vector<Rect> buttons = {{{902, 842}, {1052, 1564}}, {{734, 996}, {884, 1564}}};
  const std::vector<BubbleBox> words = {{{{600, 1024}, {952, 1128}}, {776, 980}, BubbleKind::Talk}};
  const std::vector<BubbleSpot> aside = {{.shift = {-56, -138}}};
  const std::vector<std::optional<Vec2>> under = {Vec2(0)};
  const Vec2 drawn = GlideBubbles(words, aside, under, kScreen, buttons, 1 / 60.0f)[0];
  EXPECT_EQ(drawn, aside[0].shift);

  // With nothing in the way it glides: part of the way in a frame.
  const Vec2 glided = GlideBubbles(words, aside, under, kScreen, {}, 1 / 60.0f)[0];
  EXPECT_GT(glided.x, aside[0].shift.x);
  EXPECT_LT(glided.x, 0);
  // Nor over a bubble drawn before it, the more needed one.
  const std::vector<BubbleBox> two = {words[0], {{{560, 1000}, {700, 1040}}, {630, 850}, BubbleKind::Act}};
  const std::vector<BubbleSpot> spots = {aside[0], {}};
  const std::vector<std::optional<Vec2>> from = {Vec2(0), Vec2(0)};
  EXPECT_EQ(GlideBubbles(two, spots, from, kScreen, {}, 1 / 60.0f)[0], aside[0].shift);
  // Nor under one that has just come and stands at its place already: a tap there must reach one of them only.
  const std::vector<BubbleBox> bill = {{{{500, 900}, {630, 1050}}, {565, 800}, BubbleKind::Act},
                                       {{{500, 1060}, {630, 1210}}, {565, 960}, BubbleKind::Act}};
  const std::vector<BubbleSpot> apart = {{}, {}};
  const std::vector<std::optional<Vec2>> coming = {Vec2(0, 300), std::nullopt};
  const std::vector<Vec2> glides = GlideBubbles(bill, apart, coming, kScreen, {}, 1 / 60.0f);
  const Rect first = {bill[0].box.min + glides[0], bill[0].box.max + glides[0]};
  const Rect second = {bill[1].box.min + glides[1], bill[1].box.max + glides[1]};
  EXPECT_FALSE(first.Overlaps(second)) << "drawn at " << glides[0].y << " and " << glides[1].y;

  // Told to hide, it fades out where it was drawn, not sliding back under the buttons; one just come hides in place.
  const std::vector<BubbleSpot> hides = {{.hidden = true}};
  EXPECT_EQ(GlideBubbles(words, hides, std::vector<std::optional<Vec2>>{aside[0].shift}, kScreen, buttons, 1)[0],
            aside[0].shift);
  EXPECT_EQ(GlideBubbles(words, hides, std::vector<std::optional<Vec2>>{std::nullopt}, kScreen, buttons, 1)[0],
            Vec2(0));
}

// The sink's plate count and its call to wash up have one place over the sink. A bell that comes there from the pass
// beside does not move them: the call to wash up keeps its place and the bell steps aside, and the count, a mere
// label, hides while the bell stands on it rather than wander off to the clock. Once it is free, the count is back
// where it was, even after a frame in which it would have stood aside.
TEST(BubblePlacementTest, ABubbleWithAPlaceOfItsOwnNeverStepsAside) {
  const Vec2 sink{500, 900};
  for (const BubbleKind kind : {BubbleKind::Act, BubbleKind::Note}) {
    SCOPED_TRACE(kind == BubbleKind::Act ? "the call to wash up" : "the plate count");
    BubbleBox wash = Over(sink, kind, {190, 60});
    wash.fixed = true;
    wash.lastShift = Vec2(0, 120);  // where a layout that let it wander had put it
    const BubbleBox bell = Over(sink + Vec2(30, -20), BubbleKind::Act);
    const auto spots = PlaceBubbles(std::vector{bell, wash}, kScreen, {});
    if (kind == BubbleKind::Act) {
      EXPECT_EQ(spots[1].shift, Vec2(0)) << "it keeps its place";
      EXPECT_FALSE(spots[1].hidden || spots[1].pinned);
      EXPECT_FALSE(spots[0].hidden);
      EXPECT_FALSE(Placed(bell, spots[0]).Overlaps(Placed(wash, spots[1])));
    } else {
      EXPECT_TRUE(spots[1].hidden) << "it gives way where it stands";
      EXPECT_EQ(spots[0].shift, Vec2(0));
    }
    const BubbleSpot alone = PlaceBubbles(std::vector{wash}, kScreen, {})[0];
    EXPECT_EQ(alone.shift, Vec2(0));
    EXPECT_FALSE(alone.hidden);
  }
  // With the sink high on the screen, the count's place runs under the top bar, which never moves away: it stands just
  // below the bar rather than hide for as long as the view stays there, and still hides under a bell.
  BubbleBox high = Over({500, 1560}, BubbleKind::Note, {190, 60});
  high.fixed = true;
  const BubbleSpot clear = PlaceBubbles(std::vector{high}, kScreen, std::vector{kTopBar})[0];
  EXPECT_FALSE(clear.hidden) << "it shows below the bar";
  EXPECT_FALSE(Placed(high, clear).Overlaps(kTopBar));
  EXPECT_LE(glm::length(clear.shift), 170);
  const BubbleBox bellBelow = {Placed(high, clear), {500, 1500}, BubbleKind::Act};
  EXPECT_TRUE(PlaceBubbles(std::vector{bellBelow, high}, kScreen, std::vector{kTopBar})[1].hidden);
  // Out of sight, the call to wash up still stands at the edge with its arrow.
  BubbleBox wash = Over({90, 1450}, BubbleKind::Act);
  wash.fixed = true;
  const BubbleSpot away = PlaceBubbles(std::vector{wash}, kScreen, std::vector{kBag})[0];
  EXPECT_TRUE(away.pinned);
  EXPECT_FALSE(away.hidden);
}

// The sink's plate count says why the kitchen waits ("10/10 washing up by itself"), and its place is fixed by the
// sink: the task bubble, which may stand anywhere near Rosa, steps aside for it, in whichever order the two come,
// rather than take that place and hide it. A bell still has the place before it.
TEST(BubblePlacementTest, TheTaskBubbleLeavesTheSinksPlateCountItsPlace) {
  const Vec2 sink{500, 900};
  BubbleBox count = Over(sink, BubbleKind::Note, {380, 60});
  count.fixed = true;
  const BubbleBox task = Over(sink + Vec2(-40, -30), BubbleKind::Guide, {340, 140});
  ASSERT_TRUE(task.box.Overlaps(count.box));
  for (const bool taskFirst : {true, false}) {
    SCOPED_TRACE(taskFirst ? "the task bubble first" : "the count first");
    const std::vector bubbles = taskFirst ? std::vector{task, count} : std::vector{count, task};
    const auto spots = PlaceBubbles(bubbles, kScreen, std::vector{kTopBar});
    const size_t t = taskFirst ? 0 : 1, c = 1 - t;
    EXPECT_FALSE(spots[c].hidden) << "the count shows";
    EXPECT_EQ(spots[c].shift, Vec2(0)) << "where its sink puts it";
    EXPECT_FALSE(spots[t].hidden);
    EXPECT_FALSE(Placed(task, spots[t]).Overlaps(Placed(count, spots[c])));
  }
  EXPECT_TRUE(PlaceBubbles(std::vector{Over(sink, BubbleKind::Act), count}, kScreen, {})[1].hidden);
}

// The task bubble stays on the screen for the whole session: where there is room near Rosa clear of the tables and
// their guests, it stands there rather than over them. In a room full of tables it stands off where it covers none,
// with the arrow that points at her, and keeps that place while it stays clear; only where no such place is left does
// it stay by her over them. It never covers an order.
TEST(BubblePlacementTest, TheTaskBubbleKeepsOffTablesAndGuests) {
  const BubbleBox task = Over({500, 900}, BubbleKind::Guide, {340, 140});
  const Rect table = Rect::FromCenter({500, 1090}, {260, 160});
  const Rect guest = Rect::FromCenter({380, 1120}, {90, 180});
  const auto spots = PlaceBubbles(std::vector{task}, kScreen, {}, std::vector{table, guest});
  EXPECT_FALSE(spots[0].hidden || spots[0].pinned);
  const Rect placed = Placed(task, spots[0]);
  EXPECT_FALSE(placed.Overlaps(table) || placed.Overlaps(guest));
  EXPECT_LE(glm::length(spots[0].shift), 170);
  EXPECT_EQ(PlaceBubbles(std::vector{task}, kScreen, {})[0].shift, Vec2(0)) << "with nothing there it stays put";

  struct Room {
    const char* what;
    float top;  // the rows of tables reach up to here
    bool standsOff;
  };
  for (const Room& room : {Room{"a hall with room above", 1500, true}, Room{"tables everywhere", 1920, false}}) {
    SCOPED_TRACE(room.what);
    std::vector<Rect> tables;
    for (float x = 0; x <= 1080; x += 150) {
      for (float y = 0; y <= room.top; y += 120) tables.push_back(Rect::FromCenter({x, y}, {140, 110}));
    }
    BubbleBox inHall = task;
    const BubbleSpot spot = PlaceBubbles(std::vector{inHall}, kScreen, {}, tables)[0];
    EXPECT_FALSE(spot.hidden);
    EXPECT_EQ(spot.pinned, room.standsOff);
    const Rect there = Placed(task, spot);
    if (!room.standsOff) {
      EXPECT_EQ(spot.shift, Vec2(0));
      continue;
    }
    EXPECT_TRUE(std::none_of(tables.begin(), tables.end(), [&](const Rect& t) { return there.Overlaps(t); }));
    inHall.lastShift = spot.shift;
    EXPECT_EQ(PlaceBubbles(std::vector{inHall}, kScreen, {}, tables)[0].shift, spot.shift) << "it keeps that place";

    const BubbleBox order = Over({520, 910}, BubbleKind::Act);
    const auto withOrder = PlaceBubbles(std::vector{order, task}, kScreen, {}, tables);
    EXPECT_FALSE(Placed(task, withOrder[1]).Overlaps(Placed(order, withOrder[0])));
  }
}

// Rosa stands between a story's words and the portrait over them, in sight: no room is left near her for her task
// bubble, and the only free room lies far off, by the wall. The bubble stands there with the arrow that points at her,
// not as if it were the bubble of the rug under it; and it keeps that place while it stays free.
TEST(BubblePlacementTest, ATaskBubbleWithRoomOnlyFarFromRosaPointsAtHer) {
  const Rect portrait{{500, 1000}, {1080, 1500}};
  const Rect words{{0, 0}, {1080, 860}};
  const std::vector<Rect> story{portrait, words};
  BubbleBox task = Over({760, 880}, BubbleKind::Guide, {340, 140});
  const BubbleSpot spot = PlaceBubbles(std::vector{task}, kScreen, story)[0];
  EXPECT_TRUE(spot.pinned) << "it shows the way to her";
  EXPECT_FALSE(spot.hidden || spot.outOfSight);
  const Rect there = Placed(task, spot);
  EXPECT_TRUE(Inside(there.Expanded(50), kScreen)) << "with room for its arrow";
  for (const Rect& edge : story) EXPECT_FALSE(there.Expanded(50).Overlaps(edge));
  task.lastShift = spot.shift;
  EXPECT_EQ(PlaceBubbles(std::vector{task}, kScreen, story)[0].shift, spot.shift) << "it keeps that place";
  // With the story over, it stands over her again, with no arrow.
  const BubbleSpot after = PlaceBubbles(std::vector{task}, kScreen, {})[0];
  EXPECT_FALSE(after.pinned);
  EXPECT_EQ(after.shift, Vec2(0));
}

// Two dishes ready on one pass: their bells stand side by side along it, never one on top of the other, where the top
// one would read as the bubble of whatever stands behind. So they do also when the first says why it waits, and its
// line leaves the second no room within reach: the second stands beside it with its arrow.
TEST(BubblePlacementTest, TwoBellsOfOnePassStandSideBySide) {
  const Vec2 pass{500, 900};
  for (const Vec2& firstSize : {Vec2(130, 150), Vec2(330, 210)}) {
    SCOPED_TRACE(firstSize.x);
    const std::vector<BubbleBox> bells = {Over(pass, BubbleKind::Act, firstSize),
                                          Over(pass + Vec2(60, 8), BubbleKind::Act)};
    const auto spots = PlaceBubbles(bells, kScreen, {});
    ASSERT_FALSE(spots[0].hidden || spots[1].hidden);
    const Rect first = Placed(bells[0], spots[0]), second = Placed(bells[1], spots[1]);
    EXPECT_FALSE(first.Overlaps(second));
    const float across = std::min(first.max.x, second.max.x) - std::max(first.min.x, second.min.x);
    EXPECT_LE(across, 0) << "side by side, not stacked";
    EXPECT_LE(std::abs(second.Center().y - first.Center().y), 60);
  }
}

// The task bubble never hides the people in the restaurant while it finds room elsewhere: Rosa under it, a cook at his
// stove, the guests at their tables. It keeps off the tables too where it can, but in a hall with no room clear of
// them it rather covers a table than a face; only where every place would cover someone does it stay by Rosa.
TEST(BubblePlacementTest, TheTaskBubbleNeverHidesThePeople) {
  const BubbleBox task = Over({500, 900}, BubbleKind::Guide, {340, 140});
  const Rect own = task.box;
  const Rect rosa = Rect::FromCenter({500, 820}, {90, 170});   // below her bubble, which stands over her head
  const Rect cook = Rect::FromCenter({560, 1110}, {90, 170});  // where the bubble would stand
  std::vector<Rect> tables, crowd;
  for (float x = 0; x <= 1080; x += 150) {
    for (float y = 0; y <= 1920; y += 120) tables.push_back(Rect::FromCenter({x, y}, {140, 110}));
  }
  for (float x = 0; x <= 1080; x += 100) {
    for (float y = 0; y <= 1920; y += 100) crowd.push_back(Rect::FromCenter({x, y}, {90, 90}));
  }
  struct Hall {
    const char* what;
    std::vector<Rect> tables, people;
    bool coversSomeone;
  };
  const Hall halls[] = {
      {"Rosa alone", {}, {rosa}, false},
      {"a cook where it would stand", {}, {rosa, cook}, false},
      {"a cook and tables all about", tables, {rosa, cook}, false},
      {"people everywhere", {}, crowd, true},
  };
  for (const Hall& hall : halls) {
    SCOPED_TRACE(hall.what);
    const BubbleSpot spot = PlaceBubbles(std::vector{task}, kScreen, {}, hall.tables, hall.people)[0];
    EXPECT_FALSE(spot.hidden);
    const Rect placed = Placed(task, spot);
    const bool covers =
        std::any_of(hall.people.begin(), hall.people.end(), [&](const Rect& p) { return placed.Overlaps(p); });
    EXPECT_EQ(covers, hall.coversSomeone);
    if (hall.coversSomeone) {
      EXPECT_EQ(spot.shift, Vec2(0)) << "with nowhere better it stays by Rosa";
    } else if (!spot.pinned) {
      EXPECT_LE(glm::length(spot.shift), 170) << "it stays near her";
    }
    // It keeps a place that stays clear.
    BubbleBox again = task;
    again.lastShift = spot.shift;
    if (spot.shift != Vec2(0) && !spot.pinned) {
      EXPECT_EQ(PlaceBubbles(std::vector{again}, kScreen, {}, hall.tables, hall.people)[0].shift, spot.shift);
    }
  }
  EXPECT_EQ(Placed(task, PlaceBubbles(std::vector{task}, kScreen, {}, {}, std::vector{rosa})[0]).min, own.min)
      << "over Rosa's head, clear of her, it stands where it always does";
}

// Talk yields to the labels as it does to what a tap acts on: the count of the next order at the pass keeps its place,
// and what a guest says stands beside it or waits. Nor does talk stand against a column of the HUD's buttons, where it
// would read as part of the panel.
TEST(BubblePlacementTest, TalkYieldsToLabelsAndKeepsClearOfTheHud) {
  const BubbleBox label = Over({500, 900}, BubbleKind::Note, {230, 50});
  const BubbleBox talk = Over({500, 880}, BubbleKind::Talk, {300, 70});
  const auto spots = PlaceBubbles(std::vector{talk, label}, kScreen, {});
  EXPECT_EQ(spots[1].shift, Vec2(0)) << "the label keeps its place";
  EXPECT_FALSE(spots[1].hidden);
  EXPECT_TRUE(spots[0].hidden || !Placed(talk, spots[0]).Overlaps(Placed(label, spots[1])));

  const Rect dock{{900, 700}, {1080, 1500}};
  const BubbleBox byTheDock = Over({800, 900}, BubbleKind::Talk, {300, 70});
  const BubbleSpot spot = PlaceBubbles(std::vector{byTheDock}, kScreen, std::vector{dock})[0];
  ASSERT_FALSE(spot.hidden);
  EXPECT_LE(Placed(byTheDock, spot).max.x, dock.min.x - 40) << "it stands well clear of the column";
  // A label may stand close by, as it is read as the thing's own.
  const BubbleBox note = Over({800, 900}, BubbleKind::Note, {300, 70});
  EXPECT_GT(Placed(note, PlaceBubbles(std::vector{note}, kScreen, std::vector{dock})[0]).max.x, dock.min.x - 40);
}

// The task bubble of a Rosa who stands under the left column of buttons waits at the edge with its arrow. With the
// hall full of guests and staff, no few moves aside free it of them all, but the screen has room below the tables: it
// stands there rather than over a guest on a stool, and so does the bubble of a Rosa just beside the column, which
// stands off. The boxes are those of a level-5 hall on the phone's screen.
TEST(BubblePlacementTest, ATaskBubbleAtTheEdgeInACrowdFindsTheRoomThatIsLeft) {
  const std::vector<Rect> edges = {{{0, 1772}, {1080, 1920}}, {{421, 1716}, {580, 1762}}, {{940, 1624}, {1052, 1740}},
                                   {{28, 854}, {140, 1740}},  {{906, 880}, {1072, 1582}}, {{932, 260}, {1052, 380}},
                                   {{0, 0}, {1080, 132}},     {{0, 22}, {1080, 192}}};
  const std::vector<Rect> people = {{{-38, 841}, {184, 1114}},  {{151, 1230}, {373, 1503}}, {{439, 1491}, {661, 1764}},
                                    {{624, 1397}, {847, 1670}}, {{222, 1525}, {444, 1798}}, {{827, 1297}, {1049, 1570}},
                                    {{500, 648}, {722, 921}},   {{356, 966}, {579, 1239}},  {{-58, 1007}, {165, 1279}},
                                    {{91, 924}, {314, 1197}},   {{176, 793}, {398, 1066}},  {{41, 438}, {263, 711}},
                                    {{-1, 1070}, {221, 1343}}};
  // The spot where the player's hand is at work comes after the people: over the room that is left, the bubble still
  // takes it rather than stand over a guest.
  const Rect hand = Rect::FromCenter({540, 400}, {1080, 800});
  BubbleBox near{{{-112, 1048}, {256, 1224}}, {73, 1048}, BubbleKind::Guide};
  const BubbleBox out = near;
  near.anchor = {200, 1048};  // in plain sight, just right of the column
  const struct {
    const char* what;
    BubbleBox task;
  } tasks[] = {{"out of sight", out}, {"in sight", near}};
  for (const auto& [what, task] : tasks) {
    for (const std::optional<Rect>& at : {std::optional<Rect>(), std::optional<Rect>(hand)}) {
      SCOPED_TRACE(testing::Message() << what << (at ? ", the hand below" : ""));
      const BubbleSpot spot = PlaceBubbles(std::vector{task}, kScreen, edges, {}, people, at)[0];
      ASSERT_FALSE(spot.hidden);
      EXPECT_TRUE(spot.pinned);
      const Rect placed = Placed(task, spot);
      for (const Rect& person : people) EXPECT_FALSE(placed.Overlaps(person)) << person.min.x << "," << person.min.y;
      for (const Rect& edge : edges) EXPECT_FALSE(placed.Overlaps(edge));
    }
  }
}

// A level-9 hall, as a restart left it: Rosa among the tables at the left, the kitchen's staff behind the counter, and
// one strip of room left by the stools. The task bubble stood off over the counter before the dishwasher came to stand
// under it; a place it keeps from before goes for the one that hides nobody.
TEST(BubblePlacementTest, ATaskBubbleThatStoodOffLeavesItsPlaceWhenSomebodyComesUnderIt) {
  const std::vector<Rect> edges = {{{0, 1772}, {1080, 1920}}, {{416, 1716}, {585, 1762}}, {{940, 1624}, {1052, 1740}},
                                   {{28, 854}, {140, 1740}},  {{906, 408}, {1072, 1582}}, {{932, 260}, {1052, 380}},
                                   {{0, 0}, {1080, 132}},     {{0, 22}, {1080, 192}}};
  const std::vector<Rect> people = {
      {{126, 697}, {348, 970}},    {{156, 781}, {379, 1054}},   {{603, 1347}, {825, 1620}}, {{789, 1253}, {1011, 1526}},
      {{751, 787}, {974, 1060}},   {{386, 1381}, {608, 1654}},  {{664, 504}, {886, 777}},   {{454, 930}, {676, 1203}},
      {{991, 1153}, {1213, 1426}}, {{821, 1011}, {1043, 1283}}, {{942, 792}, {1165, 1065}}, {{521, 822}, {743, 1095}},
      {{-49, 1107}, {174, 1379}},  {{96, 1107}, {319, 1379}},   {{236, 964}, {458, 1237}},  {{381, 964}, {603, 1237}},
      {{380, 1054}, {602, 1327}},  {{-62, 816}, {161, 1088}},   {{83, 816}, {306, 1088}},   {{343, 488}, {565, 761}},
      {{405, 491}, {627, 764}}};
  const std::vector<Rect> tables = {{{428, -146}, {795, 182}}, {{299, 900}, {540, 1096}}, {{583, 758}, {825, 953}},
                                    {{16, 1042}, {254, 1230}}, {{1, 751}, {243, 947}},    {{-36, 447}, {202, 635}}};
  const auto bubble = [](Rect box, Vec2 anchor, BubbleKind kind) { return BubbleBox{box, anchor, kind}; };
  std::vector<BubbleBox> bubbles = {
      bubble({{328, 1584}, {536, 1640}}, {429, 1566}, BubbleKind::Note),  // the sink's plate count
      bubble({{40, 904}, {432, 1080}}, {237, 904}, BubbleKind::Guide),
      bubble({{328, 880}, {512, 984}}, {420, 958}, BubbleKind::Work),
      bubble({{280, 1216}, {552, 1272}}, {416, 1241}, BubbleKind::Note),
      bubble({{928, 1304}, {1072, 1408}}, {1002, 1317}, BubbleKind::Work),
      bubble({{616, 736}, {792, 840}}, {704, 816}, BubbleKind::Work),
      bubble({{992, 1272}, {1144, 1376}}, {1066, 1285}, BubbleKind::Work),
      bubble({{32, 728}, {208, 832}}, {122, 810}, BubbleKind::Work),
      bubble({{128, 1008}, {264, 1112}}, {194, 846}, BubbleKind::Talk)};
  bubbles[0].fixed = true;
  BubbleBox& task = bubbles[1];
  task.lastShift = Vec2(172, 388);  // over the counter, where the dishwasher now stands
  const auto spots = PlaceBubbles(bubbles, kScreen, edges, tables, people);
  ASSERT_FALSE(spots[1].hidden);
  EXPECT_TRUE(spots[1].pinned);
  const Rect placed = Placed(task, spots[1]);
  for (const Rect& person : people) EXPECT_FALSE(placed.Overlaps(person)) << person.min.x << "," << person.min.y;
  for (const Rect& edge : edges) EXPECT_FALSE(placed.Overlaps(edge));
}
