#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/scene/CameraEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/RestaurantEnums.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/restaurant/facilities/Placeholder.h"
#include "game/roles/GuideRole.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/effects/NameFollowObject.h"
#include "play/FullRestaurant.h"
#include "play/LayoutCheck.h"
#include "support/GameTest.h"
#include "ui/home/LevelPanels.h"
#include "ui/hud/CustomerEventTipsHudItem.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/KitchenHudItems.h"
#include "ui/hud/ProgressHudItems.h"
#include "ui/hud/TableHudItems.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/TipsHudItem.h"
#include "ui/hud/bubbles/BubbleLayout.h"
#include "ui/hud/bubbles/BubblePin.h"
#include "ui/hud/bubbles/BubbleRole.h"
#include "ui/story/PlotPanel.h"

namespace {

class BubbleLayoutTest : public GameTest {
 protected:
  // A node of the world at a point of the screen, in pixels from the lower left.
  engine::Ref<engine::Node> ThingAt(engine::Vec2 screen) {
    const engine::Ref<engine::Node> thing = engine::Node::Create("thing");
    thing->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(screen));
    return thing;
  }

  const BubbleLayout& Layout() {
    return *Korvel::UIManager::Instance().FindUI<HudPanel>()->GetComponent<BubbleLayout>();
  }

  static engine::Ref<BubblePin> PinOf(const engine::Ref<engine::Node>& thing) {
    for (const auto& pin : play::FindShown("BubblePin")) {
      if (pin->GetComponent<BubblePin>()->target() == thing) return pin->GetComponent<BubblePin>();
    }
    return nullptr;
  }

  // How far a bubble may stand from its thing and still be read as its bubble, with its tail.
  static constexpr float kReach = 200;

  static bool TailShows(const engine::Node& tail) { return engine::UiQuery::IsVisible(tail); }

  template <class Item>
  const BubbleLayout::Placed& PlacedOf(const engine::Lease<Item>& item) {
    for (const auto& placed : Layout().LastPlaced()) {
      if (placed.item.Get() == item.Get()) return placed;
    }
    throw engine::Error("the bubble was not laid out");
  }

  // Rosa's first story on the screen: where her portrait and her words stand.
  struct StoryOnScreen {
    engine::Rect speaker, words;
  };
  StoryOnScreen ShowFirstStory() {
    constexpr int kFirstStory = 10011;
    Korvel::RowList<Korvel::StoryConfig> pages;
    GameDataHelp::Instance().GetStoryConfigsBySubId(kFirstStory, pages);
    EXPECT_FALSE(pages.empty());
    Core::UI::GetModel<PlotPanelModel>().SetData(pages, /*showsSpeed=*/false);
    Korvel::UIManager::Instance().Show<PlotPanel>();
    RunFor(0.5f);
    return {*BubbleLayout::BoundsOf(*play::FindShown("PlotPanel/roles/role").at(0)),
            *BubbleLayout::BoundsOf(*play::FindShown("PlotPanel/box").at(0))};
  }

  // The story task in hand, its words heard: the task of this id, read from `row` where given, else from the tables,
  // and already done if `done`.
  static auto TaskInHand(int id, const Korvel::TaskConfig* row = nullptr, bool done = false) {
    auto task = engine::MakeShared<RuntimeTaskData>();
    task->ID = task->data.id = id;
    task->cfg = row ? row : GameDataHelp::Instance().GetTaskConfigById(id);
    task->SetTaskState(TaskState::StoryPlayed);
    if (done) task->CompleteTask();
    TaskManager::Instance().curStoryTaskData = task;
    return task;
  }
};

TEST_F(BubbleLayoutTest, BubblesOverOneSpotPartAndOneOutOfSightStandsAtTheEdgeWithAWayThere) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto first = ThingAt(middle), second = ThingAt(middle), third = ThingAt(middle);
  engine::Lease<OrderHudItem> a = HudManager::Instance().AddHud<OrderHudItem>(first);
  engine::Lease<OrderHudItem> b = HudManager::Instance().AddHud<OrderHudItem>(second);
  engine::Lease<OrderHudItem> c = HudManager::Instance().AddHud<OrderHudItem>(third);
  RunFor(0.5f);
  const engine::Rect boxA = PlacedOf(a).box, boxB = PlacedOf(b).box, boxC = PlacedOf(c).box;
  EXPECT_FALSE(boxA.Overlaps(boxB) || boxA.Overlaps(boxC) || boxB.Overlaps(boxC));
  EXPECT_FALSE(PlacedOf(a).pinned);
  EXPECT_TRUE(play::FindShown("BubblePin").empty());

  // The third thing goes far off to the left: its bubble comes to the left edge, with its line and a pin over it.
  third->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle - engine::Vec2(3000, 0)));
  RunFor(0.5f);
  const BubbleLayout::Placed& away = PlacedOf(c);
  EXPECT_TRUE(away.pinned);
  EXPECT_LT(away.box.min.x, 200);
  EXPECT_GE(away.box.min.x, 0);
  EXPECT_FALSE(play::FindShown("OrderHudItem/why").empty());
  ASSERT_EQ(play::FindShown("BubblePin").size(), 1u);
  ASSERT_TRUE(PinOf(third));
  ASSERT_TRUE(play::FindTapPoint("BubblePin/catcher").has_value());

  // Back in sight, it acts again and the pin goes.
  third->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle + engine::Vec2(0, -300)));
  RunFor(0.5f);
  EXPECT_FALSE(PlacedOf(c).pinned);
  EXPECT_TRUE(play::FindShown("BubblePin").empty());
  EXPECT_TRUE(play::FindShown("OrderHudItem/why").empty());

  // Far off again, its pin's tap sends the camera there. Wherever the camera stops, the bubble itself then takes taps:
  // a pin that the camera could not follow catches no more.
  third->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle - engine::Vec2(3000, 0)));
  RunFor(0.5f);
  ASSERT_TRUE(PlacedOf(c).pinned);
  PinOf(third)->OnTap();
  RunFor(2);
  if (const auto pin = PinOf(third)) {
    EXPECT_FALSE(pin->GetNode().Find("catcher")->IsActiveInHierarchy());
  }
  EXPECT_TRUE(engine::UiQuery::TapPoint(*c->GetNode().Find("bubble")).has_value());
  for (auto* item : {&a, &b, &c}) HudManager::RemoveAndClear(*item);
}

// The travelling merchant's line is wider than his bubble: at either edge of the screen, for a merchant out of sight,
// it slides in beside the bubble instead of running off the screen.
TEST_F(BubbleLayoutTest, ALineWiderThanItsBubbleAtTheEdgeStaysOnTheScreen) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const engine::Rect screen = engine::Screen::Reach();
  for (const float side : {-1.0f, 1.0f}) {
    const auto thing = ThingAt(middle + engine::Vec2(side * 3000, 0));
    engine::Lease<CustomerEventTipsHudItem> merchant = HudManager::Instance().AddHud<CustomerEventTipsHudItem>(thing);
    RunFor(0.5f);
    ASSERT_TRUE(PlacedOf(merchant).pinned);
    const auto line = play::FindShown("CustomerEventTipsHudItem/why/text");
    ASSERT_FALSE(line.empty()) << "a bubble at the edge says why";
    const engine::Rect text = engine::UiSpace::ToScreen(line[0]->GetRect()->WorldRect());
    const engine::Rect bubble = PlacedOf(merchant).box;
    EXPECT_GE(text.min.x, screen.min.x) << "on the " << (side < 0 ? "left" : "right");
    EXPECT_LE(text.max.x, screen.max.x) << "on the " << (side < 0 ? "left" : "right");
    EXPECT_LT(text.min.x, bubble.max.x) << "it still stands under its bubble";
    EXPECT_GT(text.max.x, bubble.min.x);
    HudManager::RemoveAndClear(merchant);
  }
}

