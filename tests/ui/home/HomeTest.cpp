#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "data/config/rows/LevelRows.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/story/StoryManager.h"
#include "game/world/GameWorld.h"
#include "game/world/OfflineReward.h"
#include "game/world/camera/CameraController.h"
#include "support/RestaurantTest.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/home/HomePanel.h"

namespace {

using HomeTest = RestaurantTest;
using FirstStartTest = GameTest;

const std::string& TextAt(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}

TEST_F(FirstStartTest, AnEmptyDataFolderEndsOnTheHomePanelAndItsStartRoutineRuns) {
  Step(2);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<HomePanel>()->isFocus);
  EXPECT_FALSE(GameData::Instance().IsFirstLoginInDay());
  Tap("HomePanel/store");
  Await("StorePanel");
}

// Every padlocked control of a new game's home screen opens nothing, and a tap on it says at once what opens it.
TEST_F(FirstStartTest, ALockedFeatureKeepsItsButtonUnderAPadlockAndOpensNothing) {
  Step(2);
  EXPECT_TRUE(play::FindShown("HomePanel/store/lock").empty());
  const struct {
    const char* button;
    const char* lock;
    FunctionOpenId feature;
    const char* panel;
  } locked[] = {
      {"HomePanel/staff", "HomePanel/staff/lock", FunctionOpenId::Staff, "StaffPanel"},
      {"HomePanel/recruit", "HomePanel/recruit/lock", FunctionOpenId::Recruit, "StaffRecruitPanel"},
      {"HomePanel/research", "HomePanel/research/lock", FunctionOpenId::Research, "ResearchPanel"},
      {"HomePanel/market", "HomePanel/market/lock", FunctionOpenId::Supermarket, "MarketPanel"},
      {"floors/closed", "floors/lock", FunctionOpenId::SecondFloor, "floors/list"},
  };
  for (const auto& [button, lock, feature, panel] : locked) {
    SCOPED_TRACE(button);
    ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(feature));
    EXPECT_FALSE(play::FindShown(lock).empty());
    RunFor(4);  // the last one's toast has gone
    ASSERT_TRUE(play::FindShown("Toast/lines/line").empty());
    Tap(button);
    Step(2);
    EXPECT_FALSE(Korvel::UIManager::Instance().FindUI(panel));
    EXPECT_TRUE(play::FindShown(panel).empty());
    const auto lines = play::FindShown("Toast/lines/line/text");
    ASSERT_EQ(lines.size(), 1u);
    const std::string why = FunctionMgr::Instance().LockText(feature);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(lines.front()->GetComponent<engine::Label>()->Text(), why);
  }
}

TEST_F(FirstStartTest, AFeatureThatOpensLiftsItsPadlockAndShowsItsButton) {
  Step(2);
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Codex));
  EXPECT_FALSE(play::FindShown("HomePanel/staff/lock").empty());
  // The less used buttons wait in the tray of "More", which shows once one of them may.
  EXPECT_TRUE(play::FindShown("HomePanel/more").empty());
  FunctionMgr::Instance().OpenAllFunction();
  Step();
  EXPECT_TRUE(play::FindShown("HomePanel/staff/lock").empty());
  EXPECT_TRUE(play::FindShown("HomePanel/stories").empty());
  Tap("HomePanel/open");
  Step();
  EXPECT_FALSE(play::FindShown("HomePanel/stories").empty());
  EXPECT_FALSE(play::FindShown("HomePanel/bonds").empty());
  Tap("HomePanel/stories");
  Step(2);
  EXPECT_TRUE(play::FindShown("HomePanel/tray").empty()) << "a button of the tray closes it";
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("FoodStoryPanel"));
}

TEST_F(FirstStartTest, AStoryTasksItemsFlyIntoTheBag) {
  Step(2);
  const auto bag = play::FindShown("HomePanel/bag").front()->GetComponent<RollAndFly>();
  const engine::Vec3 inView(CameraController::Instance().Main()->ViewRect().Center(), 0);
  const int item = PropsManager::ItemId::CookingInspiration;
  game::event().Send(MsgType::StoryTaskItemAdd, inView, 999999, 3);  // no such item
  game::event().Send(MsgType::StoryTaskItemAdd, inView + engine::Vec3(90, 0, 0), item, 3);
  EXPECT_FALSE(bag->IsFlying());
  game::event().Send(MsgType::StoryTaskItemAdd, inView, item, 3);
  EXPECT_EQ(bag->Count(), 3);
  RunFor(3);
  EXPECT_FALSE(bag->IsFlying());
}

