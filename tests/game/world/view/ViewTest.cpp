#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/nav/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/camera/TalkCamera.h"
#include "game/world/effects/DepthSorting.h"
#include "game/world/effects/EffectHelp.h"
#include "game/world/input/HandRest.h"
#include "game/world/input/TapManager.h"
#include "support/EngineTest.h"

namespace {

using engine::Gesture;
using engine::GestureKind;
using engine::Vec2;
using ::testing::ElementsAre;

class ViewTest : public EngineTest {
 protected:
  static void Send(const Gesture& gesture) {
    engine::Gestures::On(gesture.kind).Invoke(gesture);
    Step();
  }
  static void Swipe(Vec2 by) {
    Send({.kind = GestureKind::SwipeStart});
    Send({.kind = GestureKind::Swipe, .position = by});
  }
  static engine::Rect View() { return CameraController::Instance().Main()->ViewRect(); }
};

TEST_F(ViewTest, TheViewFollowsTheFingerAndNeverLeavesItsArea) {
  const auto area =
      Spawn("<RestaurantCameras/>")->FindDeep("downstairsArea")->GetComponent<engine::Collider>()->Bounds();
  Step(2);
  const Vec2 start = View().Center();
  Swipe({100, 200});
  EXPECT_LT(glm::distance(View().Center(), start + Vec2(-1, -2)), 1e-3f);

  Swipe({9000, 9000});
  Send({.kind = GestureKind::Pinch, .deltaPinch = -5000});
  EXPECT_GT(View().Height(), 19);
  EXPECT_LT(glm::distance(View().min, area.min), 1e-3f);
  EXPECT_LE(View().max.y, area.max.y);
}

// Where the view may go is worked out at each zoom, not at each move, and again once the window's width has changed.
TEST_F(ViewTest, TheViewsRangeIsSetAtEachZoomAndEachWindowWidth) {
  auto& box = *Spawn("<RestaurantCameras/>")->FindDeep("downstairsArea")->GetComponent<engine::BoxCollider>();
  Step(2);
  const engine::Rect before = box.Bounds();
  box.size.x += 20;
  Swipe({-9000, 0});
  EXPECT_NEAR(View().max.x, before.max.x, 1e-3f) << "the range of the zoom as it was set";

  Send({.kind = GestureKind::Pinch, .deltaPinch = -1});
  Swipe({-9000, 0});
  EXPECT_NEAR(View().max.x, box.Bounds().max.x, 1e-3f) << "a zoom sets it anew";

  engine::Screen::SetReachWidth(2 * engine::Screen::kWidth);
  Swipe({-9000, 0});
  EXPECT_NEAR(View().Width(), 2 * View().Height() * 9 / 16, 1e-3f);
  EXPECT_NEAR(View().max.x, box.Bounds().max.x, 1e-3f) << "the wider view still keeps to the area";
  Swipe({9000, 0});
  EXPECT_NEAR(View().min.x, box.Bounds().min.x, 1e-3f);
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

TEST_F(ViewTest, EachRegionKeepsItsOwnViewAndTheRoomsShareOne) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  CameraController& cameras = CameraController::Instance();
  Swipe({300, 0});
  const Vec2 left = View().Center();

  cameras.SwitchCameraByRegion(RestaurantRegion::Room3);
  cameras.SwitchCameraByRegion(RestaurantRegion::Kitchen);
  EXPECT_EQ(cameras.CurrentRegion(), RestaurantRegion::Room1);
  cameras.SwitchCameraByRegion(RestaurantRegion::SecondFloor);
  RunFor(0.5);
  EXPECT_GT(View().min.x, 30);
  cameras.SwitchCameraByRegion(RestaurantRegion::None);
  RunFor(0.5);
  EXPECT_LT(glm::distance(View().Center(), left), 1e-3f);
}

TEST_F(ViewTest, AConversationHoldsWhatWasJustOpenedInViewAndGivesThePlayerTheirViewBack) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  TalkCamera& talk = TalkCamera::Instance();
  const Vec2 players = View().Center();
  const engine::Vec3 opened(players + Vec2(2, 1.5f), 0);
  const auto talkFor = [&](double seconds, bool shows) {
    for (double t = 0; t < seconds; t += 1 / 60.0) {
      talk.Update(1 / 60.0f, shows);
      Step();
    }
  };