// The sink's plate count has nothing to tap and never says why it waits. Measured with the line of its call to wash
// up, it once took a box twice its width, and hid for good, once it had waited, whenever a bell stood below it. It
// shows, and keeps its place, beside a bell that leaves it clear.
TEST_F(BubbleLayoutTest, TheSinksPlateCountShowsBesideABellThatLeavesItClear) {
  // Left of the middle, clear of the padlocks' labels.
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f - engine::Vec2(300, 200);
  const auto sink = ThingAt(middle);
  engine::Lease<WashHudItem> count = HudManager::Instance().AddHud<WashHudItem>(sink);
  count->Init(FloorType::FirstFloor);
  RunFor(0.5f);
  const engine::Node& number = *count->GetNode().Find("count");
  ASSERT_TRUE(engine::UiQuery::IsVisible(number));
  const engine::Rect alone = *BubbleLayout::BoundsOf(number);

  const auto pass = ThingAt(middle);
  engine::Lease<OrderHudItem> bell = HudManager::Instance().AddHud<OrderHudItem>(pass);
  RunFor(0.5f);
  // The bell's top 20 pixels below the count's foot, where the line would have stood.
  const float down = alone.min.y - 20 - PlacedOf(bell).box.max.y;
  pass->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle + engine::Vec2(0, down)));
  RunFor(11);
  EXPECT_TRUE(engine::UiQuery::IsVisible(number)) << "the bell leaves it clear";
  EXPECT_EQ(*BubbleLayout::BoundsOf(number), alone) << "it keeps its place";
  EXPECT_FALSE(PlacedOf(bell).box.Overlaps(alone));
  HudManager::RemoveAndClear(bell);
  HudManager::RemoveAndClear(count);
}

// The level's score card hangs below the top bar for a few seconds after each gain, where the kitchen and its bubbles
// often are: a bubble that a tap acts on steps aside from it as from the rest of the HUD, rather than lie under it.
TEST_F(BubbleLayoutTest, ABubbleStepsAsideFromTheScoreCard) {
  RunFor(0.5f);
  const auto pass = ThingAt({engine::Screen::Size().x / 2.0f + 60, engine::Screen::Size().y - 560});
  engine::Lease<OrderHudItem> bell = HudManager::Instance().AddHud<OrderHudItem>(pass);
  RunFor(0.5f);
  const engine::Rect before = PlacedOf(bell).box;
  LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 10, 6);
  Await("PlayerLevelDetailPanel/current");
  Step();
  const engine::Rect card = *BubbleLayout::BoundsOf(*play::FindShown("PlayerLevelDetailPanel/card").at(0));
  ASSERT_TRUE(before.Overlaps(card)) << "the bell stood where the card comes";
  for (int frame = 0; frame < 60 && Korvel::UIManager::Instance().FindUI<PlayerLevelDetailPanel>(); ++frame) {
    Step();
    if (frame < 20) continue;  // on its way aside
    EXPECT_FALSE(PlacedOf(bell).box.Overlaps(card)) << "at frame " << frame;
    EXPECT_FALSE(PlacedOf(bell).hidden);
  }
  HudManager::RemoveAndClear(bell);
}

// A bubble whose thing stands in the middle of the view with only a widget of the HUD over it, as a card that rolls up
// for a few seconds, is pinned beside it, with a pin that would take the camera there. The camera has nowhere to go, so
// the tap that the player aimed at the bubble does the bubble's work, where before it did nothing at all: the bell of a
// dish that waits at the pass just after a purchase.
TEST_F(BubbleLayoutTest, APinnedBubbleWhoseThingIsInTheMiddleOfTheViewDoesItsWorkAtTheFirstTap) {
  RunFor(0.5f);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto pass = ThingAt(middle);
  engine::Lease<OrderHudItem> bell = HudManager::Instance().AddHud<OrderHudItem>(pass);
  int worked = 0;
  bell->GetNode().Find("bubble")->GetComponent<engine::Button>()->onClick.Add([&worked] { ++worked; });
  RunFor(0.5f);
  const engine::Ref<engine::Node> widget =
      engine::Templates::Parse(R"(<Rect size="0"><HudEdges edges="#block"/><Rect name="block" size="200,200"/></Rect>)")
          ->Clone(play::FindShown("HudPanel").at(0));
  widget->SetPosition(engine::Vec3(engine::UiSpace::ToWorld(middle), 0));  // over the thing
  RunFor(0.5f);
  ASSERT_TRUE(PlacedOf(bell).pinned) << "the widget stands over the thing";
  ASSERT_TRUE(PinOf(pass));
  ASSERT_TRUE(camera->ShowsAlready(pass->Position()));
  const engine::Vec3 view = camera->LookPoint();
  ASSERT_TRUE(PinOf(pass)->GetNode().Find("catcher")->IsActiveInHierarchy()) << "the pin catches the tap";
  PinOf(pass)->OnTap();
  RunFor(0.5f);
  EXPECT_EQ(worked, 1) << "the tap did the bubble's work";
  EXPECT_LT(glm::distance(camera->LookPoint(), view), RestaurantCamera::kMovedAway) << "and the view stayed";

  // A thing far off: the pin's tap takes the camera there, and does not act on what the player has not seen.
  pass->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle - engine::Vec2(3000, 0)));
  RunFor(0.5f);
  ASSERT_TRUE(PinOf(pass));
  PinOf(pass)->OnTap();
  RunFor(0.1f);
  EXPECT_EQ(worked, 1);
  widget->Destroy();
  HudManager::RemoveAndClear(bell);
}

// The tags that float under the top bar (the income, what holds the level) are no bubbles: the sink's count, whose
// place is fixed by the sink, stands off them by a berth where its sink lies just beside one, so that the two never
// read as one strip; and the layout check says so of a count that stands against one.
TEST_F(BubbleLayoutTest, TheSinksPlateCountStandsOffTheTagsUnderTheTopBar) {
  RunFor(0.5f);
  const auto pills = HudEdges::ShownPills();
  const auto income =
      std::find_if(pills.begin(), pills.end(), [](const auto& pill) { return pill.node->Name() == "income"; });
  ASSERT_NE(income, pills.end());
  // Just right of the income, level with it.
  const auto sink = ThingAt({income->rect.max.x + 40, income->rect.min.y - 44});
  engine::Lease<WashHudItem> count = HudManager::Instance().AddHud<WashHudItem>(sink);
  count->Init(FloorType::FirstFloor);
  RunFor(0.5f);
  const engine::Node& number = *count->GetNode().Find("count");
  ASSERT_TRUE(engine::UiQuery::IsVisible(number));
  for (const auto& pill : HudEdges::ShownPills()) {
    EXPECT_FALSE(BubbleLayout::BoundsOf(number)->Overlaps(pill.rect.Expanded(HudEdges::kPillBerth - 2)))
        << pill.node->Name();
  }
  const auto against = [] {
    const std::vector<std::string> faults = play::LayoutFaults();
    return std::count_if(faults.begin(), faults.end(), [](const std::string& f) {
      return f.find("stands against") != std::string::npos || f.find("overlap") != std::string::npos;
    });
  };
  EXPECT_EQ(against(), 0) << [] {
    std::string all;
    for (const std::string& fault : play::LayoutFaults()) all += fault + "\n";
    return all;
  }();

  // Laid where it would run into the income, it is a fault of the layout.
  const auto layout = Korvel::UIManager::Instance().FindUI<HudPanel>()->GetComponent<BubbleLayout>();
  layout->SetEnabled(false);
  const engine::Rect at = *BubbleLayout::BoundsOf(number);
  const engine::Vec2 onto(income->rect.max.x + 6 - at.min.x, income->rect.Center().y - at.Center().y);
  count->GetNode().SetPosition(count->GetNode().Position() + engine::Vec3(onto / engine::UiSpace::kPixelsPerUnit, 0));
  EXPECT_GT(against(), 0);
  layout->SetEnabled(true);
  HudManager::RemoveAndClear(count);
}

