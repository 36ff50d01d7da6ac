/*
 * Plays small made-up guides through the guide manager and checks the current step, the step on
 * screen and what is saved. The fixture supplies guide, step, jump, story and trigger tables
 * before the game boots, and derived fixtures add trigger or rule rows in their constructors. A
 * guide then moves on by taps, signals, registered targets or finished conversations, and its
 * progress goes into the save that a restart reads. The manager's step can be ahead of the drawn
 * one while a delay runs, so the tests read both.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/AllRows.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/ui/Button.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/util/UtilTool.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/triggers/FuncTriggerManager.h"
#include "game/progress/triggers/LoginAutoPopUp.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/guide/GuideView.h"
#include "ui/story/PlotPanel.h"

namespace {

using Core::EGuideStepState;

// Guide 1 is three taps, its middle step shown after a delay. Guide 2's first step ends on a signal, and its second
// plays a counted behaviour. Guide 3's last step points at a target that is away, behind a way back of two steps.
// Guide 4 goes on when its next target shows. Guides 5 and 6 are five and one taps, and never resumed at login.
// Guide 7 tells the opening's first conversation and goes on when it has been read. Guide 8 is guide 2 behind a
// step that is done as soon as it shows.
constexpr std::string_view kGuides =
    "id,stepId,type1\n1,101,0\n2,201,0\n3,301,0\n4,401,0\n5,501,2\n6,601,2\n7,701,0\n8,801,0";
// A nextId of 0 ends a guide. An endType of 2 waits for the player's tap, 3 for the signal
// numbered in endParam, and 1 for the next step's target to register. In `actions`, "7|1" on step
// 202 names behaviour 7, and `jumpId` 1 leads step 303 into the jump table below.
constexpr std::string_view kSteps =
    "id,nextId,delayTime,force,save,target,actionType,endType,endParam,actions,jumpId,storyId\n"
    "101,102,0,0,0,,1,2,0,,0,0\n"
    "102,103,0.5,0,1,,1,2,0,,0,0\n"
    "103,0,0,0,1,,1,2,0,,0,0\n"
    "201,202,0.5,0,0,,1,3,5,,0,0\n"
    "202,0,0,1,0,,1,2,0,7|1,0,0\n"
    "301,302,0,0,0,,1,2,0,,0,0\n"
    "302,303,0,0,1,,1,2,0,,0,0\n"
    "303,0,0,0,1,Guide_Far,0,2,0,,1,0\n"
    "311,0,0,0,1,,1,2,0,,0,0\n"
    "312,0,0,0,1,,1,2,0,,0,0\n"
    "401,402,0,0,1,,1,1,0,,0,0\n"
    "402,0,0,0,1,Guide_Next,0,2,0,,0,0\n"
    "501,502,0,0,1,,1,2,0,,0,0\n"
    "502,503,0,0,1,,1,2,0,,0,0\n"
    "503,504,0,0,1,,1,2,0,,0,0\n"
    "504,505,0,0,1,,1,2,0,,0,0\n"
    "505,0,0,0,1,,1,2,0,,0,0\n"
    "601,0,0,0,1,,1,2,0,,0,0\n"
    "701,702,0,0,1,,2,3,5,,0,7\n"
    "702,0,0,0,1,,1,2,0,,0,0\n"
    "801,201,0,0,0,,2,2,0,,0,0";
// From the far step back: "near" plays 312, and before it "start" plays 311.
constexpr std::string_view kJumps =
    "id,nodeName,preNodeName,guideStepId\n1,far,near,303\n2,near,start,312\n3,start,,311";
// Must match the first number in the actions of step 202.
constexpr int kCountedBehaviour = 7;

// Counts the times a step has played it.
class CountedBehaviour : public Core::IGuideBehavior {
 public:
  // Counts whatever the step or id, so drawing the same step twice shows up as 2.
  void Play(Core::GuideStepRow /*step*/, int /*id*/) override { ++plays; }
  int plays = 0;
};