  // The player opens the room, and the conversation about it glides to its speaker first, far to the left.
  talk.OnOpened(opened);
  talk.BeginTalk(/*givesViewBack=*/true);
  camera->LookMoveAt(engine::Vec3(players - Vec2(4, 0), 0), {}, 0.3f);
  talkFor(0.4, true);
  talk.ShowSubject();
  talkFor(3, true);
  // All the while that it is read, the room stands in the upper part of the view, clear of the words below.
  const engine::Rect view = View();
  EXPECT_NEAR(view.Center().x, opened.x, 1e-3f);
  EXPECT_GT(opened.y, view.Center().y + 0.15f * view.Height());
  EXPECT_LT(opened.y, view.max.y - 0.15f * view.Height());

  // A second conversation right after the first comes back to the same view in the end.
  talkFor(0.2, false);
  talk.BeginTalk(/*givesViewBack=*/false);
  talkFor(1, true);
  talkFor(1.5, false);
  EXPECT_LT(glm::distance(View().Center(), players), 1e-3f);

  // What was opened long before a conversation is not what it speaks of, and a conversation that comes by itself
  // leaves the view with its speaker.
  talk.OnOpened(opened);
  RunFor(9);
  talk.BeginTalk(/*givesViewBack=*/false);
  talk.ShowSubject();
  talkFor(1, true);
  EXPECT_LT(glm::distance(View().Center(), players), 1e-3f);
  camera->LookMoveAt(engine::Vec3(players - Vec2(4, 0), 0), {}, 0.3f);
  talkFor(1, true);
  talkFor(1.5, false);
  EXPECT_LT(glm::distance(View().Center(), players - Vec2(4, 0)), 1e-3f);
}

// The view that a conversation gives back goes back as the tap that closed the words lifts, before the player has
// looked for the next thing to tap. Once that moment has passed it does not come under a hand that keeps still only
// while it aims at a bubble: it waits for a hand that has rested long. And the glide to what the words speak of waits
// while the words just come still let a tap through to the restaurant.
TEST_F(ViewTest, AConversationsOwnGlidesNeverComeUnderAHandThatTakesAim) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  TalkCamera& talk = TalkCamera::Instance();
  const Vec2 players = View().Center();
  const Vec2 speaker = players - Vec2(4, 0);
  const Vec2 beside{-50, -50};  // where a tap meets nothing
  const auto talkFor = [&](double seconds, bool shows) {
    for (double t = 0; t < seconds; t += 1 / 60.0) {
      talk.Update(1 / 60.0f, shows);
      Step();
    }
  };
  const auto tap = [&] {
    engine::Input::Press(beside);
    Step(3);
    engine::Input::Release(beside);
  };
  const auto talkAtTheSpeaker = [&] {
    talk.BeginTalk(/*givesViewBack=*/true);
    camera->LookMoveAt(engine::Vec3(speaker, 0), {}, 0.2f);
    talkFor(1, true);
    ASSERT_LT(glm::distance(View().Center(), speaker), 1e-3f);
  };

  talkAtTheSpeaker();
  tap();  // closes the words
  talkFor(0.7, false);
  EXPECT_LT(glm::distance(View().Center(), players), 1e-3f) << "back as the words close";

  RunFor(4);
  talkAtTheSpeaker();
  tap();
  talkFor(0.5, true);  // the last words linger past the tap's moment
  talkFor(2, false);   // the hand keeps still, aiming
  EXPECT_LT(glm::distance(View().Center(), speaker), 1e-3f) << "not under a hand that keeps still a moment";
  tap();  // the tap it aimed
  talkFor(0.3, false);
  EXPECT_LT(glm::distance(View().Center(), speaker), 1e-3f) << "not as that hand taps, long after the words";
  talkFor(HandRest::kLongestWaitSeconds + 1, false);
  EXPECT_LT(glm::distance(View().Center(), players), 1e-3f) << "once the hand has rested long";

  const engine::Vec3 opened(players + Vec2(2, 1.5f), 0);
  talk.OnOpened(opened);
  talk.BeginTalk(/*givesViewBack=*/false);
  talk.ShowSubject();
  talkFor(ArrivalGrace::kGraceSeconds - 0.05, true);
  EXPECT_LT(glm::distance(View().Center(), players), 1e-3f) << "still while a tap goes through the new words";
  talkFor(1, true);
  EXPECT_NEAR(View().Center().x, opened.x, 1e-3f) << "then what they speak of comes into view";
}