// A broom needs no look at its table: at the edge for a table out of sight, its first tap sweeps, and the view stays.
TEST_F(BubbleLayoutTest, ABroomAtTheEdgeSweepsAtTheFirstTap) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto table = ThingAt(middle - engine::Vec2(3000, 0));
  engine::Lease<CleanHudItem> broom = HudManager::Instance().AddHud<CleanHudItem>(table);
  RunFor(0.5f);
  ASSERT_TRUE(PinOf(table)) << "it stands at the edge, pointing the way";
  EXPECT_FALSE(PinOf(table)->GetNode().Find("catcher")->IsActiveInHierarchy());
  int sweeps = 0;
  broom->GetNode().GetComponentInChildren<engine::Button>()->onClick.Add([&sweeps] { ++sweeps; });
  const engine::Vec2 view = CameraEx::Scene()->GetNode().Position();
  Tap("CleanHudItem/bubble");
  RunFor(1);
  EXPECT_EQ(sweeps, 1);
  EXPECT_EQ(engine::Vec2(CameraEx::Scene()->GetNode().Position()), view) << "the camera stays";
  HudManager::RemoveAndClear(broom);
}

// A bubble gives under the finger. Were it measured so, crowded bubbles could swap places between the press and the
// release, and the release would land on another bubble or its pin: the tap would do nothing.
TEST_F(BubbleLayoutTest, BubblesKeepTheirPlacesWhileAFingerPressesOne) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto first = ThingAt(middle), second = ThingAt(middle), third = ThingAt(middle);
  engine::Lease<OrderHudItem> a = HudManager::Instance().AddHud<OrderHudItem>(first);
  engine::Lease<OrderHudItem> b = HudManager::Instance().AddHud<OrderHudItem>(second);
  engine::Lease<OrderHudItem> c = HudManager::Instance().AddHud<OrderHudItem>(third);
  RunFor(0.5f);
  const std::vector<engine::Rect> before = {PlacedOf(a).box, PlacedOf(b).box, PlacedOf(c).box};
  const std::optional<engine::Vec2> point = engine::UiQuery::TapPoint(*b->GetNode().Find("bubble"));
  ASSERT_TRUE(point.has_value());

  engine::Input::Press(*point);
  for (int frame = 0; frame < 12; ++frame) {
    RunFor(1 / 60.0f);
    const std::vector<engine::Rect> during = {PlacedOf(a).box, PlacedOf(b).box, PlacedOf(c).box};
    for (size_t i = 0; i < during.size(); ++i) {
      EXPECT_EQ(during[i].min, before[i].min) << "bubble " << i << ", frame " << frame;
      EXPECT_EQ(during[i].max, before[i].max) << "bubble " << i << ", frame " << frame;
    }
  }
  EXPECT_EQ(engine::EventSystem::HitTest(*point), b->GetNode().Find("bubble")) << "the finger is still on it";
  engine::Input::Release(*point);
  RunFor(0.5f);
  for (auto* item : {&a, &b, &c}) HudManager::RemoveAndClear(*item);
}

// A pooled bubble can come back with its button still given, as when its work ended while it sprang back from a tap:
// its box then goes with its thing as the camera moves, rather than stay where it stood, under another bubble.
TEST_F(BubbleLayoutTest, ABubbleThatNeverComesToRestStillGoesWithItsThing) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto thing = ThingAt(middle);
  engine::Lease<OrderHudItem> order = HudManager::Instance().AddHud<OrderHudItem>(thing);
  RunFor(0.5f);
  const engine::Rect before = PlacedOf(order).box;
  order->GetNode().GetComponentInChildren<engine::Button>()->GetNode().SetLocalScale({0.97f, 0.97f, 1});
  RunFor(0.1f);

  const engine::Vec2 step{-300, 200};
  thing->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle + step));
  RunFor(0.5f);
  const engine::Rect after = PlacedOf(order).box;
  EXPECT_NEAR(after.min.x - before.min.x, step.x, 9);
  EXPECT_NEAR(after.min.y - before.min.y, step.y, 9);
  const engine::Rect drawn = *BubbleLayout::BoundsOf(order->GetNode());
  EXPECT_TRUE(after.Expanded(9).Contains(drawn.Center())) << "laid out where it is drawn";
  HudManager::RemoveAndClear(order);
}

TEST_F(BubbleLayoutTest, ATipAboutWorkWhoseOwnBubbleShowsGivesWayToItSoTheWorkShowsOnce) {
  const auto table = ThingAt(engine::Screen::Size() / 2.0f);
  const auto seat = engine::Node::Create("seat", table);
  const auto tip = HudManager::Instance().AddHud<TipsHudItem>(table, /*follow=*/true, /*dontActive=*/true);
  tip->GetNode().SetActive(true);
  tip->Init(
      engine::MakeShared<InteractiveMsg>(InteractiveMsg{.msgType = InteractiveChecker::InteractiveMsgType::Event}));
  tip->GetComponent<NameFollowObject>()->SetFollowTarget(table);
  RunFor(4.5f);
  const engine::Node& tipBubble = *tip->GetNode().Find("group");
  ASSERT_TRUE(engine::UiQuery::IsVisible(tipBubble)) << "alone, the tip shows";

  // The seat at the table, a part of it, now waits on the player with a bubble of its own, for longer than it takes
  // that bubble to say why: the tip stays out of sight the whole time, never beside the bubble nor in its place.
  engine::Lease<OrderHudItem> order = HudManager::Instance().AddHud<OrderHudItem>(seat);
  for (int frame = 0; frame < 12 * 60; ++frame) {
    RunFor(1 / 60.0f);
    ASSERT_FALSE(engine::UiQuery::IsVisible(tipBubble)) << "frame " << frame;
  }
  EXPECT_TRUE(engine::UiQuery::IsVisible(*order->GetNode().Find("bubble")));

  HudManager::RemoveAndClear(order);
  RunFor(0.5f);
  EXPECT_TRUE(engine::UiQuery::IsVisible(tipBubble)) << "once the work is done by its own bubble, the tip may speak";
}

// Talk waits while a panel is open over the home screen, and comes back when the player returns to the restaurant. A
// bubble lent to the open panel, as a street race lends its guests' words to its own street, is the panel's and speaks.
TEST_F(BubbleLayoutTest, TalkWaitsWhileAPanelCoversTheHomeScreen) {
  const auto speaker = ThingAt(engine::Screen::Size() / 2.0f);
  const auto talk = HudManager::Instance().AddHud<ChatHudItem>(speaker);
  talk->SetContent("Is it time for staff lunch?", 30);
  RunFor(0.5f);
  const auto shows = [](const ChatHudItem& item) {
    return engine::UiQuery::IsVisible(*item.GetNode().FindDeep("text"));
  };
  ASSERT_TRUE(shows(*talk)) << "on the home screen the staff may talk";

  const auto panel = Korvel::UIManager::Instance().Show("StaffPanel");
  const auto lent = HudManager::Instance().AddHud<ChatHudItem>(ThingAt(engine::Screen::Size() / 3.0f), false);
  lent->GetNode().SetParent(engine::Ref<engine::Node>(&panel->GetNode()), /*keepWorldPlacement=*/false);
  lent->SetContent("Go, go, go!", 0);
  RunFor(0.5f);
  EXPECT_FALSE(shows(*talk));
  EXPECT_TRUE(shows(*lent)) << "the panel's own words";
  HudManager::Instance().Remove(lent);
  Korvel::UIManager::Instance().Hide("StaffPanel");
  RunFor(0.5f);
  EXPECT_TRUE(shows(*talk));
  HudManager::Instance().Remove(talk);
}