// The game with the guides above and guides switched on. `triggers` and `rules` are the function triggers and start
// rules of the next boot.
class GuideTest : public GameTest {
 protected:
  // Set in the constructor, so it already holds when the fixture's set-up begins.
  GuideTest() { closesGuides = false; }
  // The strings `triggers` and `rules` are appended to their header lines here, so a derived
  // fixture has to fill them earlier, in its constructor.
  void Prepare() override {
    ProvideTable<Korvel::GuideConfig>(kGuides);
    ProvideTable<Korvel::GuideStepConfig>(kSteps);
    ProvideTable<Korvel::GuideJumpConfig>(kJumps);
    ProvideTable<Korvel::StoryGuideConfig>("id,stepId\n7,1");
    ProvideTable<Korvel::StoryStepConfig>("id,sub_id,nextId,type\n1,10011,0,1");
    ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId\n" + triggers);
    ProvideTable<Korvel::GuideTriggerConfig>("id,type,value,triggerGuideId,battleEndId,itemNum\n" + rules);
    // Row 1 names no guide for either outcome, and row 2 starts guide 6 after a loss. The battle
    // rules point at these rows by id.
    ProvideTable<Korvel::GuideBattleEndTriggerConfig>("id,winTriggerGuideId,loseTriggerGuideId\n1,0,0\n2,0,6");
  }

  static Core::GuideManager& Guide() { return Core::GuideManager::Instance(); }
  static GuideGameData& Saved() { return *GameData::GuideGameData(); }
  static int StepId() { return Guide().Step().id; }
  // The step that the overlay last drew.
  static int ShownStepId() {
    // Gives 0 as long as there is no overlay. During a delay this stays at the previous step while
    // StepId is already on the next.
    const auto view = Core::GuideView::Instance();
    return view ? view->StepId() : 0;
  }
  static engine::Ref<engine::Button> MakeButton(const std::string& name) {
    const engine::Ref<engine::Node> node = engine::Node::Create(name);
    return node->AddComponent<engine::Button>();
  }
  // False when the step has not come within 5 seconds, so callers can assert on it.
  bool AwaitStep(int stepId) {
    return playthrough.WaitUntil([&] { return StepId() == stepId; }, 5);
  }

  std::string triggers;
  std::string rules;
};

// Guide 1 is started as the game starts, by a function trigger.
class GuideAtStartTest : public GuideTest {
 protected:
  // The last column is the guide to start: function trigger 1 starts guide 1.
  GuideAtStartTest() { triggers = "1,1,0,1"; }
};

TEST_F(GuideAtStartTest, AGuideIsSavedStepByStepResumedAfterARestartAndNeverReplayed) {
  ASSERT_TRUE(AwaitStep(101));
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // Rosa's first words came by themselves
  Tap("GuidePanel/screen");
  // Step 101 has save 0, so its end is not kept under its own id.
  EXPECT_EQ(Saved().GetStepState(1, 0), EGuideStepState::End) << "a first step without save is kept as step 0";
  EXPECT_EQ(StepId(), 102);
  // 0.6 s is past the delay in the table but short of the 0.7 s at which the step is drawn; the
  // 0.2 s that follow pass it.
  RunFor(0.6f);
  EXPECT_EQ(ShownStepId(), 101) << "a delay of 0.5 s shows the step after 0.7 s";
  RunFor(0.2f);
  EXPECT_EQ(ShownStepId(), 102);
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // shown after its delay, by itself
  Tap("GuidePanel/screen");
  // Step 102 is the last one saved, so the restart has to go on at its nextId, 103.
  EXPECT_EQ(Saved().GetStepId(1), 102);

  Restart();
  ASSERT_TRUE(AwaitStep(103)) << "resumed after the last saved step";
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // resumed by itself
  Tap("GuidePanel/screen");
  EXPECT_FALSE(Guide().isOpen());
  // The end of the guide must also release the task queue and the trigger that started it, or
  // later windows and triggers would be held up.
  EXPECT_FALSE(Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>()->IsHaveTask());
  EXPECT_FALSE(Core::FuncTriggerManager::Instance().GetPlayingFunc());

  Restart();
  // Gives the trigger and the resumption at login time to act, so that a closed guide means
  // something.
  RunFor(2);
  EXPECT_FALSE(Guide().isOpen()) << "a finished guide is neither triggered nor resumed";
}

