#include "data/config/ConfigTables.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/scene/CameraEx.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/story/StoryManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/guide/GuideView.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/bubbles/BubbleLayout.h"

namespace {

using Core::EGuideStepState;

// Guide 7 points at a target with a finger on its right and Rosa's words, then at one that is not there yet, then
// waits for a tap anywhere. Guide 8 holes the screen round or square, by the step it starts at. Guide 9's first step
// is done as soon as it shows. Guide 10 plays a counted behaviour as it shows, round a target that comes late. Guide 11
// waits for a target that is no button and says by itself when it was acted on. Guide 12 tells the guide's dish-star
// story, then waits for a tap anywhere. Guide 13 has Rosa speak from high on the screen, then from her usual place.
// Guide 14 comes by itself, as after a level-up: Rosa's two lines, the first a second after the guide starts. Guide 15
// is her longest tip. Guide 16 points from above at a target with Rosa's box at the foot of the screen. Guide 17 tells
// the dish-star story and has Rosa speak once its words are over, while she walks back.
constexpr std::string_view kGuides =
    "id,stepId\n7,701\n8,801\n9,901\n10,1001\n11,1101\n12,1201\n13,1301\n14,1401\n15,1501\n16,1601\n17,1701";
constexpr std::string_view kSteps =
    "id,nextId,force,save,finger,fingerRotation,maskType,target,guiderDialogueId,actionType,endType,actions,storyId,"
    "delayTime,endParam\n"
    "701,702,1,0,1,2,0,Guide_Target,701,0,2,,,,\n"
    "702,703,1,0,1,0,1,Guide_Late,,0,2,,,,\n"
    "703,0,0,1,0,0,-1,,,1,2,,,,\n"
    "801,0,1,1,0,0,0,Guide_Target,,0,2,,,,\n"
    "802,0,1,1,0,0,1,Guide_Target,,0,2,,,,\n"
    "901,902,1,0,0,0,-1,,,2,2,,,,\n"
    "902,0,0,1,0,0,-1,,,1,2,,,,\n"
    "1001,0,1,1,0,0,0,Guide_Late,,0,2,50|1,,,\n"
    "1101,0,1,1,0,0,0,Guide_Acting,,0,2,,,,\n"
    "1201,0,0,1,0,0,-1,,,1,2,,2601,,\n"
    "1301,1302,0,0,0,0,-1,,1301,1,2,,,,\n"
    "1302,0,0,1,0,0,-1,,701,1,2,,,,\n"
    "1401,1402,0,0,0,0,-1,,701,1,2,,,1,\n"
    "1402,0,0,1,0,0,-1,,1301,1,2,,,,\n"
    "1501,0,0,1,0,0,-1,,1501,1,2,,,,\n"
    "1601,0,0,1,1,4,1,Guide_Low,1601,0,2,,,,\n"
    "1701,1702,0,0,0,0,-1,,,2,3,,2601,,5\n"
    "1702,0,0,1,0,0,-1,,701,1,2,,,,";
constexpr std::string_view kDialogues =
    "id,type,guider,guiderName,language,offsetX,offsetY\n701,1,guide,440001,470017,0,240\n"
    "1301,1,guide,440001,470017,0,1200\n1501,1,guide,440001,481121,0,240\n"
    "1601,1,guide,440001,470017,0,24";
constexpr int kRosaName = 440001;
constexpr int kRosaWords = 470017;
constexpr int kCountedBehaviour = 50;

// Counts the times a step has played it.
class CountedBehaviour : public Core::IGuideBehavior {
 public:
  void Play(Core::GuideStepRow /*step*/, int /*id*/) override { ++plays; }
  int plays = 0;
};

// A target that is no button: it tells its listener when it is acted on.
class ActingTarget : public engine::Component, public Core::IGuideHandleAction {
 public:
  void AddListener(engine::Callback action) override { listener = std::move(action); }
  void RemoveListener(const engine::Callback& action) override {
    if (listener == action) listener = nullptr;
  }
  void Act() {
    if (listener) listener();
  }
  engine::Callback listener;
};

class GuideViewTest : public GameTest {
 protected:
  void SetUp() override {
    playthrough.Start([] {
      ProvideTable<Korvel::GuideConfig>(kGuides);
      ProvideTable<Korvel::GuideStepConfig>(kSteps);
      ProvideTable<Korvel::GuideDialogueConfig>(kDialogues);
    });
    AwaitPlaying();
  }