// Somebody's talk follows a spot over their head. For the staff at the back of the upstairs floor, by its kitchen, that
// spot lies outside the upstairs region, which once left their talk out of the layout, where its follower put it: at
// the screen's edge, cut by it. Talk goes with the floor that the speaker stands on.
TEST_F(BubbleLayoutTest, TalkInTheUpstairsKitchenIsLaidOutWithTheUpstairsFloor) {
  play::FurnishEverything();
  CameraController::Instance().SwitchCameraByRegion(RestaurantRegion::SecondFloor);
  const RestaurantConfiguration& regions = *Restaurant::Instance().configuration;
  const auto upstairs = [&](const engine::Node& node) {
    return regions.GetRegion(engine::Vec2(node.Position())) == RestaurantRegion::SecondFloor;
  };
  engine::Ref<Staff> speaker;
  const auto speakerFound = [&] {
    for (const auto& role : RoleManager::Instance().Roles()) {
      const auto staff = role.As<Staff>();
      if (staff && upstairs(staff->GetNode()) && !upstairs(*staff->ChatHudHolder())) speaker = staff;
    }
    return static_cast<bool>(speaker);
  };
  ASSERT_TRUE(playthrough.WaitUntil(speakerFound, 60)) << "nobody at work upstairs with their talk outside its region";
  const auto talk = HudManager::Instance().AddHud<ChatHudItem>(speaker->ChatHudHolder());
  talk->SetContent("Is it time for staff lunch?", 30);
  const auto laidOut = [&] {
    const auto& placed = Layout().LastPlaced();
    return std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return p.item.Get() == talk.Get(); });
  };
  RunFor(0.5f);
  EXPECT_TRUE(laidOut());
  for (const std::string& fault : play::LayoutFaults())
    EXPECT_EQ(fault.find("ChatHudItem"), std::string::npos) << fault;

  CameraController::Instance().SwitchCameraByRegion(RestaurantRegion::None);
  RunFor(3);
  EXPECT_FALSE(laidOut()) << "downstairs, the talk upstairs stays out of the layout";
  HudManager::Instance().Remove(talk);
}

// The view may glide while a finger rests on a bubble: the bubble goes with its thing, and the tap still acts on what
// the finger went down on, not on the floor that now lies under it.
TEST_F(BubbleLayoutTest, ATapActsOnTheBubbleItWentDownOnThoughTheViewMovedItAway) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto thing = ThingAt(middle);
  engine::Lease<OrderHudItem> bubble = HudManager::Instance().AddHud<OrderHudItem>(thing);
  RunFor(0.5f);
  engine::Button& button = *bubble->GetNode().GetComponentInChildren<engine::Button>();
  int taps = 0;
  button.onClick.Add([&taps] { ++taps; });
  const std::optional<engine::Vec2> point = engine::UiQuery::TapPoint(*bubble->GetNode().Find("bubble"));
  ASSERT_TRUE(point.has_value());

  engine::Input::Press(*point);
  RunFor(0.1f);
  thing->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(middle + engine::Vec2(0, 500)));
  RunFor(0.2f);
  ASSERT_NE(engine::EventSystem::HitTest(*point), bubble->GetNode().Find("bubble")) << "it has moved away";
  engine::Input::Release(*point);
  RunFor(0.1f);
  EXPECT_EQ(taps, 1);
  HudManager::RemoveAndClear(bubble);
}

// A crowd leaves a bubble no room beside its table, in plain sight: it stands aside with the arrow to its table, and a
// tap on it does its work at once, as the player sees the table already and the camera need not go there first.
TEST_F(BubbleLayoutTest, ABubbleWithNoRoomBesideAThingInSightActsOnItsTapWhereItStands) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  std::vector<engine::Ref<engine::Node>> things;
  std::vector<engine::Lease<OrderHudItem>> bubbles;
  for (int i = 0; i < 14; ++i) {
    things.push_back(ThingAt(middle));
    bubbles.push_back(HudManager::Instance().AddHud<OrderHudItem>(things.back()));
  }
  RunFor(0.5f);
  int standingAside = 0;
  for (size_t i = 0; i < bubbles.size(); ++i) {
    if (!PlacedOf(bubbles[i]).pinned || PlacedOf(bubbles[i]).hidden) continue;
    ++standingAside;
    const auto pin = PinOf(things[i]);
    ASSERT_TRUE(pin) << "its arrow points at its table";
    EXPECT_FALSE(pin->GetNode().Find("catcher")->IsActiveInHierarchy()) << i;
    EXPECT_TRUE(engine::UiQuery::TapPoint(*bubbles[i]->GetNode().Find("bubble")).has_value()) << i;
  }
  EXPECT_GT(standingAside, 0) << "the crowd leaves one without room beside the table";
  for (auto& bubble : bubbles) HudManager::RemoveAndClear(bubble);
}

// Rosa walks about with her task's bubble over her. A player aims at the bubble, rests the pointer on it for a moment
// and clicks, or presses it with a finger and lifts the finger a moment later: either way the bubble holds still under
// the pointer and the tap claims the task, where a bubble that kept to her steps would have left the pointer behind.
// The mouse rests on the bubble and clicks, jumps onto it and presses, jumps onto it and clicks in the same instant, or
// comes near it first and then jumps on and clicks: each time she walks away from under the pointer, and the tap lands.
TEST_F(BubbleLayoutTest, ATapOnTheBubbleOfAWalkingRosaLands) {
  constexpr int kBuySecondStove = 1000014;  // rewarded from the bubble
  const struct {
    float nearSeconds, aimSeconds, pressSeconds;
  } taps[] = {{0, 0.5f, 0.1f}, {0, 0, 0.6f}, {0, 0, 0}, {0.6f, 0, 0}};
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  for (const auto& [nearSeconds, aimSeconds, pressSeconds] : taps) {
    SCOPED_TRACE(testing::Message() << "near for " << nearSeconds << " s, aimed for " << aimSeconds
                                    << " s, pressed for " << pressSeconds << " s");
    const auto task = TaskInHand(kBuySecondStove, nullptr, /*done=*/true);
    const engine::Vec3 from(task->cfg->position[0] - 2, task->cfg->position[1], 0);
    rosa->GetNode().SetActive(true);
    rosa->SetPosition(from);
    CameraController::Instance().CurrentVirtualCamera()->LookAt(from);
    rosa->StoryTalk();
    RunFor(1);
    const engine::Node& bubble = *play::FindShown("TaskChatHudItem/bubble").at(0);
    // Its corner, as the dot on the bubble's other corner beats.
    const auto corner = [&] { return BubbleLayout::BoundsOf(bubble)->min; };
    const engine::Rect box = *BubbleLayout::BoundsOf(bubble);

    // She sets off to the right, and the pointer goes to the bubble's left end, which walks away from it.
    StoryTaskManager::Instance().GuideRoleMove({from.x + 4, from.y});
    const engine::Vec2 aim{box.min.x + 24, box.Center().y};
    if (nearSeconds > 0) {
      // On its way, just short of the bubble's left end.
      engine::Input::Move({box.min.x - 30, box.Center().y});
      RunFor(nearSeconds);
      EXPECT_EQ(corner(), box.min) << "it waits for the hand that nears it";
    }
    engine::Input::Move(aim);
    RunFor(aimSeconds);
    engine::Input::Press(aim);
    if (pressSeconds > 0) {
      RunFor(pressSeconds);
      EXPECT_EQ(corner(), box.min);
    }
    engine::Input::Release(aim);
    Step();
    EXPECT_EQ(task->GetTaskState(), TaskState::RewardClaimed);
    ASSERT_FALSE(rosa->ReachedEndOfPath()) << "she was still walking";
    engine::Input::Move({0, 0});
    TaskManager::Instance().curStoryTaskData = nullptr;
    rosa->HideStoryTalk();
    RunFor(0.5f);
  }
}

