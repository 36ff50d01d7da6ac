#include "data/config/rows/AllRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/core/TapAnswer.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/triggers/FuncTriggerManager.h"
#include "game/progress/triggers/LoginAutoPopUp.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

using ::testing::ElementsAre;

// Writes down every trigger that it is offered.
class Listener : public Core::ITriggerReceiverBase {
 public:
  int GetSortId() const override { return 9; }
  bool IsCanEnter(Core::TriggerRow row) const override {
    offered.push_back(row->id);
    return false;
  }
  mutable engine::List<int> offered;

 private:
  void OnEnterFunc() override {}
};

// Stays open until the test ends it.
class Window : public Core::TaskQueue::ITaskQueue {
  void OnAddEvents() override {}
  void OnPlay() override {}
};

// The game, with guides on, whose guides point at nothing on screen, so that they run until they are closed.
class TriggersTest : public GameTest {
 protected:
  TriggersTest() { closesGuides = false; }
  void Prepare() override {
    ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId\n1,2,70,1\n2,3,9,2\n3,2,70,2\n4,4,1,");
    ProvideTable<Korvel::GuideConfig>("id,stepId\n1,11\n2,21");
    ProvideTable<Korvel::GuideStepConfig>("id,target\n11,Nowhere\n21,Nowhere");
  }
  void SetUp() override {
    GameTest::SetUp();
    listener = Triggers().Add<Listener>(/*isExclusive=*/true);
  }

  static void EndGuide() { Core::GuideManager::Instance().Close(); }
  // A guide that a trigger starts waits for a calm moment on the home screen, and for some play after the last one;
  // the story that comes meanwhile is read, as a player would.
  bool AwaitGuide() {
    return playthrough.WaitUntil(
        [this] {
          if (!play::FindShown("PlotPanel/page").empty()) Tap("PlotPanel/page");
          return Core::GuideManager::Instance().isOpen();
        },
        60);
  }
  static Window& QueueWindow() {
    Window* window = Core::Entity::Pop<Window>();
    Core::GameModule::Get<LoginAutoPopUp>()->Add(window);
    return *window;
  }
  template <class Receiver>
  bool IsRunning() const {
    return Triggers().GetPlayingFunc().Get() == Triggers().Get<Receiver>().Get();
  }

  static Core::FuncTriggerManager& Triggers() { return Core::FuncTriggerManager::Instance(); }
  engine::Ref<Listener> listener;
};

TEST_F(TriggersTest, ATriggerWaitsForTheGuideAndTheWindowsOfTheOneBefore) {
  Window& window = QueueWindow();
  game::event().Send(MsgType::TaskFinish, 70);
  game::event().Send(MsgType::FuncOpen, 9);
  EXPECT_TRUE(IsRunning<Core::GuideTriggerReceiver>());
  ASSERT_TRUE(AwaitGuide());
  EXPECT_EQ(window.state, ETaskState::None);

  EndGuide();
  EXPECT_EQ(window.state, ETaskState::Doing);
  EXPECT_THAT(listener->offered, ElementsAre(1));

  window.DoEnd();
  EXPECT_THAT(listener->offered, ElementsAre(1, 2));
  EXPECT_TRUE(IsRunning<Core::GuideTriggerReceiver>());
  EXPECT_TRUE(AwaitGuide());
}

TEST_F(TriggersTest, NoWaitingTriggerIsLostWhenThereAreNoWindows) {
  for (const int id : {1, 4, 99, 2}) Triggers().Trigger(id);
  ASSERT_TRUE(AwaitGuide());
  EndGuide();
  EXPECT_THAT(listener->offered, ElementsAre(1, 4, 2));
  ASSERT_TRUE(AwaitGuide());
  EndGuide();
  EXPECT_FALSE(Triggers().GetPlayingFunc());
}

// A feature's opening that reaches the triggers twice brings its guide once: the player who puts it off with "Later"
// does not meet it again as soon as the lessons' pace allows.
TEST_F(TriggersTest, ATriggerFiredTwiceBringsItsGuideOnce) {
  Triggers().Trigger(1);
  Triggers().Trigger(1);
  ASSERT_TRUE(AwaitGuide());
  Core::GuideManager::Instance().OnGuideEnd();  // what "Later" does
  EXPECT_FALSE(Triggers().GetPlayingFunc());
  EXPECT_FALSE(AwaitGuide());
  EXPECT_THAT(listener->offered, ElementsAre(1));
}

