/*
 * Boots the framework from a small scene and checks its life cycle: start, restart, quit, and a
 * second boot in the same process. The scene's GameEnter starts the Opening procedure, whose flow
 * adds the Kitchen module, which in turn hooks into updates, timers and events. Each hook appends
 * a word to one shared string, so a test compares the order of calls as plain text. Further tests
 * cover the synchronised clock and the several kinds of singleton.
 */
#include "engine/core/Application.h"
#include "engine/services/Clock.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/boot/TimeInfo.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/flow/Procedure.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/core/update/UpdateSystem.h"
#include "support/EngineTest.h"

void RegisterFrameworkCore();

namespace {

using Core::GameModule;
using engine::Node;

// Lives outside the run, to see its end.
std::string notes;

struct Kitchen : Core::IFrameworkModule, Core::IGameRestart {
  void OnAwake() override {
    // An interval of 29 calls on pass 29 and then every 30 passes, so 61 steps give two updates,
    // at 29 and 59. The timer fires once in that time, after the second.
    game::update().Add(this, 29);
    game::timer().Loop(this, 0.99f, [] { notes += "timer "; });
    game::event().Add(MsgType::Sign, [] { notes += "sign "; });
  }
  void OnUpdate() { notes += "update "; }
  void OnDispose() override {
    game::update().Remove(this);
    notes += "disposed ";
  }
  void Restart() override { notes += "restart "; }
};

struct OpenKitchen : Core::WorkFlowState {
  void OnEnter() override { GameModule::Add<Kitchen>(); }
};

struct Opening : Core::ProcedureBase {
  void InitFlow() override {
    workFlow = Core::Entity::Pop<Core::WorkFlow>();
    workFlow->AddState<OpenKitchen>();
  }
};

class BootTest : public EngineTest {
 protected:
  BootTest() {
    // The scene names its components and procedure by text, so the types must be registered before
    // Boot loads it.
    RegisterFrameworkCore();
    engine::Register<Opening>("Test.Opening");
    notes.clear();
  }

  void Boot() {
    AddContent("scenes/BootTest.xml", R"(<Scene>
      <Node name="GameFramework">
        <Core.GameManager/><Core.GameSetting frameRate="45"/><Core.TimeInfo/>
        <Core.GameEnter procedure="Test.Opening" gameCore="#first #second"/>
      </Node>
      <Node name="first" active="false"/><Node name="second" active="false"/>
    </Scene>)");
    engine::Scenes::Load("BootTest");
  }
  // Reading also empties the string, so each check sees only what was noted since the one before.
  static std::string TakeNotes() { return std::exchange(notes, ""); }
};

TEST_F(BootTest, ASecondBootFindsNothingOfTheFirst) {
  // The second round repeats the opening checks after a Restart, so anything that the first boot
  // left behind fails there.
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(game::manager() || game::isPlaying() || GameModule::Contain<Kitchen>());
    EXPECT_EQ(engine::Scenes::NodeCount(), 0);
    Boot();
    EXPECT_TRUE(game::isPlaying());
    EXPECT_EQ(engine::Application::GetSettings().targetFrameRate, 45);
    Step(61);
    game::event().Send(MsgType::Sign);
    EXPECT_EQ(TakeNotes(), "update update timer sign ");
    Restart();
    EXPECT_EQ(TakeNotes(), "disposed ");
  }
}

TEST_F(BootTest, QuittingRunsTheExitActionsBeforeTheTeardown) {
  Boot();
  Step();
  // The action notes "exit" because isPlaying is already false when it runs, while the module has
  // yet to be disposed.
  game::manager()->AddExitAction([] { notes += game::isPlaying() ? "playing " : "exit "; });
  engine::Application::NotifyQuit();
  Step();
  // Nothing more is noted, since the teardown removed the Kitchen's listener.
  game::event().Send(MsgType::Sign);
  EXPECT_EQ(TakeNotes(), "exit disposed ");
}

TEST_F(BootTest, ARestartDropsTheActionsAndFindsItsModuleByInterface) {
  Boot();
  Step();
  game::manager()->AddPauseAction([] { notes += "pause "; });
  engine::Application::NotifyPause(true);
  game::manager()->RestartGame();
  // The pause action ran once, before the restart. This second notice adds no word because
  // RestartGame dropped the action; the module itself stays and is told through IGameRestart.
  engine::Application::NotifyPause(false);
  EXPECT_EQ(TakeNotes(), "pause restart ");
  EXPECT_EQ(game::state(), GameState::Restart);
}

TEST_F(BootTest, ADuplicateComponentNeitherReplacesNorRemovesTheFirst) {
  Boot();
  const auto clock = game::time();
  const auto duplicate = Node::Create("again")->AddComponent<Core::TimeInfo>();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("TimeInfo:重复添加 请检查逻辑"));
  // Removing the rejected duplicate must not clear the entry that still points to the first.
  duplicate->GetNode().DestroyNow();
  EXPECT_TRUE(clock);
  EXPECT_EQ(game::time(), clock);
}