// A task that is done waits for its tap in one place by the HUD, clear of the side's buttons, whichever way Rosa walks
// meanwhile and wherever she stood when it was done; no hand need hold it.
TEST_F(BubbleLayoutTest, ATaskWaitingForItsTapKeepsItsPlaceByTheHudWhileRosaWalks) {
  constexpr int kBuySecondStove = 1000014;  // rewarded from the bubble
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  const auto task = TaskInHand(kBuySecondStove, nullptr, /*done=*/true);
  const engine::Vec3 from(task->cfg->position[0], task->cfg->position[1], 0);
  rosa->GetNode().SetActive(true);
  CameraController::Instance().CurrentVirtualCamera()->LookAt(from);
  std::optional<engine::Rect> first;
  for (const float dx : {-2.0f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "Rosa at " << dx);
    rosa->SetPosition(from + engine::Vec3(dx, 0, 0));
    rosa->StoryTalk();
    RunFor(1);
    const engine::Node& bubble = *play::FindShown("TaskChatHudItem/bubble").at(0);
    const engine::Rect box = *BubbleLayout::BoundsOf(bubble);
    if (!first) first = box;
    EXPECT_NEAR(box.min.x, first->min.x, 1) << "it waits where it waited before";
    EXPECT_NEAR(box.min.y, first->min.y, 1);
    for (const engine::Rect& edge : HudEdges::ShownEdges()) EXPECT_FALSE(box.Overlaps(edge)) << "under the HUD";
    StoryTaskManager::Instance().GuideRoleMove({from.x - 3 * dx, from.y - 1});
    for (int i = 0; i < 6; ++i) {
      RunFor(0.5f);
      const engine::Rect now = *BubbleLayout::BoundsOf(bubble);
      EXPECT_NEAR(now.min.x, box.min.x, 1) << "it went with Rosa";
      EXPECT_NEAR(now.min.y, box.min.y, 1);
    }
    rosa->HideStoryTalk();
    RunFor(0.5f);
  }
  TaskManager::Instance().curStoryTaskData = nullptr;
}