  static Core::GuideManager& Guide() { return Core::GuideManager::Instance(); }
  static int StepId() { return Guide().Step().id; }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static engine::Ref<engine::Node> Shown(const std::string& name) { return play::FindShown(name).front(); }

  // A button of `size` in the middle of the home screen, registered as a guide target under `name`.
  static engine::Ref<engine::Button> MakeTarget(const std::string& name, engine::Vec2 size) {
    const engine::Ref<engine::Node> home = Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode();
    const engine::Ref<engine::Node> node = engine::Node::Create(name, home);
    const engine::Ref<engine::Button> button = node->AddComponent<engine::Button>();
    node->GetRect()->SetSizeDelta(size);
    UtilTool::AddGuideTargetCollect(name, *button);
    return button;
  }
};

// A guide that comes while a finger is already down on a button does not take that press: it goes to the button, and
// only a press that begins on the guide is the guide's.
TEST_F(GuideViewTest, APressThatWentDownBeforeTheGuideCameGoesToWhatWasUnderIt) {
  MakeTarget("Guide_Target", {120, 80});
  const std::optional<engine::Vec2> settings = play::FindTapPoint("HomePanel/settings");
  ASSERT_TRUE(settings);
  engine::Input::Press(*settings);
  Step(2);
  Guide().StartGuide(7, 701, /*isInterrupt=*/false);
  RunFor(1);
  ASSERT_TRUE(Shows("GuidePanel/guider/words"));
  engine::Input::Release(*settings);
  Step(2);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("SettingPanel")) << "the press that was on its way";
  Korvel::UIManager::Instance().Hide("SettingPanel");
  Step(2);
  playthrough.Tap(*settings);
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("SettingPanel")) << "a press on the guide's mask";
  EXPECT_EQ(StepId(), 701);
}

TEST_F(GuideViewTest, AForcedStepLetsOnlyItsTargetBeTappedAndTheTapCompletesIt) {
  MakeTarget("Guide_Target", {120, 80});
  Guide().StartGuide(7, 701, /*isInterrupt=*/false);
  Step(2);

  EXPECT_FALSE(Shows("GuidePanel/skip")) << "a forced step cannot be skipped";
  EXPECT_TRUE(Shows("GuidePanel/circle"));
  EXPECT_FALSE(play::FindTapPoint("HomePanel/settings")) << "the mask takes the taps around the hole";
  EXPECT_TRUE(play::FindTapPoint("Guide_Target"));
  EXPECT_EQ(Shown("GuidePanel/guider/words")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(kRosaWords));
  EXPECT_EQ(Shown("GuidePanel/guider/name/text")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(kRosaName));
  const engine::Ref<engine::Node> hand = Shown("GuidePanel/finger/hand");
  EXPECT_FLOAT_EQ(hand->LocalPosition().x, (120 + 150) / 2.0f + 5) << "to the right of the target, by 5";
  EXPECT_FLOAT_EQ(hand->LocalScale().x, -1) << "mirrored to point left";

  engine::Input::PressKey(engine::Key::Back);
  Step(2);
  EXPECT_EQ(StepId(), 701) << "the back key holds a forced step";

  Tap("Guide_Target");
  EXPECT_EQ(StepId(), 702);
  EXPECT_FALSE(Shows("GuidePanel/finger")) << "no finger points until the next target shows";
  EXPECT_FALSE(play::FindTapPoint("Guide_Target")) << "every tap is held while the target is away";

  const engine::Ref<engine::Button> late = MakeTarget("Guide_Late", {200, 100});
  Step(2);
  EXPECT_TRUE(Shows("GuidePanel/rect"));
  EXPECT_TRUE(Shows("GuidePanel/finger"));
  // With no side to point from, the finger lies on the target with the tip of its forefinger on the target's middle.
  const engine::Ref<engine::Node> finger = Shown("GuidePanel/finger");
  const engine::Vec2 tip = finger->GetComponent<Core::GuideFinger>()->tip;
  EXPECT_GT(tip.x, 50) << "the forefinger's tip lies at the picture's right";
  const engine::Vec2 tipAt(hand->TransformPoint(engine::Vec3(tip, 0)));
  const engine::Vec2 middle = late->GetNode().GetRect()->WorldRect().Center();
  EXPECT_NEAR(tipAt.x, middle.x, 1e-3f);
  EXPECT_NEAR(tipAt.y, middle.y, 1e-3f);
  late->onClick.Invoke();
  EXPECT_EQ(StepId(), 703);
  late->onClick.Invoke();
  EXPECT_EQ(StepId(), 703) << "an ended step lets go of its target's click";

  Tap("GuidePanel/screen");
  EXPECT_FALSE(Guide().isOpen());
  EXPECT_FALSE(Shows("GuidePanel"));
}