TEST_F(FirstStartTest, ExperienceAcrossALevelFillsTheOldLevelThenWrapsAsTheIconsArrive) {
  Step(2);
  LevelManager& levels = LevelManager::Instance();
  const int need = levels.GetUpLevelNeedExp(1);
  const engine::Vec3 inView(CameraController::Instance().Main()->ViewRect().Center(), 0);
  levels.AddPlayerExp(need - 10);
  levels.AddPlayerExp(30, inView);
  ASSERT_EQ(levels.PlayerLevel(), 2);
  // The bar is the experience bar: scores that grow meanwhile are named under the stars, never on it.
  levels.AddLevelScore(ScoreType::Decor, levels.PlayerLevelConfig()->build);
  levels.AddLevelScore(ScoreType::Recipe, levels.PlayerLevelConfig()->food);
  const auto fill = [] { return play::FindShown("top/exp").front()->GetComponent<engine::Slider>()->Value(); };
  EXPECT_EQ(TextAt("top/level/badge/number"), "1");
  const auto shows = [](int exp, int need) { return std::to_string(exp) + "/" + std::to_string(need); };
  EXPECT_EQ(TextAt("top/exp/text"), shows(need - 10, need));
  EXPECT_FLOAT_EQ(fill(), static_cast<float>(need - 10) / static_cast<float>(need));
  RunFor(5);  // the icons arrive
  EXPECT_EQ(TextAt("top/level/badge/number"), "2");
  EXPECT_EQ(TextAt("top/exp/text"), shows(levels.PlayerExp(), levels.GetUpLevelNeedExp(2)));
  EXPECT_FLOAT_EQ(fill(), static_cast<float>(levels.PlayerExp()) / static_cast<float>(levels.GetUpLevelNeedExp(2)));

  levels.SetPlayerLevel(99);  // past the last
  RunFor(1);
  EXPECT_EQ(TextAt("top/exp/text"), "20");
  EXPECT_EQ(play::FindShown("top/exp").front()->GetComponent<engine::Slider>()->Value(), 1);
}

// A new dish's experience is stored when the dish comes, and the bar shows it then; its card later flies the same
// experience in. The number never counts back for it, here or when a flight comes while another is on its way.
TEST_F(FirstStartTest, ExperienceThatTheBarShowsAlreadyFliesInWithoutTheNumberGoingBack) {
  Step(2);
  LevelManager& levels = LevelManager::Instance();
  const engine::Vec3 inView(CameraController::Instance().Main()->ViewRect().Center(), 0);
  const auto shown = [] {
    const std::string text = TextAt("top/exp/text");
    return std::stoi(text.substr(0, text.find('/')));
  };
  levels.AddPlayerExp(20);  // stored without a word
  RunFor(0.5f);
  ASSERT_EQ(shown(), 20);
  game::event().Send(MsgType::PlayerExpChange, inView, 15);  // its card
  const auto roll = play::FindShown("top/level").at(0)->GetComponent<RollAndFly>();
  EXPECT_TRUE(roll->IsFlying()) << "its icons fly in all the same";
  int lowest = shown(), last = lowest;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    lowest = std::min(lowest, shown());
    last = shown();
  }
  EXPECT_EQ(lowest, 20) << "the bar counted back to the experience before the dish";
  EXPECT_EQ(last, 20);

  // A gain while another still flies in.
  levels.AddPlayerExp(5, inView);
  Step(3);
  const int midway = shown();
  levels.AddPlayerExp(4, inView);
  EXPECT_GE(shown(), midway);
  RunFor(5);
  EXPECT_EQ(shown(), 29);
}

TEST_F(FirstStartTest, AToastDuringTheLoginDoesNotHoldUpTheStartRoutine) {
  playthrough.Quit();
  playthrough.Start();
  ASSERT_TRUE(playthrough.WaitUntil([] { return GameData::Data() != nullptr; }, 10));
  ASSERT_NE(game::state(), GameState::Playing);
  GameData::Instance().ResetHaveLoginInDay();
  Toast::Show("Welcome");
  AwaitPlaying();
  Step(2);
  EXPECT_FALSE(GameData::Instance().IsFirstLoginInDay());
}