// A widget of the HUD that comes over the docked card, as "Buy more" does after a purchase, does not hide it: the card
// docks anew, clear of the widget, and keeps its new place from then on.
TEST_F(BubbleLayoutTest, ATaskWaitingForItsTapDocksAnewWhenAWidgetComesOverIt) {
  constexpr int kBuySecondStove = 1000014;  // rewarded from the bubble
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  const auto task = TaskInHand(kBuySecondStove, nullptr, /*done=*/true);
  const engine::Vec3 from(task->cfg->position[0], task->cfg->position[1], 0);
  rosa->GetNode().SetActive(true);
  rosa->SetPosition(from);
  CameraController::Instance().CurrentVirtualCamera()->LookAt(from);
  rosa->StoryTalk();
  RunFor(1);
  const engine::Node& bubble = *play::FindShown("TaskChatHudItem/bubble").at(0);
  const engine::Rect docked = *BubbleLayout::BoundsOf(bubble);
  const engine::Ref<engine::Node> layer = play::FindShown("HudPanel").at(0);
  const engine::Ref<engine::Node> widget =
      engine::Templates::Parse(R"(<Rect size="0"><HudEdges edges="#block"/><Rect name="block" size="300,100"/></Rect>)")
          ->Clone(layer);
  widget->SetPosition(engine::Vec3(engine::UiSpace::ToWorld(docked.Center()), 0));
  RunFor(1);
  const engine::Rect block = engine::UiSpace::ToScreen(widget->Find("block")->GetRect()->WorldRect());
  ASSERT_TRUE(block.Overlaps(docked));
  const engine::Rect now = *BubbleLayout::BoundsOf(bubble);
  EXPECT_FALSE(now.Overlaps(block)) << "the widget hides the card";
  for (const engine::Rect& edge : HudEdges::ShownEdges()) EXPECT_FALSE(now.Overlaps(edge)) << "under the HUD";
  RunFor(1);
  EXPECT_NEAR(BubbleLayout::BoundsOf(bubble)->min.y, now.min.y, 1) << "it keeps its new place";
  rosa->HideStoryTalk();
  TaskManager::Instance().curStoryTaskData = nullptr;
}

// While Rosa speaks of a task, its bubble stays readable: it keeps out from under her words and her portrait, wherever
// she stands, as the other bubbles do. Her task bubble is placed over a spot under the portrait and over one just above
// the words.
TEST_F(BubbleLayoutTest, BubblesKeepClearOfAStorysWordsAndSpeakers) {
  const auto [speaker, words] = ShowFirstStory();
  for (const engine::Vec2& spot : {speaker.Center(), engine::Vec2(words.Center().x, words.max.y + 40)}) {
    const auto thing = ThingAt(spot);
    engine::Lease<TaskChatHudItem> bubble = HudManager::Instance().AddHud<TaskChatHudItem>(thing);
    bubble->SetContent("Open the Kitchen");
    RunFor(0.5f);
    const engine::Rect box = *BubbleLayout::BoundsOf(*bubble->GetNode().Find("bubble"));
    EXPECT_FALSE(box.Overlaps(speaker)) << "the bubble over " << spot.x << ", " << spot.y << " and the portrait";
    EXPECT_FALSE(box.Overlaps(words)) << "the bubble over " << spot.x << ", " << spot.y << " and the words";
    // Its tail points at its thing; standing off, it leaves that to its arrow, or the tail would point elsewhere.
    const engine::Node& tail = *bubble->GetNode().FindDeep("tail");
    if (TailShows(tail)) {
      const engine::Rect tip = *BubbleLayout::BoundsOf(tail);
      EXPECT_LT(glm::distance(engine::Vec2(tip.Center().x, tip.min.y), spot), kReach)
          << "the bubble over " << spot.x << ", " << spot.y << " points elsewhere";
    } else {
      EXPECT_TRUE(PinOf(thing)) << "the bubble over " << spot.x << ", " << spot.y << " shows no way to its thing";
    }
    HudManager::RemoveAndClear(bubble);
  }
  Korvel::UIManager::Instance().FindUI<PlotPanel>()->OnClosePanel();
  RunFor(0.5f);
  const auto thing = ThingAt(speaker.Center());
  engine::Lease<TaskChatHudItem> bubble = HudManager::Instance().AddHud<TaskChatHudItem>(thing);
  RunFor(0.5f);
  EXPECT_TRUE(BubbleLayout::BoundsOf(*bubble->GetNode().Find("bubble"))->Overlaps(speaker))
      << "once the words are over, the bubble stands over its thing again";
  EXPECT_TRUE(TailShows(*bubble->GetNode().FindDeep("tail")));
  HudManager::RemoveAndClear(bubble);
}

// A bubble that stands off from its thing in sight leads the eye there: dots run on from its arrow toward the thing, up
// to it but not onto it, and leave out what they would fall on (here another bubble across the way). One that stands
// at the edge for a thing out of sight has only its arrow, as a story's portrait over its thing shows.
TEST_F(BubbleLayoutTest, ABubbleStandingOffFromAThingInSightHasATrailToIt) {
  RunFor(0.5f);
  const auto dotsOf = [](const BubblePin& pin) {
    std::vector<engine::Rect> dots;
    for (const engine::Node* dot : pin.GetNode().Find("trail")->ChildNodes()) {
      if (dot->IsActiveInHierarchy()) dots.push_back(*BubbleLayout::BoundsOf(*dot));
    }
    return dots;
  };
  engine::Node& pins = *Korvel::UIManager::Instance().FindUI<HudPanel>()->GetNode().FindDeep("pins");
  BubblePin& pin = *pins.ChildNodes().at(0)->GetComponent<BubblePin>();
  pin.GetNode().SetActive(true);
  const engine::Rect box = engine::Rect::FromCenter({300, 1400}, {460, 150});
  const engine::Vec2 thing{700, 700};
  const engine::Rect across = engine::Rect::FromCenter({500, 1050}, {120, 120});
  const std::vector<engine::Rect> covers{box, across};
  pin.Show(box, thing, nullptr, false, /*trails=*/true, covers);
  const std::vector<engine::Rect> dots = dotsOf(pin);
  ASSERT_GE(dots.size(), 10u);
  float nearest = INFINITY;
  for (const engine::Rect& dot : dots) {
    EXPECT_FALSE(dot.Overlaps(box) || dot.Overlaps(across)) << dot.min.x << ", " << dot.min.y;
    nearest = std::min(nearest, glm::distance(dot.Center(), thing));
    // On the way from the bubble to the thing.
    const engine::Vec2 way = glm::normalize(thing - box.Center());
    const engine::Vec2 off = dot.Center() - box.Center();
    EXPECT_LT(std::abs(off.x * way.y - off.y * way.x), 2) << dot.min.x << ", " << dot.min.y;
  }
  EXPECT_LT(nearest, 80) << "it reaches the thing";
  EXPECT_GT(nearest, 20) << "without covering it";
  pin.Show(box, thing, nullptr, false, /*trails=*/false, covers);
  EXPECT_TRUE(dotsOf(pin).empty());

  const auto [speaker, words] = ShowFirstStory();
  const auto hidden = ThingAt(speaker.Center());
  engine::Lease<TaskChatHudItem> bubble = HudManager::Instance().AddHud<TaskChatHudItem>(hidden);
  bubble->SetContent("Open the Kitchen");
  RunFor(0.5f);
  ASSERT_TRUE(PinOf(hidden));
  EXPECT_TRUE(dotsOf(*PinOf(hidden)).empty()) << "out of sight, no trail";
  HudManager::RemoveAndClear(bubble);
}

// Rosa speaks while a table beside her portrait waits to be cleared, long enough for the broom to say why. The broom
// stands by its own table, clear of her portrait and words, and not off over the kitchen where it would be read as
// the sink's. A table under the portrait is out of sight: its broom stands at the edge of the free area with the arrow
// that points at it.
TEST_F(BubbleLayoutTest, ABroomBesideAStorysSpeakerStandsByItsTable) {
  const auto [speaker, words] = ShowFirstStory();
  struct Table {
    engine::Vec2 at;
    bool inSight;
  };
  // The speaker stands in the box's end: only her head rises over the room, in a strip above the words.
  const float strip = (words.max.y + speaker.max.y) / 2;
  ASSERT_GT(speaker.max.y, words.max.y);
  for (const Table& table :
       {Table{{speaker.max.x + 30, words.max.y + 100}, true}, Table{{speaker.max.x - 40, strip}, false}}) {
    SCOPED_TRACE(testing::Message() << table.at.x << ", " << table.at.y);
    const auto thing = ThingAt(table.at);
    engine::Lease<CleanHudItem> broom = HudManager::Instance().AddHud<CleanHudItem>(thing);
    RunFor(11);
    ASSERT_FALSE(play::FindShown("CleanHudItem/why").empty()) << "it has waited long enough to say why";
    const engine::Rect box = *BubbleLayout::BoundsOf(broom->GetNode());
    EXPECT_FALSE(box.Overlaps(speaker));
    EXPECT_FALSE(box.Overlaps(words));
    if (table.inSight) {
      EXPECT_FALSE(PinOf(thing)) << "no arrow: it stands at its table";
      const engine::Vec2 nearest = glm::clamp(table.at, box.min, box.max);
      EXPECT_LE(glm::length(nearest - table.at), 200) << "it stands by its table";
    } else {
      EXPECT_TRUE(PinOf(thing)) << "its arrow points at its table";
    }
    HudManager::RemoveAndClear(broom);
    RunFor(0.2f);
  }
  Korvel::UIManager::Instance().FindUI<PlotPanel>()->OnClosePanel();
}

// Rosa's task bubble stands off over the kitchen while her words cover her. A player who closes the words looks for it
// there and taps it: it keeps that place, with its arrow, until the hand has rested a moment, and only then goes back
// to her, where a bubble that went at once would leave the tap on the bare floor. A mouse on its way keeps it there
// longer, for a few seconds at most.
TEST_F(BubbleLayoutTest, AsAStoryClosesTheTaskBubbleWaitsForTheHandToRestBeforeItGoesBack) {
  for (const bool handMoves : {false, true}) {
    SCOPED_TRACE(handMoves ? "the mouse goes on its way" : "the hand rests");
    const auto [speaker, words] = ShowFirstStory();
    const auto thing = ThingAt(speaker.Center());
    engine::Lease<TaskChatHudItem> bubble = HudManager::Instance().AddHud<TaskChatHudItem>(thing);
    bubble->SetContent("Open the Kitchen");
    RunFor(0.5f);
    const engine::Node& face = *bubble->GetNode().Find("bubble");
    const engine::Rect off = *BubbleLayout::BoundsOf(face);
    ASSERT_FALSE(off.Overlaps(speaker)) << "it stands off";
    ASSERT_TRUE(PinOf(thing));

    Korvel::UIManager::Instance().FindUI<PlotPanel>()->OnClosePanel();
    const float holds = handMoves ? 2.5f : 0.8f;
    for (float t = 0; t < holds; t += 0.25f) {
      if (handMoves) engine::Input::Move({40 + 100 * t, 40});
      RunFor(0.25f);
    }
    EXPECT_EQ(BubbleLayout::BoundsOf(face)->min, off.min) << "it waits where the player saw it";
    EXPECT_TRUE(PinOf(thing)) << "with its arrow";
    EXPECT_FALSE(TailShows(*bubble->GetNode().FindDeep("tail")));
    const engine::Ref<engine::Node> hit = engine::EventSystem::HitTest(off.Center());
    EXPECT_TRUE(hit && hit->GetComponentInParent<TaskChatHudItem>().Get() == bubble.Get()) << "a tap there lands";

    RunFor(2);
    EXPECT_TRUE(BubbleLayout::BoundsOf(face)->Overlaps(speaker)) << "rested, it has gone back over its thing";
    EXPECT_TRUE(TailShows(*bubble->GetNode().FindDeep("tail")));
    HudManager::RemoveAndClear(bubble);
    RunFor(0.5f);
  }
}

// The bell that a player aims at goes as a waiter takes the dish, and Rosa's next task comes over the same spot: while
// the hand is at work there (a mouse on its way or at rest over it, a finger just lifted) the task bubble stands
// beside the spot, near its thing, so that the tap aimed at the bell lands on no newcomer. Nor does it jump there
// later.
TEST_F(BubbleLayoutTest, NoBubbleComesToStandWhereTheHandIsAtWork) {
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto thing = ThingAt(middle);
  const auto taskBox = [&] {
    engine::Lease<TaskChatHudItem> task = HudManager::Instance().AddHud<TaskChatHudItem>(thing);
    task->SetContent("Buy the Second Stove");
    RunFor(0.5f);
    const engine::Rect box = *BubbleLayout::BoundsOf(*task->GetNode().Find("bubble"));
    return std::pair{std::move(task), box};
  };
  auto [alone, own] = taskBox();
  HudManager::RemoveAndClear(alone);
  const engine::Vec2 aim = own.Center();

  enum class Hand { Mouse, Finger };
  for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
    SCOPED_TRACE(hand == Hand::Mouse ? "a mouse" : "a finger");
    engine::Lease<FoodHudItem> bell = HudManager::Instance().AddHud<FoodHudItem>(ThingAt(aim + engine::Vec2(0, -190)));
    RunFor(0.5f);
    if (hand == Hand::Mouse) {
      engine::Input::Move(aim);
    } else {
      engine::Input::Press(aim);
      engine::Input::Release(aim);
    }
    RunFor(0.1f);
    HudManager::RemoveAndClear(bell);
    auto [task, box] = taskBox();
    EXPECT_FALSE(box.Expanded(40).Contains(aim)) << "it keeps clear of the hand";
    EXPECT_LE(glm::distance(box.Center(), own.Center()), kReach) << "near its thing";
    EXPECT_TRUE(TailShows(*task->GetNode().FindDeep("tail")));

    engine::Input::Move({0, 0});
    RunFor(4);
    EXPECT_EQ(BubbleLayout::BoundsOf(*task->GetNode().Find("bubble"))->min, box.min) << "and keeps that place";
    HudManager::RemoveAndClear(task);
    RunFor(0.5f);
  }
}

}  // namespace