// The echo of a feature's opening, which the second registry sends once a story task's end story is told, does not
// bring back the guide that the first word brought and the player put off.
TEST_F(TriggersTest, TheEchoOfAnOpeningBringsItsGuideBackNot) {
  FeatureNews::Announce(9, /*isEcho=*/false);
  ASSERT_TRUE(AwaitGuide());
  Core::GuideManager::Instance().OnGuideEnd();  // what "Later" does
  FeatureNews::Announce(9, /*isEcho=*/true);
  EXPECT_FALSE(AwaitGuide());
  EXPECT_THAT(listener->offered, ElementsAre(2));
}

TEST_F(TriggersTest, AFinishedGuideAndAWonBattleStartNothing) {
  GameData::GuideGameData()->SaveGuide(1, 11, Core::EGuideStepState::End);
  Triggers().Trigger(1);
  EXPECT_FALSE(Triggers().GetPlayingFunc());

  GameData::MonopolyData()->SetBattleLoseCount();
  game::event().Send(MsgType::MonopolyBattleEnd, true, 1);
  game::event().Send(MsgType::MonopolyBattleEnd, false, 1);
  EXPECT_THAT(listener->offered, ElementsAre(1, 4));
}

TEST_F(TriggersTest, AGuideThatDoesNotStartHoldsUpNoWindow) {
  GameDebug::Instance().isCloseGuide = true;
  Core::GameModule::Get<LoginAutoPopUp>()->Add(Core::Entity::Pop<GuideTaskQueue>());
  const Window& window = QueueWindow();
  Triggers().Trigger(1);
  EXPECT_EQ(window.state, ETaskState::Doing);
}

// The windows that come by themselves at the start wait for the greeting's and for each other, one at a time. Each
// shows as soon as the one before has closed, also when a real tap closed it, and comes by itself: that tap, or the
// next one of a quick hand, goes through it in its first moment. After that it holds the whole screen, as every window
// over its dimming does: a tap where a home button shows through is the window's.
TEST_F(TriggersTest, WindowsThatComeInTurnWaitForEachOtherAndNeverTakeTheTapThatClosedTheLast) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  LoginAutoPopUp& start = *Core::GameModule::Get<LoginAutoPopUp>();
  const auto shows = [&](const char* name) { return panels.FindUI(name) != nullptr; };
  const auto cameByItself = [&](const char* name) {
    const auto grace = panels.FindUI(name)->GetNode().ParentNode()->GetComponent<ArrivalGrace>();
    return grace && grace->IsEnabled();
  };
  const auto level = play::FindTapPoint("HomePanel/top/level");
  ASSERT_TRUE(level);

  Window& greeting = QueueWindow();
  Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>()->Play();
  start.ShowInTurn("SignPanel");
  start.ShowInTurn("MailPanel");
  EXPECT_FALSE(shows("SignPanel"));
  EXPECT_FALSE(shows("MailPanel"));

  {
    const engine::TapAnswer::Scope tap;
    greeting.DoEnd();
  }
  EXPECT_TRUE(shows("SignPanel"));
  EXPECT_TRUE(cameByItself("SignPanel"));
  EXPECT_FALSE(shows("MailPanel")) << "not over the one before it";

  RunFor(0.5f);  // past its first moment
  playthrough.Tap(*play::FindTapPoint("SignPanel/close"));
  EXPECT_FALSE(shows("SignPanel"));
  EXPECT_TRUE(shows("MailPanel")) << "at once, as its turn comes";
  EXPECT_TRUE(cameByItself("MailPanel"));
  RunFor(static_cast<float>(ArrivalGrace::kAimSeconds) + 0.1f);
  playthrough.Tap(*level);
  RunFor(0.5f);
  EXPECT_FALSE(shows("PlayerLevelPanel")) << "a tap where the level badge shows through, past a hand's aim";
  EXPECT_FALSE(shows("MailPanel")) << "the tap beside it is its own, and closes it as its close button would";

  // With nothing waiting, a window shows at once, as it always did.
  start.ShowInTurn("SignPanel");
  EXPECT_TRUE(shows("SignPanel"));
}

}  // namespace
