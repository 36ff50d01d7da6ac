#include <any>
#include <exception>
#include <string_view>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/localization/LocalizationManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Content.h"
#include "engine/core/Routine.h"
#include "engine/core/TapAnswer.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/assets/Assets.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/StageTest.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UILayers.h"
#include "framework/ui/windows/TestWindow.h"
#include "framework/ui/windows/WinConfigs.h"
#include "framework/ui/windows/WindowNode.h"
#include "framework/util/widgets/EngineEx.h"

// Counts what it is told as it is made, shown and hidden.
class GalleryPanel : public Korvel::BaseUI {
 public:
  int wakes = 0, enables = 0, shows = 0;
  int enablesOffTheList = 0;  // enables while the manager does not list it as showing
  int wakesAtFirstShow = -1;

 protected:
  void Awake() override { ++wakes; }
  void OnEnable() override {
    ++enables;
    if (Korvel::UIManager::Instance().FindUILayerInfo(this) == Korvel::UIManager::kNotShowing) ++enablesOffTheList;
  }
  void OnShow(const std::any&) override {
    if (shows++ == 0) wakesAtFirstShow = wakes;
  }
};

// A notice with no close button.
class NoticePanel : public Korvel::BaseUI {};

namespace {

using engine::Ref;
using Korvel::BaseUI;
using testing::HasSubstr;

class PanelsTest : public StageTest {
 protected:
  PanelsTest() {
    engine::Register<GalleryPanel>("GalleryPanel");
    engine::Register<NoticePanel>("NoticePanel");
  }