namespace {

// A table under a story's speaker is out of sight, but only just: the speaker stands in the box's end, and only her
// head rises over the room, in a strip above the words. The table's bill stands just over the speaker, with the arrow
// that points at it, and not off over the kitchen, where it would be read as the sink's.
TEST_F(BubbleLayoutTest, ABillUnderAStorysSpeakerStandsBesideItNearItsTable) {
  const auto [speaker, words] = ShowFirstStory();
  struct Table {
    const char* what;
    engine::Vec2 at;
  };
  ASSERT_GT(speaker.max.y, words.max.y);
  const float strip = (words.max.y + speaker.max.y) / 2;
  const Table tables[] = {{"by the right edge", {speaker.max.x - 40, strip}},
                          {"by the left edge", {speaker.min.x + 50, strip}},
                          {"by the top", {speaker.Center().x, speaker.max.y - 10}}};
  for (const Table& table : tables) {
    SCOPED_TRACE(table.what);
    const auto thing = ThingAt(table.at);
    engine::Lease<PayBillHudItem> bill = HudManager::Instance().AddHud<PayBillHudItem>(thing);
    RunFor(11);
    ASSERT_FALSE(play::FindShown("PayBillHudItem/why").empty()) << "it has waited long enough to say why";
    const engine::Rect box = *BubbleLayout::BoundsOf(bill->GetNode());
    EXPECT_FALSE(box.Overlaps(speaker));
    EXPECT_FALSE(box.Overlaps(words));
    EXPECT_TRUE(PinOf(thing)) << "its arrow points at its table";
    const engine::Vec2 nearest = glm::clamp(table.at, box.min, box.max);
    EXPECT_LE(glm::length(nearest - table.at), 200) << "it stands just beyond the speaker";
    HudManager::RemoveAndClear(bill);
    RunFor(0.2f);
  }
  Korvel::UIManager::Instance().FindUI<PlotPanel>()->OnClosePanel();
}

// In a busy hall the bills send coins up to the top bar all the time. They fly under the bubbles over the world,
// whose words and buttons they would hide on their way, and over the bar again as they reach it.
TEST_F(BubbleLayoutTest, CoinsFromATableFlyUnderTheBubblesAndOverTheBar) {
  const auto table = ThingAt(engine::Screen::Size() / 2.0f);
  engine::Lease<PayBillHudItem> bill = HudManager::Instance().AddHud<PayBillHudItem>(table);
  RunFor(0.5f);
  const engine::Node& bubbles = *bill->GetNode().ParentNode();
  GameData::Instance().AddGold(500, table->Position(), /*flag=*/1, /*isFood=*/true);
  int underTheBubbles = 0, overTheBar = 0;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    const std::vector<engine::Rect> widgets = HudEdges::ShownEdges();
    for (const auto& coin : play::FindShown("flyer")) {
      const engine::Vec2 at = engine::UiSpace::ToScreen(engine::Vec2(coin->Position()));
      const bool overWidgets =
          std::any_of(widgets.begin(), widgets.end(), [&](const engine::Rect& edge) { return edge.Contains(at); });
      const engine::Node* layer = coin->ParentNode();
      const bool under = layer->ParentNode() == bubbles.ParentNode() && layer->SiblingIndex() < bubbles.SiblingIndex();
      EXPECT_EQ(under, !overWidgets) << "frame " << frame << " at " << at.x << ", " << at.y;
      ++(under ? underTheBubbles : overTheBar);
    }
  }
  EXPECT_GT(underTheBubbles, 0);
  EXPECT_GT(overTheBar, 0) << "they reach the counter";
  EXPECT_TRUE(play::FindShown("flyer").empty()) << "all have landed";
  HudManager::RemoveAndClear(bill);

  // Should the layer under the bubbles go while coins fly in it, their share of the gold lands at once.
  GameData::Instance().AddGold(500, table->Position(), /*flag=*/1, /*isFood=*/true);
  RunFor(0.1f);
  const RollAndFly& gold = *play::FindShown("HomePanel/top/gold").at(0)->GetComponent<RollAndFly>();
  ASSERT_TRUE(gold.IsFlying());
  Korvel::UIManager::Instance().FindUI<HudPanel>()->GetNode().FindDeep("flights")->DestroyNow();
  RunFor(3);
  EXPECT_FALSE(gold.IsFlying());
  EXPECT_EQ(gold.CurValue(), GameData::Instance().GetGold());
}

// Rosa walks apart from the other people of the restaurant, and her own task bubble over her head is the one that
// would hide her: she counts among the people that it keeps off, wherever she stands in view.
TEST_F(BubbleLayoutTest, RosaIsAmongThePeopleThatTheTaskBubbleKeepsOff) {
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  rosa->GetNode().SetActive(true);
  const engine::Vec3 spot = CameraEx::Scene()->ScreenToWorldPoint(engine::Screen::Size() / 2.0f);
  rosa->SetPosition(spot);
  RunFor(0.5f);
  const engine::Vec2 feet(CameraEx::Scene()->WorldToScreenPoint(rosa->GetNode().Position()));
  const std::vector<engine::Rect> people = BubbleLayout::PeopleInView();
  EXPECT_TRUE(std::any_of(people.begin(), people.end(), [&](const engine::Rect& person) {
    return person.Expanded(4).Contains(feet) && person.Height() > 60;
  })) << "her figure, from her feet up";
}