TEST_F(GuideTest, AStepThatEndsDuringItsDelayIsNeverDrawn) {
  const auto counted = engine::MakeShared<CountedBehaviour>();
  Guide().Register(kCountedBehaviour, counted);

  Guide().StartGuide(2, 201, /*isInterrupt=*/false);
  // Step 201 ends on signal 5. It is sent while the step still waits to be drawn, and step 202,
  // which has no delay, is drawn at once.
  game::event().Send(Core::EventKey<>(Core::Event::EventId::kGuideSignalBase + 5));
  EXPECT_EQ(ShownStepId(), 202) << "the signal ends the step before the player acts";
  // Long enough for the wait begun by step 201 to run out, had it been left pending.
  RunFor(1);
  EXPECT_EQ(counted->plays, 1) << "the first step's wait must not draw the second one again";

  Guide().Close();
  // This time the guide is closed during the delay. The overlay must keep the 202 of the first
  // run, as 201 is not drawn.
  Guide().StartGuide(2, 201, false);
  Guide().Close();
  RunFor(1);  // drawing a step of a guide that ended would fail here
  EXPECT_EQ(ShownStepId(), 202);
  EXPECT_FALSE(Guide().isOpen());
}

TEST_F(GuideTest, AStepAfterOneDoneAsItShowedIsNeverDrawnTwice) {
  const auto counted = engine::MakeShared<CountedBehaviour>();
  Guide().Register(kCountedBehaviour, counted);

  // Step 801 ends while it is being shown, so step 201 and its wait begin inside that same call.
  // The manager must still be able to cancel this wait.
  Guide().StartGuide(8, 801, /*isInterrupt=*/false);
  ASSERT_EQ(StepId(), 201) << "the first step is done when it shows";
  game::event().Send(Core::EventKey<>(Core::Event::EventId::kGuideSignalBase + 5));
  RunFor(1);
  EXPECT_EQ(counted->plays, 1) << "the wait of the step that the signal ended must not draw its successor";
}

TEST_F(GuideTest, AStepThatTellsAStoryEndsWhenTheConversationHasBeenRead) {
  Guide().StartGuide(7, 701, false);
  Await("PlotPanel");
  EXPECT_EQ(StepId(), 701);
  // The limit of 20 taps lets a conversation that does not end fail on the step check instead of
  // looping for ever.
  for (int taps = 0; taps < 20 && !play::FindShown("PlotPanel").empty(); ++taps) Tap("PlotPanel/page");
  EXPECT_EQ(StepId(), 702);
}

TEST_F(GuideTest, ATaskStoryWhoseGlideEndsDuringTheConversationLeavesItToTheGuide) {
  Guide().StartGuide(7, 701, false);
  Await("PlotPanel");
  StoryTaskManager& taskStories = StoryTaskManager::Instance();
  // The guide's conversation has sub id 10011; the task side is set to 10012, so the two can be
  // told apart.
  GameDataHelp::Instance().GetStoryConfigsBySubId(10012, taskStories.storyConfigs);
  taskStories.OnLookMoveEnd();  // the camera has arrived at the guide character for a task's story
  // 1 is the story step that the guide's story 7 begins with. A task story taking over the panel
  // would replace it.
  EXPECT_EQ(Core::UI::GetModel<PlotPanelModel>().GuideStepId, 1) << "the conversation is the story step's still";

  for (int taps = 0; taps < 20 && !play::FindShown("PlotPanel").empty(); ++taps) Tap("PlotPanel/page");
  EXPECT_EQ(StepId(), 702);
}

TEST_F(GuideTest, AResumedGuideWalksBackToAnAbsentTargetWithoutSavingTheWay) {
  // Guide_Far is not registered, so the jump rows are followed back from "far" over "near" to
  // "start". The guide plays 311 and 312 before it reaches 303.
  Guide().StartGuide(3, 303, /*isInterrupt=*/true);
  EXPECT_EQ(StepId(), 311);
  Guide().EndStep(311);
  EXPECT_EQ(StepId(), 312);
  Guide().EndStep(312);
  EXPECT_EQ(StepId(), 303);
  // Steps 311 and 312 have save 1, yet nothing is kept for guide 3: progress on the way back would
  // make a later resumption start in the wrong place.
  EXPECT_EQ(Saved().GetStepId(3), 0);

  Guide().Close();
  Guide().StartGuide(3, 303, true);
  // Closed in the middle of the way back, so that steps left over from it would show up in the
  // next guide.
  Guide().Close();
  Guide().StartGuide(4, 401, false);
  EXPECT_EQ(StepId(), 401) << "the way back of a closed guide is forgotten";
  Guide().EndStep(401);
  EXPECT_EQ(StepId(), 402);
}