// However many messages come at once, the toasts stay clear of the top bar, in a tall window and in a wide one: a
// message that still shows starts again rather than stacking, and the oldest make way for new ones.
TEST_F(FirstStartTest, ToastsStayClearOfTheTopBar) {
  Step(2);
  const auto rectOf = [](const engine::Node& node) { return engine::UiSpace::ToScreen(node.GetRect()->WorldRect()); };
  const engine::Rect bar = rectOf(*play::FindShown("HomePanel/top").at(0));
  for (const float reach : {1.0f, 2.0f}) {
    engine::Screen::SetReachWidth(reach * engine::Screen::kWidth);
    for (int i = 0; i < 12; ++i) {
      Toast::Show(i % 2 ? "Reach level 3" : fmt::format("Not yet, number {}", i));
      Step(3);
    }
    const auto lines = play::FindShown("Toast/line");
    EXPECT_LE(lines.size(), 3u);
    EXPECT_EQ(engine::UiQuery::Labels()
                  .Where([](const auto& shown) { return shown.label->Text() == "Reach level 3"; })
                  .Count(),
              1);
    for (const auto& line : lines) EXPECT_LT(rectOf(*line).max.y, bar.min.y - 100) << reach;
    RunFor(3);
    EXPECT_TRUE(play::FindShown("Toast/line").empty());
  }
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

// In a window wider than the screen the restaurant is seen beside the screen, and the side buttons stand at the
// window's edges rather than over its tables in the middle of the window; a tap still reaches them there. The top bar
// and the feature row keep to the screen, and in the screen's own shape nothing moves.
TEST_F(FirstStartTest, TheSideButtonsStandAtTheWindowsEdges) {
  Step(2);
  const auto rectOf = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const engine::Rect store = rectOf("HomePanel/store");
  for (const float reach : {1.0f, 2.0f}) {
    engine::Screen::SetReachWidth(reach * engine::Screen::kWidth);
    Step(2);
    const engine::Rect window = engine::Screen::Reach();
    EXPECT_NEAR(rectOf("HomePanel/bag").min.x - window.min.x, 28, 1) << reach;
    EXPECT_NEAR(window.max.x - rectOf("HomePanel/settings").max.x, 28, 1) << reach;
    EXPECT_EQ(rectOf("HomePanel/store").min, store.min) << reach;
    Tap("HomePanel/bag");
    Await("BagPanel");
    Korvel::UIManager::Instance().Hide("BagPanel");
    RunFor(1);
  }
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

TEST_F(FirstStartTest, GoldAndTheRestaurantsNameSurviveARestart) {
  GameData::Instance().AddGold(321, engine::Vec3(3000, 0, 0));
  GameData::Instance().SetRestaurantTitle("Chez Zoé");
  RunFor(3);
  EXPECT_EQ(TextAt("top/gold/amount"), "321");
  Restart();
  EXPECT_EQ(TextAt("top/gold/amount"), "321");
  EXPECT_EQ(GameData::Instance().GetRestaurantTitle(), "Chez Zoé");
}

// Rosa's walk to her spot opens a guide's story, and the story holds every tap back: the home screen's buttons dim and
// take no tap from its first step, staying in sight, and come back once it is over.
TEST_F(FirstStartTest, AGuidesStoryDimsTheHomeButtonsFromItsFirstStep) {
  constexpr int kGuidesStory = 2601, kWalkToThePass = 260101;
  const auto shade = [] {
    const auto group = Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1.0f;
  };
  ASSERT_TRUE(play::FindTapPoint("HomePanel/menu"));
  StoryManager::Instance().Play(kGuidesStory, kWalkToThePass);
  RunFor(0.5f);
  EXPECT_TRUE(play::FindShown("PlotPanel").empty()) << "still walking";
  EXPECT_GT(shade(), 0.3f) << "in sight";
  EXPECT_LT(shade(), 0.6f) << "dimmed";
  EXPECT_FALSE(play::FindShown("HomePanel/menu").empty());
  EXPECT_FALSE(play::FindTapPoint("HomePanel/menu"));

  StoryManager::Instance().Close();
  RunFor(0.5f);
  EXPECT_EQ(shade(), 1);
  EXPECT_TRUE(play::FindTapPoint("HomePanel/menu"));
}

TEST_F(HomeTest, TimeAwayIsCollectedOnce) {
  LevelManager::Instance().SetPlayerLevel(5);
  RunFor(61);
  const int before = GameData::Instance().GetGold();
  playthrough.Away(1);
  RunFor(1);
  const int earned = GameWorld::Instance().GetOfflineReward()->CurrReward();
  ASSERT_GT(earned, 0);
  ASSERT_FALSE(play::FindShown("OfflineHud").empty());
  Korvel::UIManager::Instance().Show("OfflinePanel");
  Tap("OfflinePanel/collect");
  playthrough.Away(0.001f);
  RunFor(1);
  EXPECT_EQ(GameData::Instance().GetGold(), before + earned);
  EXPECT_TRUE(play::FindShown("OfflineHud").empty());
}

// The income tip says what the rate counts; once the street is open it also says that the player's own taps are part
// of it, missed while the player is on the street, where the staff work alone.
TEST_F(HomeTest, TheIncomeTipSaysTheRateFallsBackWhileTheStaffWorkAlone) {
  Korvel::UIManager::Instance().Show("HomePanel", {.useMask = false});
  const auto tip = [this] {
    Korvel::UIManager::Instance().FindUI<HomePanel>()->OnIncome();
    Step(2);
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
  };
  const std::string alone = engine::Texts::Get(2147052);
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Street));
  EXPECT_EQ(tip().find(alone), std::string::npos);
  RunFor(4);
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_NE(tip().find(alone), std::string::npos);
}