TEST_F(GuideViewTest, AHoleOpensBeyondTheScreenAndClosesInOnItsTarget) {
  const struct {
    int step;
    engine::Vec2 target;
    const char* shape;
    engine::Vec2 settled;  // the half extents of the hole; a circle's radius twice
  } cases[] = {
      {801, {100, 60}, "circle", {68.31f, 68.31f}},  // half the diagonal, and 10
      {802, {200, 100}, "rect", {110, 55}},          // 10 on the width, in proportion on the height
  };
  MakeTarget("Guide_Target", {200, 100});
  for (const auto& [step, target, shape, settled] : cases) {
    Shown("HomePanel/Guide_Target")->GetRect()->SetSizeDelta(target);
    Guide().StartGuide(8, step, false);
    const engine::Ref<engine::Node> hole = Shown(std::string("GuidePanel/") + shape);
    const auto offsets = [&] {
      if (const auto circle = hole->GetComponent<Core::GuideShapeCircle>())
        return engine::Vec2(circle->curRadius, circle->curRadius);
      const auto rect = hole->GetComponent<Core::GuideShapeRect>();
      return engine::Vec2(rect->currentOffsetX, rect->currentOffsetY);
    };
    const engine::Rect screen = hole->GetRect()->LocalRect();
    const engine::Vec2 center = hole->GetComponent<Core::IGuideShape>()->Center();
    EXPECT_GE(offsets().x, glm::distance(center, screen.min)) << shape << " starts beyond the screen";
    RunFor(2);
    EXPECT_NEAR(offsets().x, settled.x, 0.05f) << shape;
    EXPECT_NEAR(offsets().y, settled.y, 0.05f) << shape;
    Guide().Close();
  }
}