TEST_F(GuideTest, AStepThatWaitsForTheNextTargetEndsWhenItRegisters) {
  Guide().StartGuide(4, 401, false);
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // the words came by themselves
  Tap("GuidePanel/screen");
  // The tap completes the step but cannot move it on: Guide_Next has no target yet, so the state
  // is Done and the step remains 401.
  EXPECT_EQ(StepId(), 401);
  EXPECT_EQ(Guide().Step().state, EGuideStepState::Done);

  const engine::Ref<engine::Button> next = MakeButton("next");
  // Registering the name is enough: no further tap or step of the game is needed for the guide to
  // reach 402 and find its target.
  UtilTool::AddGuideTargetCollect("Guide_Next", *next);
  EXPECT_EQ(StepId(), 402);
  EXPECT_EQ(Guide().Step().target.Get(), next.Get());
  EXPECT_EQ(Saved().GetStepState(4, 401), EGuideStepState::End);
}

TEST_F(GuideTest, SkippingSavesTheLastStepSoTheGuideCountsAsFinished) {
  Guide().StartGuide(5, 501, false);
  Tap("GuidePanel/skip");
  EXPECT_FALSE(Guide().isOpen());
  // Steps 502 to 504 were not played, but the saved step is the last in the chain, which is what
  // marks a guide as finished.
  EXPECT_EQ(Saved().GetStepId(5), 505);
  EXPECT_EQ(Saved().GetStepState(5, 505), EGuideStepState::End);
  EXPECT_FALSE(Core::GuideTargetManager::Instance().IsCanEnter(5));
}

TEST_F(GuideTest, AStartRequestWhileAGuideRunsChangesNothing) {
  Guide().StartGuide(4, 401, false);
  Guide().StartGuide(5, 501, false);
  EXPECT_EQ(Guide().GuideId(), 4);
  EXPECT_EQ(StepId(), 401);
  // The refused guide leaves no trace in the save, so it can still be started later.
  EXPECT_EQ(Saved().GetStepId(5), 0);
}

TEST_F(GuideTest, AResumptionThatCannotStartHoldsUpNoWindow) {
  Guide().StartGuide(4, 401, false);
  // Guide 4 is running, so this resumption of guide 1 cannot begin. It has to report Done by
  // itself, or it would stay at the head of the queue.
  auto* resumption = Core::Entity::Pop<GuideTaskQueue>();
  resumption->guideId = 1;
  resumption->stepId = 101;
  Core::GameModule::Get<LoginAutoPopUp>()->Add(resumption);
  Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>()->Play();
  EXPECT_EQ(resumption->state, ETaskState::Done);
  EXPECT_FALSE(Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>()->IsHaveTask());
  EXPECT_EQ(Guide().GuideId(), 4);
}

TEST_F(GuideTest, ANameBelongsToOneTargetAtATime) {
  Core::GuideTargetManager& targets = Core::GuideTargetManager::Instance();
  const auto placed = [](const std::string& name) {
    const engine::Ref<engine::Node> node = engine::Node::Create(name);
    // The name is given while the node is inactive, so the collector already has it when the node
    // becomes active and registers.
    node->SetActive(false);
    const auto collect = node->AddComponent<Core::GuideTargetCollect>();
    collect->targetName = "Spot";
    node->SetActive(true);
    return collect;
  };
  const auto first = placed("first");
  placed("second");
  EXPECT_EQ(targets.GetTargetCollect("Spot"), first) << "a second one with the name is refused";

  const auto a = MakeButton("a");
  const auto b = MakeButton("b");
  // Names given by code behave differently from names on placed nodes: the newest holder wins, and
  // the former one's name is cleared.
  UtilTool::AddGuideTargetCollect("Spot", *a);
  UtilTool::AddGuideTargetCollect("Spot", *b);
  EXPECT_EQ(targets.Get("Spot").Get(), b.Get()) << "code takes the name over";
  EXPECT_EQ(a->GetNode().GetComponent<Core::GuideTargetCollect>()->targetName, "");
  // The former holder's removal must not take the name away from the button that owns it now.
  a->GetNode().Destroy();
  Step();
  EXPECT_EQ(targets.Get("Spot").Get(), b.Get());
}