  static Ref<BaseUI> Open(int layer) {
    return Panels().Show("GalleryPanel", {.layer = layer, .useInstance = false, .exclusive = false});
  }
  static engine::Routine OpenLater(Ref<BaseUI>* opened) {
    co_await engine::WaitSeconds(0.3f);
    *opened = Open(11);
  }
  static bool Shows(std::string_view text) {
    return engine::UiQuery::Labels().Any([&](const auto& shown) { return shown.label->Text() == text; });
  }
  static int CornerBrightness() { return engine::Camera::CaptureScreen(0.1f).At(1, 1).r; }
  void Back() {
    engine::Input::PressKey(engine::Key::Back);
    playthrough.Wait(1);
  }
};

TEST_F(PanelsTest, StackedPanelsDimTakeTheFocusAndCloseFromTheTopByTheBackKey) {
  const int bright = CornerBrightness();
  const Ref<BaseUI> high = Open(13);
  const Ref<BaseUI> first = Open(11);
  const Ref<BaseUI> second = Open(11);
  playthrough.Wait(1);
  EXPECT_LT(CornerBrightness(), bright * 3 / 4);

  for (const Ref<BaseUI>& top : {high, second, first}) {
    for (const Ref<BaseUI>& panel : {high, second, first})
      EXPECT_EQ(panel->isFocus && panel->GetNode().IsActiveInHierarchy(), panel == top);
    Back();
    EXPECT_EQ(Panels().FindUILayerInfo(top), Korvel::UIManager::kNotShowing);
  }
  EXPECT_EQ(CornerBrightness(), bright);
}

// A window that the game opens by itself lets a tap that was on its way go to the button under it, for a moment; one
// that the player's tap opened, at once or by the timer or the routine that the tap set going, takes the next tap at
// once, as a quick second click on it means it.
TEST_F(PanelsTest, AWindowThatComesByItselfLetsATapOnItsWayThroughAndOneThatAnswersATapTakesItAtOnce) {
  engine::Button& under = *Place("<Rect anchor='fill'><Button/></Rect>").GetComponent<engine::Button>();
  int taps = 0;
  under.onClick.Add([&taps] { ++taps; });
  const engine::Vec2 middle(540, 960);
  const auto tapSoon = [&] {
    playthrough.Step(2);
    playthrough.Tap(middle);
  };

  const Ref<BaseUI> byItself = Open(11);
  tapSoon();
  EXPECT_EQ(taps, 1) << "the tap was aimed at the button before the window came";
  // Its corner is only its dimming, and its middle a button of its own.
  const engine::Vec2 corner(5, 5);
  playthrough.Wait(0.5f);
  playthrough.Tap(middle);
  EXPECT_EQ(taps, 1) << "a button of the window's own keeps a press soon after it came";
  playthrough.Tap(corner);
  EXPECT_EQ(taps, 2) << "a hand that saw the button beneath and not the window was still on its way to it";
  playthrough.Wait(1);
  playthrough.Tap(corner);
  EXPECT_EQ(taps, 2) << "once the window has stood as long as a hand takes to tap, it takes taps";
  Panels().Hide(*byItself);

  enum class Opens { AtOnce, ByTimer, ByRoutine };
  for (const Opens opens : {Opens::AtOnce, Opens::ByTimer, Opens::ByRoutine}) {
    SCOPED_TRACE(static_cast<int>(opens));
    Ref<BaseUI> answer;
    under.onClick.Clear();
    under.onClick.Add([&] {
      ++taps;
      if (opens == Opens::AtOnce) answer = Open(11);
      if (opens == Opens::ByTimer) game::timer().Delay(&under, 0.3f, {&under, [&] { answer = Open(11); }});
      if (opens == Opens::ByRoutine) engine::StartRoutine(OpenLater(&answer));
    });
    taps = 0;
    playthrough.Tap(middle);
    ASSERT_TRUE(playthrough.WaitUntil([&] { return static_cast<bool>(answer); }, 1));
    tapSoon();
    EXPECT_EQ(taps, 1) << "the window that answered the first tap takes the second";
    Panels().Hide(*answer);
    playthrough.Step();
  }
}

// Past a hand's aim, a tap on the dimming beside a window that came by itself is the window's: one with a close button
// closes as that button would, and one without stays and pulses the button that ends it. A tap on the window itself,
// or beside one that the player's tap opened, leaves it as it was. Never does the tap reach what shows through.
TEST_F(PanelsTest, ATapBesideAWindowThatCameByItselfIsAnsweredThereAndNeverReachesWhatIsBeneath) {
  engine::Button& under = *Place("<Rect anchor='fill'><Button/></Rect>").GetComponent<engine::Button>();
  int taps = 0;
  under.onClick.Add([&taps] { ++taps; });
  // Beside the notice is also on the light round its frame.
  const engine::Vec2 besideTheGallery(5, 5), besideTheNotice(30, 300), onTheNotice(150, 940);
  const auto okScale = [] {
    const auto buttons = Panels().FindUI("NoticePanel")->GetNode().GetComponentsInChildren<engine::Button>();
    const auto ok = buttons.Find([](const auto& button) { return button->GetNode().Name() == "ok"; });
    return ok ? ok->GetNode().LocalScale().x : 0.0f;
  };

  for (const bool byItself : {true, false}) {
    for (const std::string_view name : {"GalleryPanel", "NoticePanel"}) {
      SCOPED_TRACE(testing::Message() << name << (byItself ? " by itself" : " opened by the player"));
      playthrough.Wait(1);  // well after the last tap, so that nothing opens in answer to it
      Ref<BaseUI> window;
      if (byItself) {
        window = Panels().Show(std::string(name));
      } else {
        const engine::TapAnswer::Scope tap;
        window = Panels().Show(std::string(name));
      }
      ASSERT_TRUE(window);
      playthrough.Wait(static_cast<float>(ArrivalGrace::kAimSeconds) + 0.1f);
      const bool hasClose = name == "GalleryPanel";
      if (!hasClose) {
        ASSERT_FLOAT_EQ(okScale(), 1);
        playthrough.Tap(onTheNotice);
        playthrough.Wait(0.1f);
        EXPECT_FLOAT_EQ(okScale(), 1) << "a tap on the window itself is no tap beside it";
      }
      playthrough.Tap(hasClose ? besideTheGallery : besideTheNotice);
      playthrough.Wait(0.1f);
      EXPECT_EQ(taps, 0) << "the tap reached the button beneath";
      const bool shows = Panels().FindUILayerInfo(window) != Korvel::UIManager::kNotShowing;
      EXPECT_EQ(shows, !(byItself && hasClose)) << "it closes as its close button would";
      if (!hasClose) {
        if (byItself) {
          EXPECT_GT(okScale(), 1.03f) << "its OK pulses";
        } else {
          EXPECT_FLOAT_EQ(okScale(), 1);
        }
        playthrough.Wait(ArrivalAnswer::kPulseSeconds + 0.1f);
        EXPECT_NEAR(okScale(), 1, 1e-3) << "and settles";
      }
      if (shows) Panels().Hide(*window);
      playthrough.Step();
    }
  }
}

// A toast passes over the panel under it, which keeps the focus while it shows and after it has gone.
TEST_F(PanelsTest, AToastComesAndGoesAndLeavesTheFocusWhereItWas) {
  const Ref<BaseUI> panel = Open(11);
  Toast::Show("Soup is ready");
  playthrough.Wait(0.5f);
  EXPECT_TRUE(Shows("Soup is ready"));
  EXPECT_TRUE(panel->isFocus);
  playthrough.Wait(3);
  EXPECT_FALSE(Shows("Soup is ready"));
  EXPECT_TRUE(panel->isFocus);
}

TEST_F(PanelsTest, AChangeOfLanguageRewritesAnOpenPanelAndNoTextIsCutOrOverlaps) {
  Open(11);
  for (const auto& [language, caption] :
       {std::pair{Korvel::Language::EN, "Upgrade"}, {Korvel::Language::ZH_CN, "升级"}}) {
    Korvel::LocalizationManager::Instance().SetLanguage(language);
    playthrough.Wait(1);
    EXPECT_TRUE(Shows(caption));
    const auto labels = engine::UiQuery::Labels();
    for (const auto& [label, rect] : labels) {
      EXPECT_GT(label->FitScale(), 0.6f) << label->Text();
      for (const auto& other : labels) {
        const engine::Vec2 shared = glm::min(rect.max, other.rect.max) - glm::max(rect.min, other.rect.min);
        EXPECT_TRUE(other.label == label || shared.x < 1 || shared.y < 1) << label->Text() << other.label->Text();
      }
    }
  }
}

// A panel's work on showing, in OnEnable, runs once for each opening: the first, which makes the panel, as every later
// one, which takes it from the hidden ones. It wakes once, before its first OnShow.
TEST_F(PanelsTest, APanelIsEnabledOnceForEachOpeningAndWakesBeforeItsFirstShow) {
  const Ref<GalleryPanel> panel = Panels().Show<GalleryPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->wakesAtFirstShow, 1);
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    if (opening > 1) {
      EXPECT_EQ(Panels().Show<GalleryPanel>(), panel) << "the hidden panel again";
    }
    playthrough.Step();
    EXPECT_EQ(panel->enables, opening);
    EXPECT_EQ(panel->shows, opening);
    EXPECT_EQ(panel->enablesOffTheList, 0) << "it is enabled as one of the panels shown";
    panel->Hide();
    playthrough.Step();
  }
  EXPECT_EQ(panel->wakes, 1);
}