// In a window wider than the screen the shade darkens the world beside the screen too.
TEST_F(GuideViewTest, TheShadeCoversAWideWindowToItsEdges) {
  constexpr float kScale = 0.1f;
  engine::Screen::SetReachWidth(2 * engine::Screen::kWidth);
  MakeTarget("Guide_Target", {200, 100});
  Step(2);
  const auto brightness = [](const engine::Bitmap& shot, int x, int y) {
    const engine::Pixel pixel = shot.At(x, y);
    return pixel.r + pixel.g + pixel.b;
  };
  const engine::Bitmap open = engine::Camera::CaptureScreen(kScale);
  Guide().StartGuide(8, 802, false);
  RunFor(2);
  const engine::Bitmap shaded = engine::Camera::CaptureScreen(kScale);
  ASSERT_EQ(shaded.Width(), 216);
  for (const int x : {2, 30, 185, 213}) {  // beside the screen, on both sides
    EXPECT_LT(brightness(shaded, x, 96), brightness(open, x, 96) * 0.8) << x;
  }
  Guide().Close();
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

TEST_F(GuideViewTest, AStepCanBeDoneAsItShowsAndClosingSavesNoMore) {
  GuideGameData& saved = *GameData::GuideGameData();
  Guide().StartGuide(9, 901, false);
  Step(1);
  EXPECT_EQ(StepId(), 902) << "done as soon as it shows";
  EXPECT_EQ(saved.GetStepState(9, 0), EGuideStepState::End);

  Tap("GuidePanel/close");
  EXPECT_FALSE(Guide().isOpen());
  EXPECT_EQ(saved.GetStepState(9, 902), EGuideStepState::None) << "a closed guide is taken up again later";
  EXPECT_EQ(saved.GetStepId(9), 0);

  Guide().StartGuide(9, 902, false);
  engine::Input::PressKey(engine::Key::Back);
  Step(2);
  EXPECT_FALSE(Guide().isOpen()) << "the back key closes a step that may be skipped";
  EXPECT_EQ(saved.GetStepState(9, 902), EGuideStepState::None);
}

TEST_F(GuideViewTest, WhileAStepTellsAStoryOnlyTheStoryOffersAWayOut) {
  Guide().StartGuide(12, 1201, false);
  RunFor(5);
  ASSERT_TRUE(Shows("PlotPanel/page"));
  EXPECT_FALSE(Shows("GuidePanel/close"));
  EXPECT_FALSE(Shows("GuidePanel/skip"));

  Guide().Close();
  Guide().StartGuide(9, 902, false);
  Step(2);
  EXPECT_TRUE(Shows("GuidePanel/close")) << "a step without a story may be left for later";
  EXPECT_TRUE(Shows("GuidePanel/skip"));
}

// A cut-scene whose characters first walk shows its Skip with its first frame, hands it to the plot panel while the
// words are told, and a tap on it ends the scene, the walks at their ends.
TEST_F(GuideViewTest, ACutSceneOffersItsSkipFromItsFirstFrame) {
  Guide().StartGuide(12, 1201, false);
  Step(3);
  ASSERT_TRUE(StoryManager::Instance().isOpen());
  EXPECT_FALSE(Shows("PlotPanel/page")) << "Rosa walks first";
  EXPECT_TRUE(Shows("StorySkipPanel/skip"));
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("PlotPanel/page"); }, 10));
  EXPECT_TRUE(playthrough.WaitUntil([] { return !Shows("StorySkipPanel/skip"); }, 0.1f))
      << "the plot panel's own Skip stands there";
  Tap("PlotPanel/page");
  Tap("PlotPanel/skip");
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("StorySkipPanel/skip"); }, 2)) << "Rosa walks back";
  Tap("StorySkipPanel/skip");
  Step(2);
  EXPECT_FALSE(StoryManager::Instance().isOpen());
  EXPECT_FALSE(Shows("StorySkipPanel/skip"));
  const engine::Ref<engine::Component> walker = Core::GuideTargetManager::Instance().Get("GuideRole");
  ASSERT_TRUE(walker);
  const engine::Vec3 rosa = walker->GetNode().Position();
  const auto& back = *game::cfg().StoryRoleMoveConfig()[2602];
  EXPECT_NEAR(rosa.x, back.endPos[0], 0.01f) << "at the end of her walk back";
  EXPECT_NEAR(rosa.y, back.endPos[1], 0.01f);
}

// The guide that played a scene speaks again while Rosa walks back at the scene's end: its Skip and Later are the way
// out then, and the scene's Skip does not stand beside them.
TEST_F(GuideViewTest, OneSkipShowsWhileTheGuideSpeaksOverTheScenesEnd) {
  Guide().StartGuide(17, 1701, false);
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("PlotPanel/page"); }, 10)) << "the scene's words";
  for (int taps = 0; taps < 12 && Shows("PlotPanel/page"); ++taps) Tap("PlotPanel/page");
  ASSERT_TRUE(playthrough.WaitUntil([] { return StepId() == 1702 && Shows("GuidePanel/close"); }, 5));
  ASSERT_TRUE(StoryManager::Instance().isOpen()) << "Rosa walks back meanwhile";
  Step(2);
  EXPECT_TRUE(Shows("GuidePanel/skip"));
  EXPECT_FALSE(Shows("StorySkipPanel/skip"));
}