// The task bubble stands beside what its task leads to, never over it: with Rosa just below the spot of the table to
// buy, where her bubble's own place lies over that spot, it stands clear of the spot and still by her.
TEST_F(BubbleLayoutTest, TheTaskBubbleStandsBesideTheSpotOfTheTableToBuy) {
  constexpr int kBuyTable2 = 1000008;
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  // The dining room open, with its first table: the other tables' spots show what stands in for them.
  FacilityManager::Instance().UnlockRegion(static_cast<int>(RestaurantRegion::Lobby));
  // The task to buy a table, here the third, whose spot the view shows whole, away from the screen's edges.
  Korvel::TaskConfig row = *GameDataHelp::Instance().GetTaskConfigById(kBuyTable2);
  row.param = "203";
  const auto task = TaskInHand(kBuyTable2, &row);
  const engine::Ref<FacilityInstance> slot = TaskManager::WorldTargetOf(*task);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->FacilityTag(), "table3");
  rosa->GetNode().SetActive(true);
  rosa->StoryTalk();
  const auto standIns = Placeholder::ShownFor(*slot);
  ASSERT_THAT(standIns, ::testing::SizeIs(1));
  const engine::Rect rug = standIns[0]->GetNode().GetComponentInChildren<engine::Renderer>()->WorldBounds();
  CameraController::Instance().CurrentVirtualCamera()->LookAt(engine::Vec3(rug.Center(), 0));
  RunFor(1);
  const std::optional<engine::Rect> spot = BubbleLayout::TaskTargetInView();
  ASSERT_TRUE(spot) << "the spot shows what stands in for the table";
  ASSERT_TRUE(engine::Screen::Reach().Expanded(-200).Contains(spot->Center()));
  // Her feet just below the spot, so that her bubble's own place, over her head, lies on it; and lower, where it lies
  // on the spot's lower part.
  int pinned = 0;
  for (const float below : {40.0f, 140.0f}) {
    SCOPED_TRACE(testing::Message() << below << " px below the spot");
    const engine::Vec2 feet{spot->Center().x, spot->min.y - below};
    rosa->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(feet));
    RunFor(1);
    const engine::Node& bubble = *play::FindShown("TaskChatHudItem/bubble").at(0);
    const engine::Rect box = *BubbleLayout::BoundsOf(bubble);
    const engine::Rect now = *BubbleLayout::TaskTargetInView();
    // The layout measures on a grid of a few pixels: a hairline is no cover.
    const engine::Rect both = box.Intersection(now);
    EXPECT_TRUE(both.IsEmpty() || both.Width() * both.Height() < 0.02f * now.Width() * now.Height())
        << "over the spot that it leads to";
    // By her, or standing off with the arrow that points at her.
    const auto& placed = Layout().LastPlaced();
    const auto it = std::find_if(placed.begin(), placed.end(),
                                 [&](const auto& p) { return p.item && bubble.IsUnder(p.item->GetNode()); });
    ASSERT_NE(it, placed.end());
    EXPECT_TRUE(glm::length(box.Center() - feet) < 420 || it->pinned) << "far from Rosa without its arrow";
    // Standing off, its arrow shows the way to the spot, where the task is done, and not to her.
    if (it->pinned) {
      ++pinned;
      const auto pins = play::FindShown("BubblePin");
      ASSERT_EQ(pins.size(), 1u);
      const engine::Node& arrow = *pins[0]->Find("arrow");
      const engine::Vec2 way = now.Center() - engine::UiSpace::ToScreen(engine::Vec2(arrow.Position()));
      const float toSpot = std::atan2(way.y, way.x) * 180.0f / 3.14159265f;
      EXPECT_NEAR(std::remainder(arrow.LocalEulerAngles().z - toSpot, 360.0f), 0.0f, 4.0f);
    }
    const std::vector<std::string> faults = play::LayoutFaults();
    EXPECT_TRUE(std::none_of(faults.begin(), faults.end(), [](const std::string& fault) {
      return fault.find("its task leads to") != std::string::npos;
    })) << ::testing::PrintToString(faults);
  }
  EXPECT_GT(pinned, 0) << "the bubble never stood off, and its arrow went untried";
  TaskManager::Instance().curStoryTaskData = nullptr;
  rosa->HideStoryTalk();
}

// The spot of the table to buy, where the task bubble's arrow and trail lead, answers a tap as the bubble's "go" does:
// the store opens at the table. A tap beside it, or a drag of the view that ends on it, opens nothing.
TEST_F(BubbleLayoutTest, ATapOnTheSpotThatTheTaskLeadsToOpensTheStoreThere) {
  constexpr int kBuyTable2 = 1000008;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  FacilityManager::Instance().UnlockRegion(static_cast<int>(RestaurantRegion::Lobby));
  Korvel::TaskConfig row = *GameDataHelp::Instance().GetTaskConfigById(kBuyTable2);
  row.param = "203";
  const auto task = TaskInHand(kBuyTable2, &row);
  const engine::Ref<FacilityInstance> slot = TaskManager::WorldTargetOf(*task);
  ASSERT_TRUE(slot);
  const auto standIns = Placeholder::ShownFor(*slot);
  ASSERT_THAT(standIns, ::testing::SizeIs(1));
  const engine::Rect rug = standIns[0]->GetNode().GetComponentInChildren<engine::Renderer>()->WorldBounds();
  CameraController::Instance().CurrentVirtualCamera()->LookAt(engine::Vec3(rug.Center(), 0));
  RunFor(1);
  const std::optional<engine::Rect> spot = BubbleLayout::TaskTargetInView();
  ASSERT_TRUE(spot);
  const engine::Vec2 onSpot = spot->Center();
  const engine::Vec2 beside{onSpot.x, spot->max.y + 260};  // bare floor above it

  playthrough.Tap(beside);
  RunFor(0.5f);
  EXPECT_FALSE(panels.FindUI("StorePanel")) << "a tap beside the spot";
  playthrough.Tap(onSpot);
  EXPECT_TRUE(playthrough.WaitUntil([&] { return static_cast<bool>(panels.FindUI("StorePanel")); }, 1))
      << "a tap on the spot opens the store";
  panels.Hide("StorePanel");
  RunFor(1);

  playthrough.Drag(beside, onSpot);
  RunFor(0.5f);
  EXPECT_FALSE(panels.FindUI("StorePanel")) << "a drag of the view that ends on the spot buys nothing";

  // Bought, the task is done: its spot leads nowhere more.
  CameraController::Instance().CurrentVirtualCamera()->LookAt(engine::Vec3(rug.Center(), 0));
  RunFor(2);
  task->CompleteTask();
  playthrough.Tap(onSpot);
  RunFor(0.5f);
  EXPECT_FALSE(panels.FindUI("StorePanel")) << "a done task's spot";
  TaskManager::Instance().curStoryTaskData = nullptr;
}

// Zoomed out, the task bubble shrinks with the view, to a readable least, so that it covers no more of the room than
// it did; zoomed in, it keeps its size.
TEST_F(BubbleLayoutTest, TheTaskBubbleShrinksWithTheViewAsItZoomsOut) {
  constexpr int kBuyTable2 = 1000008;
  const engine::Ref<GuideRole> rosa = StoryTaskManager::Instance().guideRole;
  ASSERT_TRUE(rosa);
  FacilityManager::Instance().UnlockRegion(static_cast<int>(RestaurantRegion::Lobby));
  Korvel::TaskConfig row = *GameDataHelp::Instance().GetTaskConfigById(kBuyTable2);
  const auto task = TaskInHand(kBuyTable2, &row);
  rosa->GetNode().SetActive(true);
  rosa->StoryTalk();
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  CameraController::Instance().CurrentVirtualCamera()->LookAt(rosa->GetNode().Position());
  RunFor(1);
  const auto width = [] { return BubbleLayout::BoundsOf(*play::FindShown("TaskChatHudItem/bubble").at(0))->Width(); };
  const float atRest = width();
  camera->SetupZoomRate(0.5f);  // as far out as the view goes
  RunFor(0.5f);
  const float out = width();
  EXPECT_LT(out, 0.9f * atRest);
  EXPECT_GE(out, 0.75f * atRest) << "still to be read";
  camera->SetupZoomRate(2);  // as far in as it goes
  RunFor(0.5f);
  EXPECT_NEAR(width(), atRest, 1);
  camera->ResetCamera();
  TaskManager::Instance().curStoryTaskData = nullptr;
  rosa->HideStoryTalk();
}

}  // namespace