// However many offers stand on the right, they make one narrow column that keeps above the floor button, and every
// one of them shows with its countdown.
TEST_F(HomeTest, TheOffersStandInOneNarrowColumnAboveTheFloorButton) {
  Korvel::UIManager::Instance().Show("HomePanel", {.useMask = false});
  FunctionMgr::Instance().OpenAllFunction();
  RunFor(1);
  Korvel::UIManager::Instance().HideAllPanel();
  const int64_t end = engine::Clock::UnixMilliseconds() + 3600 * 1000;
  for (const int button : {31, 32, 34, 101, 102, 103, 104})
    FuncBtnManager::Instance().CreateButton<IFuncButton>(button, end, true);
  RunFor(1);
  const auto rectOf = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const engine::Rect dock = rectOf("HomePanel/dock");
  const engine::Rect floors = rectOf("HomePanel/floors");
  EXPECT_LT(dock.Width(), 0.2f * engine::Screen::kWidth);
  EXPECT_GT(dock.min.y, floors.max.y);
  EXPECT_GT(dock.max.x, 0.95f * engine::Screen::kWidth);
  for (const int button : {31, 32, 34, 101, 102, 103, 104}) {
    const auto offer = FuncBtnManager::Instance().Get(button);
    ASSERT_TRUE(offer && offer->ui) << button;
    EXPECT_TRUE(offer->ui->GetNode().IsActiveInHierarchy()) << button;
    EXPECT_TRUE(dock.Contains(engine::UiSpace::ToScreen(engine::Vec2(offer->ui->GetNode().Position())))) << button;
  }
}

TEST_F(HomeTest, TheFloorSwitchLeadsUpAndDownAndEachFloorKeepsItsView) {
  const auto view = [] { return CameraController::Instance().Main()->ViewRect(); };
  const auto goTo = [&](const std::string& floor) {
    Tap("floors/" + floor);
    RunFor(3);
  };
  Korvel::UIManager::Instance().Show("HomePanel", {.useMask = false});
  Korvel::UIManager::Instance().Hide<Toast>();
  EXPECT_FALSE(play::FindShown("floors/lock").empty()) << "upstairs still locked looks it";
  Tap("floors/closed");
  Step(2);
  EXPECT_TRUE(play::FindShown("floors/list").empty());
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<Toast>()) << "with nowhere to go, a tap says what opens upstairs";

  GameData::Instance().SetPlayerLevel(15);
  Korvel::UIManager::Instance().Hide("SignPanel");  // the sign-in opens on the way
  FacilityManager::Instance().UnlockRegion(static_cast<int>(RestaurantRegion::SecondFloor));
  RunFor(3);
  EXPECT_TRUE(play::FindShown("floors/lock").empty());
  const engine::Rect downstairs = view();
  Tap("floors/closed");
  goTo("second");
  ASSERT_EQ(CameraController::Instance().CurrentRegion(), RestaurantRegion::SecondFloor);
  EXPECT_TRUE(play::FindShown("floors/list").empty()) << "a floor chosen folds the list";
  const engine::Rect upstairs = view();
  EXPECT_TRUE(
      FacilityInstanceManager::Instance().GetTablesByArea(RestaurantRegion::SecondFloor).Any([&](const auto& table) {
        return table->TotalSeat() > 0 && upstairs.Contains(engine::Vec2(table->GetNode().Position()));
      }));

  engine::Input::Move({600, 1300});  // off the switch, which would take the pinch
  engine::Input::Pinch(300);
  RunFor(0.5f);
  EXPECT_LT(view().Height(), upstairs.Height() - 1);
  const float zoomedX = view().Center().x;
  playthrough.Drag({600, 1300}, {450, 1300});
  RunFor(0.5f);
  EXPECT_GT(view().Center().x, zoomedX + 0.5f);

  // The camera moves while the curtain covers the screen.
  Tap("floors/closed");
  Tap("floors/first");
  RunFor(0.3f);
  EXPECT_NE(CameraController::Instance().CurrentRegion(), RestaurantRegion::SecondFloor);
  EXPECT_FALSE(play::FindShown("SceneLoadingPanel").empty());
  RunFor(3);
  EXPECT_LT(glm::distance(view().min, downstairs.min) + glm::distance(view().max, downstairs.max), 0.01f);
}

}  // namespace
