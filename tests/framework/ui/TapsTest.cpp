/*
 * Checks that the tap targets reported by UiQuery agree with what EventSystem hits, and that a
 * press arriving before the last one was released goes to the right node. Both tests place
 * overlapping images on the empty stage and step once before querying or pressing.
 */
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/StageTest.h"

namespace {

namespace EventSystem = engine::EventSystem;
using engine::InputEvent;
using engine::Node;
using engine::Ref;

using TapsTest = StageTest;

// Hides its node when the press it heard ends.
class HidesWhenReleased : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerUp(const engine::PointerEvent&) override { GetNode().SetActive(false); }
};

class CountsPresses : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { ++presses; }
  int presses = 0;
};

// Returns null when the node has no entry. The pointer leads into the list, so the list must
// outlive it.
const engine::UiQuery::Tappable* TappableOf(const engine::List<engine::UiQuery::Tappable>& found, const Node& node) {
  for (const auto& tappable : found) {
    if (tappable.node == &node) return &tappable;
  }
  return nullptr;
}

TEST_F(TapsTest, WhatTheTapperFindsIsWhatATapThereHits) {
  // A button turned and scaled, with its middle covered; one half cut off by a list's edge; one whose group lets taps
  // through to the button below it.
  Node& root = Place(R"(<Rect anchor='fill'>
      <Image name='turned' mode='Solid' color='#FF0000' size='300,120' pos='-250,400' rotation='35' scale='1.5'>
        <Button/></Image>
      <Image name='cover' mode='Solid' color='#000000' size='80' pos='-250,400' tapTarget='true'/>
      <Rect name='list' size='400' pos='200,-300'><RectMask/>
        <Image name='half' mode='Solid' color='#00FF00' size='200' pos='200,0'><Button/></Image>
      </Rect>
      <Image name='below' mode='Solid' color='#0000FF' size='200' pos='-250,-500'><Button/></Image>
      <Image name='through' mode='Solid' color='#FFFF00' size='200' pos='-250,-500'>
        <CanvasGroup blocksTaps='false'/><Button/></Image>
    </Rect>)");
  playthrough.Step();
  const auto found = engine::UiQuery::Tappables();
  for (const auto& tappable : found) {
    // The hit may be a child of the tappable node, hence the IsUnder check below.
    EXPECT_EQ(EventSystem::HitTest(tappable.point), tappable.hit) << tappable.node->Name();
    EXPECT_TRUE(tappable.hit && tappable.hit->IsUnder(*tappable.node)) << tappable.node->Name();
  }

  const auto* turned = TappableOf(found, *root.Find("turned"));
  ASSERT_TRUE(turned) << "only its ends show beside the cover";
  // The centre is at (290, 1360), under the cover. The cover is 80 wide, so a point outside it is
  // more than 40 away.
  EXPECT_GT(glm::distance(turned->point, engine::Vec2(540 - 250, 960 + 400)), 40);
  const auto* half = TappableOf(found, *root.Find("list/half"));
  ASSERT_TRUE(half);
  // The list spans x 540 to 940 and the button 840 to 1040, so its own centre lies right on the
  // cut and the tap point must be left of it.
  EXPECT_LT(half->point.x, 540 + 200 + 200) << "the list's edge cuts it";
  // It lies exactly over the button below, which must be found in its place.
  EXPECT_FALSE(TappableOf(found, *root.Find("through")));
  ASSERT_TRUE(TappableOf(found, *root.Find("below")));
  EXPECT_EQ(TappableOf(found, *root.Find("below"))->hit, root.Find("below"));
}

TEST_F(TapsTest, APressThatEndsAnUnreleasedOneLandsOnWhatTheEndingLeaves) {
  Node& root = Place(R"(<Rect anchor='fill'>
      <Image name='below' mode='Solid' color='#0000FF' size='200' tapTarget='true'/>
      <Image name='above' mode='Solid' color='#FF0000' size='200' tapTarget='true'/>
    </Rect>)");
  CountsPresses& below = *root.Find("below")->AddComponent<CountsPresses>();
  CountsPresses& above = *root.Find("above")->AddComponent<CountsPresses>();
  // Shares the node with the counter, so the node that counts the first press also hides when that
  // press ends.
  root.Find("above")->AddComponent<HidesWhenReleased>();
  playthrough.Step();
  const engine::Vec2 middle(540, 960);
  EventSystem::Handle({.kind = InputEvent::Kind::Press, .position = middle});
  EXPECT_EQ(above.presses, 1);
  // The second press ends the first, which hides the one above: it goes to the one that was under it.
  EventSystem::Handle({.kind = InputEvent::Kind::Press, .position = middle});
  EXPECT_FALSE(root.Find("above")->IsActiveSelf());
  EXPECT_EQ(above.presses, 1);
  EXPECT_EQ(below.presses, 1);
  // Ends the second press, so the test leaves none held.
  EventSystem::Handle({.kind = InputEvent::Kind::Release, .position = middle});
}

}  // namespace