// Guide 5 is begun at login up to its third step; features, items and lost battles start guide 6.
class GuideRulesTest : public GuideTest {
 protected:
  // Appears as a literal in the second rule below, so the two have to change together.
  static constexpr int kFeature = 9001;
  static constexpr int kItem = PropsManager::ItemId::RecruitTicket;
  GuideRulesTest() {
    // Rule 1 starts guide 5 at login, rule 2 guide 6 for the feature, and rule 3 guide 6 at three
    // of the item. Rules 4 and 5 both concern battle 7 and lead to the battle-end rows 1 and 2.
    rules = "1,1,0,5,0,0\n2,3,9001,6,0,0\n3,5," + std::to_string(kItem) +
            ",6,0,3\n"
            "4,4,7,0,1,0\n5,4,7,0,2,0";
  }
};

TEST_F(GuideRulesTest, AtLoginAGuideGoesOnAtItsFirstStepNotYetEnded) {
  EXPECT_EQ(StepId(), 501) << "a guide never begun starts at its first step";
  Guide().Close();
  // With the first three steps ended, the first one left open is 504.
  for (const int step : {501, 502, 503}) Saved().SaveGuide(5, step, EGuideStepState::End);
  Restart();
  EXPECT_TRUE(AwaitStep(504));
}

TEST_F(GuideRulesTest, FeaturesItemsAndLostBattlesStartTheirGuides) {
  // The login rule has already begun guide 5, and a running guide would refuse the starts below.
  Guide().Close();
  Saved().SaveGuide(6, 601, EGuideStepState::End);
  game::event().Send(MsgType::FuncOpen, kFeature);
  EXPECT_EQ(Guide().GuideId(), 6) << "a feature's guide starts again although it was finished";
  EXPECT_EQ(StepId(), 601);
  Guide().Close();

  // false stands for a lost battle. Guide 6 is saved as finished here, and unlike the feature's
  // rule a battle rule respects that.
  game::event().Send(MsgType::MonopolyBattleEnd, false, 7);
  EXPECT_FALSE(Guide().isOpen()) << "guide 6 is over, so the second battle rule starts nothing either";
  // Both maps are cleared to make guide 6 count as unplayed again; otherwise the battles below
  // could not start it.
  GameData::GuideGameData()->guideMap.clear();
  GameData::GuideGameData()->guideStepMap.clear();
  game::event().Send(MsgType::MonopolyBattleEnd, true, 7);
  EXPECT_FALSE(Guide().isOpen()) << "no guide follows a won battle";
  game::event().Send(MsgType::MonopolyBattleEnd, false, 7);
  EXPECT_EQ(StepId(), 601) << "the first rule has no guide for a loss, the second has";
  Guide().Close();

  // Brings the count to exactly 2 whatever the player holds: with 5 in the bag it adds -3.
  PropsManager::Instance().AddProps(kItem, 2 - PropsManager::Instance().GetPropsCount(kItem));
  EXPECT_FALSE(Guide().isOpen());
  PropsManager::Instance().AddProps(kItem, 1);
  EXPECT_EQ(StepId(), 601) << "three items reach the rule";
}

}  // namespace

namespace {

// A street map whose first boss is due at 300 points.
class StreetGuideTest : public GameTest {
 protected:
  // The first pair in boss_battle, 300|1, puts the first boss at 300 points.
  void Prepare() override { ProvideTable<Korvel::MapConfig>("id,name,boss_battle,reward\n1,480001,300|1|800|2,1|200"); }
};

TEST_F(StreetGuideTest, TheStreetsGuideWaitsOnAnOpenMapUntilItsBossBattleIsDue) {
  EXPECT_TRUE(Core::GuideCheck::IsCanOpen(Core::GuideCheck::kStreetGuide));  // no map is open
  auto map = engine::MakeShared<MonopolyMapData>(1);
  MonopolyMapMgr::Instance().SetOpenMapData(map);
  // One point short of the boss. The guide numbered just below is checked too, to show that the
  // score holds back the street's guide alone.
  map->SetScore(299);
  EXPECT_FALSE(Core::GuideCheck::IsCanOpen(Core::GuideCheck::kStreetGuide));
  EXPECT_TRUE(Core::GuideCheck::IsCanOpen(Core::GuideCheck::kStreetGuide - 1));
  // The threshold itself counts: 300 is enough.
  map->SetScore(300);
  EXPECT_TRUE(Core::GuideCheck::IsCanOpen(Core::GuideCheck::kStreetGuide));
}

}  // namespace