TEST_F(BootTest, LogicObjectsComeOnOneAFrame) {
  Boot();
  const auto entrance = GameModule::Get<Core::GameEnter>();
  // The routine runs up to its first wait at once, so the first node is on without a step. The
  // next frame brings the second, and one more ends the routine.
  const engine::RoutineHandle routine = engine::StartRoutine(entrance->EnableLogicObjects());
  EXPECT_TRUE(entrance->gameCore[0]->IsActiveSelf());
  EXPECT_FALSE(entrance->gameCore[1]->IsActiveSelf());
  Step();
  EXPECT_TRUE(entrance->gameCore[1]->IsActiveSelf() && routine.IsRunning());
  Step();
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(BootTest, TheClockKeepsUtcAndLocalTimeApartAndTrustsASyncForAMinute) {
  constexpr int64_t kHour = 3'600'000;
  const engine::DateTime utc(2026, 1, 1, 2, 0, 0, engine::DateTimeKind::Utc);
  engine::Clock::Freeze(utc);
  engine::TimeZone::SetFixedOffset(engine::TimeSpan(-5, 0, 0));
  Boot();
  Core::TimeInfo& clock = *game::time();
  EXPECT_EQ(clock.NowDateTime(), engine::DateTime(2025, 12, 31, 21));
  EXPECT_EQ(clock.TimeOfDay(), 21 * kHour);
  EXPECT_EQ(clock.ServerTime(), 0);

  // Ten minutes ahead of the device, so that a result shows which of the two clocks it came from.
  // Setting the server time alone changes nothing in NowUtc until IsUseClientTime is turned off.
  const int serverSecond = static_cast<int>(utc.UnixSeconds()) + 600;
  clock.SetServerTime(serverSecond);
  EXPECT_EQ(clock.NowUtc(), utc.UnixMilliseconds());
  clock.IsUseClientTime = false;
  // The wider type is needed because a present-day second count times 1000 overflows an int.
  EXPECT_EQ(clock.NowUtc(), serverSecond * int64_t{1000});
  EXPECT_EQ(clock.Now(), clock.NowUtc() - 5 * kHour);

  // At exactly 60 s the sync still holds; one millisecond later ServerTime is back to 0, the value
  // for no sync.
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(60));
  EXPECT_EQ(clock.ServerTime(), serverSecond + 60);
  engine::Clock::Advance(engine::TimeSpan::FromMilliseconds(1));
  EXPECT_EQ(clock.ServerTime(), 0);
}

struct Service : SingletonBase<Service> {
  // Calling Instance here checks that the object is already in place while it wakes; otherwise
  // "another" would be noted.
  void OnAwake() override { notes += &Instance() == this ? "awake " : "another "; }
};

template <char Name>
struct Manager : Korvel::Singleton<Manager<Name>> {
  void Destroy() override {
    notes += Name;
    Korvel::Singleton<Manager>::Destroy();
  }
};

TEST_F(BootTest, SingletonsWakeAtBootAndManagersAreDroppedNewestFirst) {
  Service::Instance();
  const engine::Ref<Manager<'a'>> old = Manager<'a'>::Instance();
  Manager<'b'>::Instance();
  Boot();
  SingletonHub::Instance().DestroyAll();
  // OnAwake has run twice on the same Service. Manager a was created before b, so b is destroyed
  // first.
  EXPECT_EQ(TakeNotes(), "awake awake ba");
  EXPECT_FALSE(old);
  Manager<'a'>::Instance();
  EXPECT_EQ(SingletonHub::Instance().Count(), 1);
}

struct Hud : Korvel::ComponentSingleton<Hud> {};
struct Floor : Korvel::ComponentManagerBase<Floor> {
  void OnBegin() override { notes += "begin "; }
  void OnUpdate(float) override { notes += "update "; }
};

TEST_F(BootTest, OnlyComponentManagersAreFoundOnInactiveNodesAndTheyWaitToBeInitialised) {
  const auto hidden = Node::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Hud>();
  const auto floor = hidden->AddComponent<Floor>();
  // The Hud on the inactive node isn't found, and a new one is made on a node of its own. The
  // Floor is found there, and once the node is active its Hud takes over.
  EXPECT_EQ(Hud::Instance().GetNode().Name(), "Hud");
  EXPECT_EQ(&Floor::Instance(), floor.Get());
  hidden->SetActive(true);
  EXPECT_EQ(Hud::Instance().GetNode().Name(), "hidden");
  // This step notes nothing: before Initialize, a component manager gets neither OnBegin nor
  // OnUpdate.
  Step();
  floor->Initialize();
  Step(2);
  EXPECT_EQ(TakeNotes(), "begin update update ");
}

}  // namespace