// Later and Skip belong to Rosa's words: they stand inside her box, high or low, and never over what lies beside it.
// Her words that hold the whole screen dim it; a step that cuts a hole has its own dimming round the hole.
TEST_F(GuideViewTest, LaterAndSkipStandInRosasBoxAndHerWordsAloneDimTheScreen) {
  const auto onScreen = [](const std::string& name) {
    return engine::UiSpace::ToScreen(Shown(name)->GetRect()->WorldRect());
  };
  const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
  };
  Guide().StartGuide(13, 1301, false);
  Step(2);
  for (const char* where : {"high", "low"}) {
    const engine::Rect box = onScreen("GuidePanel/guider/box");
    EXPECT_TRUE(inside(box, onScreen("GuidePanel/close"))) << where;
    EXPECT_TRUE(inside(box, onScreen("GuidePanel/skip"))) << where;
    EXPECT_FALSE(onScreen("GuidePanel/close").Overlaps(onScreen("GuidePanel/guider/words"))) << where;
    EXPECT_FALSE(onScreen("GuidePanel/skip").Overlaps(onScreen("GuidePanel/guider/hint"))) << where;
    EXPECT_TRUE(Shows("GuidePanel/dim")) << where << ": her words hold the screen";
    RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // her first words came by themselves
    Tap("GuidePanel/screen");
    Step(2);
  }
  EXPECT_FALSE(Shows("GuidePanel/dim")) << "gone with her words";

  MakeTarget("Guide_Target", {120, 80});
  Guide().StartGuide(7, 701, /*isInterrupt=*/false);
  Step(2);
  ASSERT_TRUE(Shows("GuidePanel/guider/words"));
  EXPECT_TRUE(Shows("GuidePanel/circle"));
  EXPECT_FALSE(Shows("GuidePanel/dim")) << "the hole's own dimming is the only one";
}

// Rosa's box grows upward with her words: her longest tip keeps its size and the box's padding, and the hint to tap on
// stands inside the box, under her words, rather than on its edge. A short line keeps the box as it is.
TEST_F(GuideViewTest, RosasBoxHoldsHerWordsAndTheHintInside) {
  const auto onScreen = [](const std::string& name) {
    return engine::UiSpace::ToScreen(Shown(name)->GetRect()->WorldRect());
  };
  float heights[2] = {};
  for (const int guide : {13, 15}) {
    Guide().StartGuide(guide, guide * 100 + 1, false);
    if (guide == 13) {
      RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // her first words came by themselves
      Tap("GuidePanel/screen");                                // on to her line from her usual place
    }
    Step(2);
    const engine::Rect box = onScreen("GuidePanel/guider"), hint = onScreen("GuidePanel/hint");
    const engine::Rect words = onScreen("GuidePanel/guider/words");
    EXPECT_EQ(Shown("GuidePanel/guider/words")->GetComponent<engine::Label>()->FitScale(), 1) << guide;
    EXPECT_GE(hint.min.y, box.min.y + 20) << guide;
    EXPECT_LE(hint.max.x, box.max.x - 20) << guide;
    EXPECT_LE(hint.max.y, words.min.y) << guide;
    EXPECT_NEAR(box.min.y, 240, 1) << "the box stands where it stood";
    heights[guide == 15] = box.Height();
    Guide().Close();
    Step(2);
  }
  EXPECT_EQ(heights[0], 360);
  EXPECT_GT(heights[1], 360);
}

// Rosa's box at the foot of the screen, with Later and Skip in it, would cover a target that stands at its top:
// there the box is only as tall as her words need, and neither covers the target. A target higher up leaves the box
// its full height. One so low that even the shorter box would stand on it, as a panel's bottom button, has the box
// and its buttons go over it.
TEST_F(GuideViewTest, RosasBoxAndItsButtonsLeaveTheTargetFree) {
  const auto onScreen = [](const std::string& name) {
    return engine::UiSpace::ToScreen(Shown(name)->GetRect()->WorldRect());
  };
  const engine::Ref<engine::Button> target = MakeTarget("Guide_Low", {380, 100});
  const struct {
    float y;  // of the target's middle, from the foot of the screen
    bool shrinks, moves;
  } cases[] = {{1300, false, false}, {420, true, false}, {150, true, true}};
  for (const auto& [y, shrinks, moves] : cases) {
    target->GetNode().GetRect()->SetAnchoredPosition({0, y - engine::Screen::kHeight / 2});
    Guide().StartGuide(16, 1601, false);
    Step(2);
    const engine::Rect aim = onScreen("Guide_Low"), box = onScreen("GuidePanel/guider");
    EXPECT_FALSE(box.Overlaps(aim)) << y;
    EXPECT_FALSE(onScreen("GuidePanel/close").Overlaps(aim)) << y;
    EXPECT_FALSE(onScreen("GuidePanel/skip").Overlaps(aim)) << y;
    EXPECT_EQ(box.Height() < 360, shrinks) << y << ": " << box.Height();
    if (moves) {
      EXPECT_GT(box.min.y, aim.max.y) << "it stands over the target";
      EXPECT_LE(onScreen("GuidePanel/close").max.y, engine::Screen::kHeight) << "with its buttons on the screen";
    } else {
      EXPECT_NEAR(box.min.y, 24, 1) << "its foot stays where the row puts it";
    }
    const engine::Label& words = *Shown("GuidePanel/guider/words")->GetComponent<engine::Label>();
    EXPECT_LE(words.PreferredHeight(), words.GetRect().Size().y + 1) << "her words fit";
    Guide().OnGuideEnd();
    Step(2);
  }
}