// The game's own glides never start under a hand at work: one asked for while a finger is down, or just after a tap,
// starts once the hand has kept still a moment, and is dropped when the player has slid the view meanwhile. A talk's
// way back is dropped too once the player has slid the view away from where the talk left it.
TEST_F(ViewTest, TheGamesOwnGlidesWaitForAStillHandAndNeverUndoThePlayersSlide) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const Vec2 start = View().Center();
  const engine::Vec3 there(start + Vec2(3, 1), 0);
  const Vec2 beside{-50, -50};  // where a tap meets nothing
  int arrived = 0;
  const engine::Callback onArrived{camera.Get(), [&arrived] { ++arrived; }};

  engine::Input::Press(beside);
  Step();
  camera->LookMoveAt(there, onArrived, 0.2f);
  RunFor(1);
  EXPECT_LT(glm::distance(View().Center(), start), 1e-3f) << "not while the finger is down";
  engine::Input::Release(beside);
  RunFor(0.2f);
  EXPECT_LT(glm::distance(View().Center(), start), 1e-3f) << "nor just after it lifted";
  RunFor(1.2f);
  EXPECT_LT(glm::distance(View().Center(), Vec2(there)), 1e-3f) << "once the hand has rested";
  EXPECT_EQ(arrived, 1);
  // What stands well inside the view needs no glide to be seen; what lies by its edge, under the HUD, does.
  EXPECT_TRUE(camera->ShowsWell(there + engine::Vec3(0.2f * camera->ViewHeight() / 2, 0, 0)));
  EXPECT_FALSE(camera->ShowsWell(there + engine::Vec3(0, 0.8f * camera->ViewHeight() / 2, 0)));

  // Asked for under a finger that then slides the view: dropped, though its caller still hears that it is over.
  engine::Input::Press(beside);
  Step();
  camera->LookMoveAt(engine::Vec3(start, 0), onArrived, 0.2f);
  Swipe({-100, 0});
  engine::Input::Release(beside);
  const Vec2 slid = View().Center();
  RunFor(1.5f);
  EXPECT_LT(glm::distance(View().Center(), slid), 1e-3f);
  EXPECT_EQ(arrived, 2);

  // A talk that gives the view back does not take back a slide made after it.
  TalkCamera& talk = TalkCamera::Instance();
  talk.BeginTalk(/*givesViewBack=*/true);
  camera->LookMoveAt(engine::Vec3(slid + Vec2(-3, 0), 0), {}, 0.2f);
  for (int frame = 0; frame < 60; ++frame) talk.Update(1 / 60.0f, true), Step();
  talk.Update(1 / 60.0f, false);
  Step();
  Swipe({0, 100});
  const Vec2 mine = View().Center();
  for (int frame = 0; frame < 180; ++frame) talk.Update(1 / 60.0f, false), Step();
  EXPECT_LT(glm::distance(View().Center(), mine), 1e-3f) << "the player's own view stays";
  EXPECT_FALSE(talk.HeldView()) << "and the way back is forgotten";
}