TEST_F(PanelsTest, OpeningAndClosingAThousandTimesLeaksNothing) {
  const auto cycle = [this](bool forGood) {
    BaseUI& panel = *Panels().Show("GalleryPanel");
    playthrough.Step();
    forGood ? panel.DestroySelf() : panel.Hide();
    playthrough.Step();
  };
  const auto counts = [this] {
    playthrough.Wait(1);
    int listeners = 0;
    for (const auto& [id, entry] : game::event().Entries()) listeners += entry.usedCount();
    const engine::AssetPackage& assets = engine::AssetPackage::Default();
    return std::tuple(engine::Scenes::NodeCount(), listeners, assets.LoadedCount(),
                      assets.ReferenceCount("GalleryPanel"));
  };
  cycle(true);
  const auto before = counts();
  for (int i = 1; i <= 1000; ++i) cycle(i % 10 == 0);
  EXPECT_EQ(counts(), before);
}

TEST_F(PanelsTest, WhatIsMissingIsLoggedByNameAndTheGameGoesOn) {
  const auto expectFault = [this](const char* name) {
    EXPECT_THAT([this] { playthrough.Step(3); }, testing::ThrowsMessage<std::exception>(HasSubstr(name)));
  };
  EXPECT_FALSE(Panels().Show("NoSuchPanel"));
  expectFault("NoSuchPanel");
  EngineEx::SetSprite(Place("<Image/>").GetComponent<engine::Image>(), "no_such_sprite");
  expectFault("no_such_sprite");
  engine::Templates::Instantiate("Audio");
  playthrough.Step();
  Core::PlayUISound("no_such_sound");
  expectFault("no_such_sound");

  EXPECT_EQ(Panels().ShowCount(), 0);
  EXPECT_TRUE(Open(11));
  playthrough.Step();
}

TEST_F(PanelsTest, TheTopWindowHasTheFocusAndBackClosesItOnlyTheFirstTime) {
  WindowRegister::Init();
  WindowRegister::AddOld<TestUI>({.res = "TestWindow"});
  Core::UI::UIManager& ui = game::ui();
  ASSERT_TRUE(ui.Open<TestWindow>()->ui());
  ASSERT_TRUE(ui.Show<TestUI>());
  EXPECT_TRUE(ui.IsFocusView("TestUI"));
  ui.MoveToTop("TestWindow");
  EXPECT_TRUE(ui.IsFocusView("TestWindow"));

  EXPECT_TRUE(ui.Back());
  EXPECT_FALSE(ui.IsLoad("TestWindow"));
  EXPECT_TRUE(ui.IsFocusView("TestUI"));
  ui.Open<TestWindow>();
  EXPECT_FALSE(ui.Back());
  ui.CloseAll();
  EXPECT_FALSE(ui.IsOpen("TestWindow") || ui.IsOpen("TestUI"));
  EXPECT_FALSE(ui.Open("Unknown"));
  playthrough.Step(3);
}

TEST_F(PanelsTest, AWindowLosesTheFocusWithItsLayerAndClosesOnAReset) {
  WindowRegister::Init();
  Core::UI::UIManager& ui = game::ui();
  ui.Open<TestWindow>();
  ui.HideLayer(UIlayer::UI);
  EXPECT_FALSE(ui.IsFocusView("TestWindow"));
  ui.ShowLayer(UIlayer::UI);
  EXPECT_TRUE(ui.IsFocusView("TestWindow"));

  ui.Reset();
  EXPECT_FALSE(ui.IsLoad("TestWindow"));
  EXPECT_FALSE(ui.IsFocusView("TestWindow"));
  playthrough.Step(3);
}

TEST_F(PanelsTest, EveryTemplateLoads) {
  const auto files = engine::Content::Files("templates");
  ASSERT_GT(files.Count(), 50);
  for (const auto& file : files) {
    try {
      engine::Templates::Load(file.stem().string());
    } catch (const std::exception& error) {
      // One with a required parameter is loaded by the templates that use it.
      EXPECT_THAT(error.what(), HasSubstr("parameter")) << file;
    }
  }
  playthrough.CheckFaults();
}

}  // namespace