TEST_F(GuideViewTest, AStepDrawnAgainRoundALateTargetPlaysItsActionsOnce) {
  const auto counted = engine::MakeShared<CountedBehaviour>();
  Guide().Register(kCountedBehaviour, counted);
  Guide().StartGuide(10, 1001, false);
  Step(2);
  EXPECT_EQ(counted->plays, 1);

  MakeTarget("Guide_Late", {200, 100});
  Step(2);
  EXPECT_TRUE(Shows("GuidePanel/circle")) << "drawn again round the target";
  EXPECT_EQ(counted->plays, 1) << "the step's actions are not played again";

  Guide().Close();
  Guide().StartGuide(10, 1001, false);
  Step(2);
  EXPECT_EQ(counted->plays, 2) << "the same step shown again in a new run of the guide plays them again";
}

TEST_F(GuideViewTest, ATargetThatActsByItselfCompletesTheStepWhileItIsShown) {
  const engine::Ref<engine::Node> node =
      engine::Node::Create("Guide_Acting", Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode());
  node->AddComponent<engine::Label>();  // not the first part of its node
  node->GetRect()->SetSizeDelta({120, 80});
  const engine::Ref<ActingTarget> acting = node->AddComponent<ActingTarget>();
  node->AddComponent<Core::GuideTargetCollect>()->SetTarget("Guide_Acting", acting);

  Guide().StartGuide(11, 1101, false);
  Step(2);
  ASSERT_TRUE(acting->listener) << "the step listens to its target";
  acting->Act();
  EXPECT_FALSE(Guide().isOpen());
  EXPECT_FALSE(acting->listener) << "and lets go of it when it ends";
}

// Quick clicks as a guide comes by itself: a tap aimed at the home screen meanwhile is answered, and none carries the
// player past words they never read.
TEST_F(GuideViewTest, ATapAsRosasWordsComeBringsThemAndDoesNotGoPastThem) {
  Guide().StartGuide(14, 1401, false);
  Step(2);
  ASSERT_FALSE(Shows("GuidePanel/guider")) << "her first words wait a moment";
  playthrough.Tap({540, 1300});
  EXPECT_TRUE(Shows("GuidePanel/guider")) << "a tap held back while they were on their way brings them at once";
  EXPECT_EQ(StepId(), 1401);
  playthrough.Tap(*play::FindTapPoint("GuidePanel/screen"));
  EXPECT_EQ(StepId(), 1401) << "the next, made as the words came, does not go past them";
  Tap("GuidePanel/screen");
  EXPECT_EQ(StepId(), 1402) << "one made once they stand goes on";
}