// However long a glide of the game's own has waited, it never starts just after a tap: a player who taps fast, as at
// the sink, has the next tap on its way, aimed at what stands there now. One that comes with Rosa's words, which take
// the screen, comes with them.
TEST_F(ViewTest, TheGamesOwnGlidesNeverStartUnderTheTapsOfABusyHand) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const Vec2 start = View().Center();
  const engine::Vec3 there(start + Vec2(3, 1), 0);
  const Vec2 beside{-50, -50};  // where a tap meets nothing
  const auto tap = [&] {
    engine::Input::Press(beside);
    Step(3);
    engine::Input::Release(beside);
  };
  const auto at = [&](Vec2 point) { return glm::distance(View().Center(), point) < 1e-3f; };

  tap();
  camera->LookMoveAt(there, {}, 0.2f);  // asked for by the game just as the taps begin
  bool moved = false;
  for (double t = 0; t < 2 * HandRest::kRestlessSeconds; t += 0.3) {
    tap();
    RunFor(0.25f);
    moved = moved || !at(start);
  }
  EXPECT_FALSE(moved) << "not between the taps of a busy hand, however long it waited";
  RunFor(static_cast<float>(HandRest::kGlideRestSeconds) + 0.3f);
  EXPECT_TRUE(at(Vec2(there))) << "once the hand has rested";

  const auto whenHerWordsCome = [&](RestaurantCamera::Moment moment, engine::Vec3 to) {
    RunFor(static_cast<float>(HandRest::kBreatherSeconds));
    tap();
    RunFor(0.6f);
    ASSERT_TRUE(HandRest::MayTalk());
    camera->LookMoveAt(to, {}, 0.2f, moment);
    RunFor(0.3f);
  };
  whenHerWordsCome(RestaurantCamera::Moment::AtRest, engine::Vec3(start, 0));
  EXPECT_TRUE(at(start)) << "one that comes with her words comes with them";
}

// A glide that only shows a place, such as where Rosa stands with a new task, never moves the room under a player who
// looks it over before the next tap, however long they look: it goes as they look at what a tap of theirs just did,
// and is given up when no tap comes.
TEST_F(ViewTest, AGlideThatOnlyShowsAPlaceGoesJustAfterATapAndNeverUnderALookingHand) {
  Spawn("<RestaurantCameras/>");
  Step(2);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const Vec2 beside{-50, -50};  // where a tap meets nothing
  const auto tap = [&] {
    engine::Input::Press(beside);
    Step(3);
    engine::Input::Release(beside);
  };
  const auto at = [&](Vec2 point) { return glm::distance(View().Center(), point) < 1e-3f; };
  constexpr auto kAlone = RestaurantCamera::Moment::AloneAtRest;

  struct Case {
    const char* what;
    float lookSeconds;  // the hand rests this long before the glide is asked for, and after
  };
  float side = 1;
  for (const Case& c : {Case{"a look at rest", 1.2f}, Case{"a longer look", 3.0f}, Case{"a long look", 4.5f}}) {
    SCOPED_TRACE(c.what);
    const Vec2 from = View().Center();
    const engine::Vec3 there(from + Vec2(2 * side, side), 0);
    side = -side;
    tap();
    RunFor(c.lookSeconds);
    bool arrived = false;
    camera->LookMoveAt(there, engine::Callback([&arrived] { arrived = true; }), 0.2f, kAlone);
    RunFor(c.lookSeconds);
    EXPECT_TRUE(at(from)) << "the room stays still under the player's look";
    tap();
    RunFor(0.2f);
    EXPECT_TRUE(at(from)) << "nor does it move under the finger that has just lifted";
    RunFor(0.6f);
    EXPECT_TRUE(at(Vec2(there))) << "it goes as the player looks at what the tap did";
    EXPECT_TRUE(arrived);
  }

  RunFor(static_cast<float>(HandRest::kLookSeconds));
  const Vec2 from = View().Center();
  bool told = false;
  camera->LookMoveAt(engine::Vec3(from + Vec2(-3, 0), 0), engine::Callback([&told] { told = true; }), 0.2f, kAlone);
  RunFor(static_cast<float>(RestaurantCamera::kAloneWaitSeconds) - 0.5f);
  EXPECT_TRUE(at(from)) << "a glide that no tap let go waits a while";
  RunFor(1.5f);
  EXPECT_TRUE(told) << "and then goes under the hand at rest, as the glides that bring something do";
  EXPECT_TRUE(at(from + Vec2(-3, 0)));
  EXPECT_FALSE(camera->HasHeldGlide());
}