// Words that came by themselves keep a press of the moment in which a hand on its way to something else still lands,
// and, while the player finds them, a press beside them, which was aimed at the restaurant: her box gives a start and
// the pill says that she speaks. A press on her words after the first moment goes on, and so does any press once they
// have been found. Taps are made at once, and 0.3 s, 1 s and 5 s after her words came.
TEST_F(GuideViewTest, RosasLineThatCameByItselfGoesOnOnlyAtAPressMeantForIt) {
  struct Case {
    float after;
    bool onHerWords, goesOn;
  };
  const Case cases[] = {
      {0.05f, false, false}, {0.05f, true, false}, {0.3f, false, false}, {0.3f, true, false},
      {1.1f, false, false},  {1.1f, true, true},   {5.0f, false, true},  {5.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.onHerWords ? "on her words, " : "beside them, ") << c.after << " s after");
    Guide().StartGuide(14, 1401, false);
    for (int frame = 0; frame < 200 && !Shows("GuidePanel/guider"); ++frame) Step();
    ASSERT_TRUE(Shows("GuidePanel/guider")) << "her first words come by themselves";
    const engine::Rect words = engine::UiSpace::ToScreen(Shown("GuidePanel/guider")->GetRect()->WorldRect());
    const engine::Vec2 beside = *play::FindTapPoint("GuidePanel/screen");
    ASSERT_FALSE(words.Contains(beside));
    ASSERT_FALSE(Shows("GuidePanel/blocked"));
    RunFor(c.after);
    // A bare press and lift, as a hand makes it, without the script's wait for what has just come.
    const engine::Vec2 at = c.onHerWords ? words.Center() : beside;
    engine::Input::Press(at);
    Step(2);
    engine::Input::Release(at);
    Step();
    EXPECT_EQ(StepId(), c.goesOn ? 1402 : 1401);
    // A press that is held says so, rather than seem lost.
    if (!c.goesOn) {
      EXPECT_TRUE(Shows("GuidePanel/blocked"));
    }
    Guide().OnGuideEnd();
    RunFor(1.0f);
  }
}

// The first line of a lesson says what Later and Skip do, until the player has used one of them.
TEST_F(GuideViewTest, ALessonsFirstLineSaysWhatLaterAndSkipDoUntilOneIsUsed) {
  const auto begin = [this] {
    Guide().StartGuide(14, 1401, false);
    for (int frame = 0; frame < 200 && !Shows("GuidePanel/guider"); ++frame) Step();
    RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));
  };
  begin();
  ASSERT_TRUE(Shows("GuidePanel/close"));
  EXPECT_TRUE(Shows("GuidePanel/guider/ways")) << "her first line";
  EXPECT_FALSE(Shown("GuidePanel/guider/ways")
                   ->GetRect()
                   ->WorldRect()
                   .Overlaps(Shown("GuidePanel/guider/hint")->GetRect()->WorldRect()))
      << "beside the hint to tap, not over it";
  Tap("GuidePanel/screen");
  ASSERT_EQ(StepId(), 1402);
  EXPECT_FALSE(Shows("GuidePanel/guider/ways")) << "her next line";
  Tap("GuidePanel/close");
  EXPECT_FALSE(Guide().isOpen()) << "Later ends the lesson";
  RunFor(1.0f);
  begin();
  EXPECT_FALSE(Shows("GuidePanel/guider/ways")) << "once Later has been used";
  Guide().OnGuideEnd();
}

}  // namespace

// A guest speaks beside Rosa while her tip shows. The words stand clear of her box and of her figure, or wait for her
// to finish, rather than show half hidden behind her.
TEST_F(GuideViewTest, TalkKeepsClearOfRosasBoxAndFigure) {
  const auto onScreen = [](const std::string& name) {
    return engine::UiSpace::ToScreen(Shown(name)->GetRect()->WorldRect());
  };
  Guide().StartGuide(15, 1501, false);
  Step(2);
  ASSERT_TRUE(Shows("GuidePanel/guider/words"));
  const engine::Rect box = onScreen("GuidePanel/guider/box"), figure = onScreen("GuidePanel/guider/figure");
  for (const engine::Vec2& at : {figure.Center(), engine::Vec2(figure.Center().x, figure.max.y - 40)}) {
    SCOPED_TRACE(testing::Message() << "a guest at " << at.x << ", " << at.y);
    const engine::Ref<engine::Node> guest = engine::Node::Create("guest");
    guest->SetPosition(CameraEx::Scene()->ScreenToWorldPoint(at));
    engine::Lease<ChatHudItem> talk = HudManager::Instance().AddHud<ChatHudItem>(guest);
    talk->SetContent("Just a minute, please.", 30);
    RunFor(0.5f);
    const auto fade = talk->GetNode().GetComponent<engine::CanvasGroup>();
    if (!fade || fade->alpha > 0) {
      const engine::Rect words = *BubbleLayout::BoundsOf(talk->GetNode());
      EXPECT_FALSE(words.Overlaps(figure));
      EXPECT_FALSE(words.Overlaps(box));
    }
    HudManager::RemoveAndClear(talk);
    RunFor(0.2f);
  }
  Guide().Close();
}