TEST_F(ViewTest, TheFrameRateDropsUntilTheNextTouch) {
  Spawn(R"(<RestaurantCameras><InputController leaveTime="1"/></RestaurantCameras>)");
  RunFor(1.1);
  EXPECT_EQ(engine::Application::GetSettings().targetFrameRate, 30);
  Send({.kind = GestureKind::UITouchUp});
  EXPECT_EQ(engine::Application::GetSettings().targetFrameRate, 60);
}

TEST_F(ViewTest, ATapGoesToTheNewestEnabledActionOrToAllWhenItPenetrates) {
  const auto root = Spawn(R"(<Node><TapManager/><Camera name="camera"/>
      <Node name="a"><BoxCollider/><ITouchAction/></Node>
      <Node name="b"><BoxCollider/><BoxCollider offset="0.1,0"/><ITouchAction layer="Room"/></Node></Node>)");
  std::string taps;
  for (const auto& action : root->GetComponentsInChildren<ITouchAction>()) {
    action->onTap.Add([&taps, action] { taps += action->GetNode().Name(); });
  }
  const auto tap = [&](bool overUI = false) {
    Send({.kind = GestureKind::SingleTap, .position = engine::Screen::Size() / 2.f, .isOverUI = overUI});
    return std::exchange(taps, "");
  };
  const auto manager = root->GetComponent<TapManager>();

  EXPECT_EQ(tap(true), "");
  EXPECT_EQ(tap(), "b");
  manager->penetrate = true;
  EXPECT_EQ(tap(), "ba");
  manager->DisableLayer(TapLayer::Room);
  EXPECT_EQ(tap(), "a");
}

TEST_F(ViewTest, AnEffectEndedEarlyDoesNotCutShortTheNextUseOfItsNode) {
  EffectHelp& effects = EffectHelp::Instance();
  effects.Recycle(effects.PlayEffect("P_Effect_Washing_01", engine::Vec3(0), 0.2f));
  const engine::Lease<engine::Node> second = effects.PlayEffect("P_Effect_Washing_01", engine::Vec3(1, 2, 0), 1);
  RunFor(0.5);
  ASSERT_TRUE(second && second->IsActiveInHierarchy());
  EXPECT_EQ(second->Position(), engine::Vec3(1, 2, 0));
  RunFor(0.6);
  EXPECT_FALSE(second);
}

TEST_F(ViewTest, WhatIsHigherOnTheScreenIsDrawnFirst) {
  const auto root = Spawn(R"(<Node><Node pos="0,5"><SortingGroup/><SortingElement/></Node>
      <Node pos="0,3"><SortingGroup/><SortingElement offsetPoint="0,-5"/></Node>
      <Node pos="0,1"><SortingGroup/><SortingElement/></Node></Node>)");
  Step(2);
  std::vector<int> orders;
  for (const auto& element : root->GetComponentsInChildren<SortingElement>()) orders.push_back(element->SortingOrder());
  EXPECT_THAT(orders, ElementsAre(1, 3, 2));
}

TEST_F(ViewTest, ChildrenAreSpreadOverACircleOrAnArc) {
  const std::pair<const char*, std::vector<float>> cases[] = {
      {R"(initAngle="90")", {90, -150, -30}},
      {R"(mode="Sector")", {0, 45, 90}},
      {R"(mode="Sector" sectorAlignCenter="true")", {22.5f, 45, 67.5f}},
      {R"(mode="Sector" sectorAlignCenter="true" sectorClockwise="false" keepRadLen="true" keepRadLenVal="17.4533")",
       {-35, -45, -55}},
  };
  for (const auto& [settings, expected] : cases) {
    const auto root = Spawn(fmt::format(R"(<CircleLayoutGroup radius="100" sectorAngle="90" {}>
        <Repeat count="3"><Rect size="10"/></Repeat></CircleLayoutGroup>)",
                                        settings));
    engine::Layout::Flush();
    std::vector<float> angles;
    for (const auto& child : root->Children())
      angles.push_back(std::atan2(child->LocalPosition().y, child->LocalPosition().x) * engine::kRadToDeg);
    EXPECT_THAT(angles, ::testing::Pointwise(::testing::FloatNear(0.01f), expected)) << settings;
  }
}

}  // namespace
