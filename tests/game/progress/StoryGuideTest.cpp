#include <algorithm>
#include <set>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/roles/GuideRole.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/input/HandRest.h"
#include "online/launcher/Launcher.h"
#include "support/GameTest.h"
#include "ui/guide/GuideView.h"
#include "ui/hud/bubbles/BubbleRole.h"
#include "ui/story/PlotPanel.h"

namespace {

class StoryGuideTest : public GameTest {
 protected:
  // The player's tap on nothing, as the one that ends a task: a glide that only shows a place goes as they look at
  // what it did.
  void TapAside() {
    constexpr engine::Vec2 kAside{-50, -50};
    engine::Input::Press(kAside);
    RunFor(0.05f);
    engine::Input::Release(kAside);
  }
};

constexpr int kAssignTask = 1000018;  // put a dishwasher to work; it ends at her bubble, with no words

// Makes the assign task Rosa's current one, in the state given.
engine::Shared<RuntimeTaskData> MakeCurrentAssignTask(TaskState state) {
  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kAssignTask;
  task->cfg = GameDataHelp::Instance().GetTaskConfigById(kAssignTask);
  task->SetTaskState(state);
  TaskManager::Instance().curStoryTaskData = task;
  return task;
}

TEST_F(StoryGuideTest, TheGuideWalksToASpotThatIsInLineWithHer) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  const auto walkTo = [&](engine::Vec2 spot) {
    story.GuideRoleMove({spot.x, spot.y});
    const engine::Node& guide = story.guideRole->GetNode();
    EXPECT_TRUE(guide.IsActiveSelf());
    return playthrough.WaitUntil([&] { return glm::distance(engine::Vec2(guide.Position()), spot) < 0.3f; }, 60);
  };
  ASSERT_TRUE(walkTo({-5.82f, -4.82f}));
  EXPECT_TRUE(walkTo({story.guideRole->GetNode().Position().x, -5.6f}));
}

// A task's end that has no words only shows where Rosa stands: the view glides to her when she is out of it, and
// stays where the player holds it when she is in plain view.
TEST_F(StoryGuideTest, AWordlessTaskEndMovesTheViewOnlyToFindRosa) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const auto view = [] { return CameraController::Instance().Main()->ViewRect(); };
  const auto endWithRosaAt = [&](engine::Vec2 offset) {
    const auto task = MakeCurrentAssignTask(TaskState::Completed);
    story.guideRole->GetNode().SetActive(true);
    story.guideRole->SetPosition(engine::Vec3(view().Center() + offset, 0));
    const engine::Vec2 before = view().Center();
    story.OnOpenTaskStory(task->cfg->end_story);
    TapAside();
    RunFor(1);
    return glm::distance(view().Center(), before);
  };

  ASSERT_TRUE(story.guideRole);
  EXPECT_LT(endWithRosaAt({0.5f, 0.5f}), 0.01f);
  EXPECT_GT(endWithRosaAt({0, view().Height() * 0.45f}), 1.0f);
  tasks.curStoryTaskData = nullptr;
}

// In the first minutes Rosa stands in the dining room, and each of her tasks brings the view to her: the stations of
// the kitchen behind her, which those minutes use, stand clear of the top bar, Settings and the side buttons.
TEST_F(StoryGuideTest, WhenTheViewFindsRosaTheKitchenStationsStandClearOfTheButtons) {
  constexpr engine::Vec2 kDiningRoomSpot{-11.6f, -2.3f};  // where she waits once the kitchen is open
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  // The garden, the dining room and the kitchen are open by then, in that order.
  for (const int region : {1, 2, 3}) FacilityManager::Instance().UnlockRegion(region);
  RunFor(3);  // the view shows the kitchen being opened, and the talk of it gives the view back
  ASSERT_TRUE(story.guideRole);
  story.guideRole->GetNode().SetActive(true);
  story.guideRole->SetPosition(engine::Vec3(kDiningRoomSpot, 0));
  CameraController::Instance().CurrentVirtualCamera()->LookAt({kDiningRoomSpot.x + 9, kDiningRoomSpot.y, 0});
  RunFor(0.5f);
  ASSERT_FALSE(CameraController::Instance().Main()->Sees(kDiningRoomSpot));
  // A task whose end has no words: the view only glides to her.
  const auto task = MakeCurrentAssignTask(TaskState::Completed);
  story.OnOpenTaskStory(task->cfg->end_story);
  TapAside();
  RunFor(1);
  tasks.curStoryTaskData = nullptr;

  const auto& camera = *CameraController::Instance().Main();
  ASSERT_TRUE(camera.Sees(kDiningRoomSpot)) << "the view found her";
  // The screen's widgets and tags as they are drawn, without the berth that bubbles keep from the tags.
  std::vector<engine::Rect> buttons;
  for (const auto& shown : HudEdges::ShownWidgets()) buttons.push_back(shown.rect);
  for (const auto& shown : HudEdges::ShownPills()) buttons.push_back(shown.rect);
  ASSERT_FALSE(buttons.empty());
  for (const FacilityArea station : {FacilityArea::Cooktop, FacilityArea::WashSink, FacilityArea::ServingTable}) {
    const auto slot = FacilityInstanceManager::Instance().GetFacilityInstance(RestaurantRegion::Kitchen, station);
    ASSERT_TRUE(slot) << "station " << static_cast<int>(station);
    std::optional<engine::Rect> drawn;
    for (const auto& renderer : slot->GetNode().GetComponentsInChildren<engine::Renderer>()) {
      const engine::Rect box = renderer->WorldBounds();
      const engine::Rect onScreen{engine::Vec2(camera.WorldToScreenPoint(engine::Vec3(box.min, 0))),
                                  engine::Vec2(camera.WorldToScreenPoint(engine::Vec3(box.max, 0)))};
      drawn = drawn ? drawn->Union(onScreen) : onScreen;
    }
    ASSERT_TRUE(drawn) << "station " << static_cast<int>(station) << " is drawn";
    for (const engine::Rect& button : buttons) {
      EXPECT_FALSE(drawn->Overlaps(button))
          << "station " << static_cast<int>(station) << " under the button at " << button.min.x << ", " << button.min.y;
    }
  }
}

// A start with a task that Rosa has told already finds her at its spot, where the player left her, and her words at the
// task's end are told there: the view stays on the restaurant rather than going out to where she would come in from.
TEST_F(StoryGuideTest, AStartFindsRosaWhereThePlayerLeftHerAndTellsTheTasksEndThere) {
  constexpr int kResearchTask = 1000012;  // research a dish: Mrs Lin has a word at its end
  TaskManager& tasks = TaskManager::Instance();
  for (const TaskManager::LiveTask& earlier : tasks.GetTaskList(TaskCategory::Story)) {
    if (earlier->ID < kResearchTask) earlier->SetTaskState(TaskState::RewardClaimed);
  }
  tasks.SaveData(TaskCategory::Story);
  tasks.RestStoryTask();
  tasks.SetTaskComplete(tasks.GetTaskData(kResearchTask));
  tasks.CheckStoryTaskGet();
  const engine::List<float>& position = tasks.GetTaskData(kResearchTask)->cfg->position;
  const engine::Vec2 spot(position[0], position[1]);

  Restart();
  Step(2);
  const StoryTaskManager& story = StoryTaskManager::Instance();
  ASSERT_TRUE(story.guideRole);
  EXPECT_LT(glm::distance(engine::Vec2(story.guideRole->GetNode().Position()), spot), 0.3f);
  ASSERT_TRUE(
      playthrough.WaitUntil([] { return static_cast<bool>(Korvel::UIManager::Instance().FindUI("PlotPanel")); }, 30));
  RunFor(1);
  EXPECT_TRUE(CameraController::Instance().Main()->Sees(spot));
  const engine::Vec3 street = Restaurant::Instance().roleSpawnPoints[0]->Position();
  EXPECT_FALSE(CameraController::Instance().Main()->Sees(engine::Vec2(street)));
}

constexpr int kBusyTask = 1000012;  // research a dish: what Rosa is busy with while the player goes ahead of her

// Counts a story task done, as the game reports it, with `inHand` as Rosa's task in hand at that moment.
void CountDone(const TaskManager::LiveTask& task, const TaskManager::LiveTask& inHand) {
  TaskManager& tasks = TaskManager::Instance();
  task->SetTaskState(TaskState::Accepted);
  task->data.task_count = 0;
  tasks.curStoryTaskData = inHand;
  tasks.AddTaskData(task->GetTaskType(), task->cfg->param, task->cfg->num);
  ASSERT_TRUE(task->CanComplete()) << task->ID;
}

// Rosa's research task, told and still to do: the player's hand is free for anything else.
TaskManager::LiveTask BusyTask(int count = 0) {
  const TaskManager::LiveTask busy = TaskManager::Instance().GetTaskData(kBusyTask);
  busy->SetTaskState(TaskState::StoryPlayed);
  busy->data.task_count = count;
  return busy;
}

// Makes a story task of the first levels her current one, done by the player while she was busy with another: ahead
// of her, before she asked for it.
TaskManager::LiveTask MakeCurrentTaskDoneAlready(int id) {
  TaskManager& tasks = TaskManager::Instance();
  const TaskManager::LiveTask task = tasks.GetTaskData(id);
  CountDone(task, BusyTask());
  tasks.curStoryTaskData = task;
  tasks.isGoStoryPos = false;
  tasks.endStory = TaskManager::EndStory::None;
  return task;
}

bool AsksForTheStep(const Korvel::StoryConfig& page) {
  return Korvel::LocalizationManager::GetString(page.talk).find("<color=") != std::string::npos;
}

bool IsDoneAlreadyLine(int talk) {
  constexpr int kFirstDoneAlreadyText = 470190, kLastDoneAlreadyText = 470193;
  return talk >= kFirstDoneAlreadyText && talk <= kLastDoneAlreadyText;
}

// The words before a task that the player did on their own, ahead of her, end with Rosa saying so, rather than only
// asking for it; a task done on her lead hears only her words for it. She has four ways of saying it and takes them in
// turn over the game, told to their end: none comes again before the other three, whichever tasks they were, and a
// restart goes on with the next.
TEST_F(StoryGuideTest, TheWordsBeforeATaskDoneAheadOfHerSaySoInEachOfHerWaysInTurn) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const auto task = tasks.GetTaskData(kAssignTask);
  Korvel::RowList<Korvel::StoryConfig> own;
  GameDataHelp::Instance().GetStoryConfigsBySubId(task->cfg->start_story, own);
  ASSERT_FALSE(own.empty());
  enum class Done { Not, WithNoTaskInHand, WithTheTaskInHandDone, AsTheTaskInHand, WhileHerEndWaited, WhileSheWasBusy };
  const struct {
    const char* what;
    Done done;
    bool saysSo;
  } cases[] = {
      {"still to do", Done::Not, false},
      {"done with the step she asked for, as its level or its reward", Done::WithTheTaskInHandDone, false},
      {"done between her last words, which did not ask for it, and her taking it up", Done::WithNoTaskInHand, true},
      {"done once she had it in hand, its bubble up, before her words for it", Done::AsTheTaskInHand, true},
      {"done while her words at the end of the one in hand waited", Done::WhileHerEndWaited, true},
      {"done while she was busy with another step", Done::WhileSheWasBusy, true},  // last: it is kept for the game
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    switch (c.done) {
      case Done::Not:
        task->SetTaskState(TaskState::Accepted);
        task->data.task_count = 0;
        break;
      case Done::WithNoTaskInHand: CountDone(task, nullptr); break;
      case Done::WithTheTaskInHandDone: CountDone(task, BusyTask(1)); break;
      case Done::AsTheTaskInHand: CountDone(task, task); break;
      case Done::WhileHerEndWaited: {
        const auto busy = BusyTask(1);
        busy->SetTaskState(TaskState::Completed);
        tasks.endStory = TaskManager::EndStory::Due;
        CountDone(task, busy);
        tasks.endStory = TaskManager::EndStory::None;
        break;
      }
      case Done::WhileSheWasBusy: CountDone(task, BusyTask()); break;
    }
    tasks.curStoryTaskData = task;
    story.OnOpenTaskStory(task->cfg->start_story);
    // Pip's page and her call for a dishwasher; done ahead of her, her remark takes the call's place.
    ASSERT_EQ(story.storyConfigs.Count(), own.Count());
    EXPECT_EQ(AsksForTheStep(*story.storyConfigs.back()), !c.saysSo);
    EXPECT_EQ(IsDoneAlreadyLine(story.storyConfigs.back()->talk), c.saysSo);
    EXPECT_EQ(story.storyConfigs.back()->sub_id, task->cfg->start_story) << "a page of the same story";
  }

  // Tasks 3, 7 and 11 of the story are four apart: words picked by the task's id would be the same for all three.
  std::vector<int> heard;
  for (const int id : {1000003, 1000007, 1000011, 1000004, 1000008}) {
    const auto ahead = MakeCurrentTaskDoneAlready(id);
    story.OnOpenTaskStory(ahead->cfg->start_story);
    ASSERT_FALSE(story.storyConfigs.empty()) << id;
    heard.push_back(story.storyConfigs.back()->talk);
    ASSERT_TRUE(IsDoneAlreadyLine(heard.back())) << id;
    EXPECT_FALSE(Korvel::LocalizationManager::GetString(heard.back()).empty());
    if (id != 1000008) tasks.GetStoryReward(ahead->cfg->start_story);  // the last is left unheard
  }
  EXPECT_EQ(std::set<int>(heard.begin(), heard.begin() + 4).size(), 4u) << "four tasks, four ways";
  EXPECT_EQ(heard[4], heard[0]) << "then the first way again";
  story.OnOpenTaskStory(tasks.curStoryTaskData->cfg->start_story);
  EXPECT_EQ(story.storyConfigs.back()->talk, heard[4]) << "words not heard to their end are said again";
  tasks.curStoryTaskData = nullptr;

  tasks.SaveData(TaskCategory::Story);
  Restart();
  const auto after = MakeCurrentTaskDoneAlready(1000003);
  StoryTaskManager::Instance().OnOpenTaskStory(after->cfg->start_story);
  ASSERT_FALSE(StoryTaskManager::Instance().storyConfigs.empty());
  EXPECT_EQ(StoryTaskManager::Instance().storyConfigs.back()->talk, heard[4]) << "after a restart";
  TaskManager::Instance().curStoryTaskData = nullptr;
}

// Her words before a task done ahead of her leave out the pages that ask for it, which would read as if she had not
// seen it done, and keep those about the people and the bistro; her remark that it is done comes in their place. A
// task done on her lead, or still to do, hears them all.
TEST_F(StoryGuideTest, TheWordsBeforeATaskDoneAheadOfHerLeaveOutTheAskAndKeepTheStory) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const struct {
    int task;
    const char* what;
    int asks;  // of its words before it, the pages that ask for the step
  } cases[] = {
      {1000015, "put a chef to work: her call alone", 1},
      {1000021, "have 2 waiters at work: her call alone", 1},
      {1000018, "put a dishwasher to work: Pip's plates, then her call", 1},
      {1000024, "buy the oven: the pizza page, then her call", 1},
      {1000020, "reach level 4: the soup, and no call", 0},
      {1000016, "reach level 3: her call to look at the level", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = tasks.GetTaskData(c.task);
    Korvel::RowList<Korvel::StoryConfig> own;
    GameDataHelp::Instance().GetStoryConfigsBySubId(task->cfg->start_story, own);
    ASSERT_EQ(std::ranges::count_if(own, [](const auto& page) { return AsksForTheStep(*page); }), c.asks);

    task->SetTaskState(TaskState::Accepted);
    task->data.task_count = 0;
    tasks.curStoryTaskData = task;
    story.OnOpenTaskStory(task->cfg->start_story);
    EXPECT_EQ(story.storyConfigs.Count(), own.Count()) << "still to do: every page";

    CountDone(task, BusyTask(1));
    tasks.curStoryTaskData = task;
    story.OnOpenTaskStory(task->cfg->start_story);
    EXPECT_EQ(story.storyConfigs.Count(), own.Count()) << "done on her lead: every page";

    MakeCurrentTaskDoneAlready(c.task);
    story.OnOpenTaskStory(task->cfg->start_story);
    ASSERT_EQ(story.storyConfigs.Count(), own.Count() - c.asks + 1);
    EXPECT_TRUE(IsDoneAlreadyLine(story.storyConfigs.back()->talk));
    for (const auto& page : story.storyConfigs) EXPECT_FALSE(AsksForTheStep(*page)) << page->id;
  }
  tasks.curStoryTaskData = nullptr;
}

// Her words before a task done ahead of her, told short and left open on her remark that it is done, go on there while
// the game runs, and after a restart too: the save keeps that the player was ahead, so her call for the step stays
// left out and she does not ask for what is done.
TEST_F(StoryGuideTest, ShortWordsLeftOpenGoOnAtHerRemarkAfterARestartToo) {
  const auto panels = []() -> Korvel::UIManager& { return Korvel::UIManager::Instance(); };  // one for each run
  const auto tell = [&](const engine::List<engine::Ptr<const Korvel::StoryConfig>>& pages) {
    Core::UI::GetModel<PlotPanelModel>().SetData(pages, /*showsSpeed=*/true);
    panels().Show<PlotPanel>();
    Tap("PlotPanel/page");  // writes the page out
    Step();
    return play::FindShown("PlotPanel/words").at(0)->GetComponent<engine::Label>()->Text();
  };
  const auto words = [](const Korvel::StoryConfig& page) { return Korvel::LocalizationManager::GetString(page.talk); };

  const auto task = MakeCurrentTaskDoneAlready(kAssignTask);  // Pip's plates, then her call
  TaskManager::Instance().SaveData(TaskCategory::Story);
  const int story = task->cfg->start_story;
  StoryTaskManager::Instance().OnOpenTaskStory(story);
  const auto shortWords = StoryTaskManager::Instance().storyConfigs;
  ASSERT_EQ(shortWords.Count(), 2);
  ASSERT_TRUE(IsDoneAlreadyLine(shortWords[1]->talk));
  tell(shortWords);
  for (int i = 0; i < 5 && GameData::Instance().GetPlotPage(story) == 0; ++i) Tap("PlotPanel/page");
  ASSERT_EQ(GameData::Instance().GetPlotPage(story), 1) << "read on to her remark";
  panels().Hide<PlotPanel>();
  EXPECT_EQ(tell(shortWords), words(*shortWords[1])) << "told again while the game runs: on her remark";
  panels().Hide<PlotPanel>();

  Restart();
  TaskManager& tasks = TaskManager::Instance();
  tasks.curStoryTaskData = tasks.GetTaskData(kAssignTask);
  ASSERT_TRUE(tasks.curStoryTaskData->CanComplete());
  StoryTaskManager::Instance().OnOpenTaskStory(story);
  const auto again = StoryTaskManager::Instance().storyConfigs;
  ASSERT_EQ(again.Count(), 2);
  EXPECT_FALSE(AsksForTheStep(*again[1])) << "her call for the step done ahead stays left out";
  ASSERT_TRUE(IsDoneAlreadyLine(again[1]->talk));
  EXPECT_EQ(tell(again), words(*again[1])) << "after a restart: on her remark, where they were left";
  tasks.curStoryTaskData = nullptr;
}

// The lines that came after the player had done what they ask: steps done while Rosa had the task in hand but was
// still on her way to ask for it (her bubble up, her words held back a moment), and after a restart; and a level whose
// marks are all met, which she does not send the player to look for. None of her words then asks for what is done.
TEST_F(StoryGuideTest, NoneOfHerWordsAsksForAStepThatIsDoneAlready) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const struct {
    int task;
    const char* what;
  } ahead[] = {
      {1000002, "opened the dining room before \"Now the dining room\""},
      {1000006, "paid the bill before \"tap the bill\""},
      {1000008, "bought the second table before \"Buy a second table\""},
      {1000021, "hired the second waiter before \"Recruit a second waiter\""},
  };
  const auto asksNothing = [&] {
    return std::ranges::none_of(story.storyConfigs, [](const auto& page) { return AsksForTheStep(*page); });
  };
  for (const auto& c : ahead) {
    SCOPED_TRACE(c.what);
    const auto task = tasks.GetTaskData(c.task);
    CountDone(task, task);
    tasks.isGoStoryPos = false;
    story.OnOpenTaskStory(task->cfg->start_story);
    ASSERT_FALSE(story.storyConfigs.empty());
    EXPECT_TRUE(asksNothing());
    EXPECT_TRUE(IsDoneAlreadyLine(story.storyConfigs.back()->talk));
  }
  {
    SCOPED_TRACE("cleared the table that her words at the end of the bill asked for, before she took it up");
    constexpr int kBill = 1000006, kClearTable = 1000007;
    tasks.GetTaskData(kBill)->SetTaskState(TaskState::RewardClaimed);
    const auto task = tasks.GetTaskData(kClearTable);
    CountDone(task, nullptr);
    tasks.curStoryTaskData = task;
    story.OnOpenTaskStory(task->cfg->start_story);
    ASSERT_FALSE(story.storyConfigs.empty());
    EXPECT_FALSE(IsDoneAlreadyLine(story.storyConfigs.back()->talk)) << "done on her lead";
  }
  tasks.SaveData(TaskCategory::Story);
  Restart();
  {
    SCOPED_TRACE("the second waiter, after a restart");
    TaskManager& restarted = TaskManager::Instance();
    restarted.curStoryTaskData = restarted.GetTaskData(1000021);
    ASSERT_TRUE(restarted.curStoryTaskData->CanComplete());
    StoryTaskManager::Instance().OnOpenTaskStory(restarted.curStoryTaskData->cfg->start_story);
    EXPECT_TRUE(std::ranges::none_of(StoryTaskManager::Instance().storyConfigs,
                                     [](const auto& page) { return AsksForTheStep(*page); }));
    EXPECT_TRUE(IsDoneAlreadyLine(StoryTaskManager::Instance().storyConfigs.back()->talk));
    restarted.curStoryTaskData = nullptr;
  }

  // "Reach level 2" at level 1: with its marks still to meet she says what they are; with all of them met, that the
  // level is there to take.
  constexpr int kReachLevel2 = 1000011, kLevelDueLine = 470194;
  StoryTaskManager& after = StoryTaskManager::Instance();
  TaskManager& now = TaskManager::Instance();
  const auto level = now.GetTaskData(kReachLevel2);
  level->SetTaskState(TaskState::Accepted);
  now.curStoryTaskData = level;
  after.OnOpenTaskStory(level->cfg->start_story);
  ASSERT_FALSE(after.storyConfigs.empty());
  EXPECT_TRUE(AsksForTheStep(*after.storyConfigs.front())) << "still to do: her words on the three legs";
  EXPECT_NE(after.storyConfigs.back()->talk, kLevelDueLine);

  constexpr int kPip = 101, kWaiterPost = 1;
  StaffManager::Instance().SetStaffToWork(StaffManager::Instance().AddOneStaffData(kPip), kWaiterPost);
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Decor, row.build);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  ASSERT_TRUE(levels.IsCheckUpLevel());
  ASSERT_FALSE(level->CanComplete());
  after.OnOpenTaskStory(level->cfg->start_story);
  EXPECT_TRUE(std::ranges::none_of(after.storyConfigs, [](const auto& page) { return AsksForTheStep(*page); }));
  ASSERT_FALSE(after.storyConfigs.empty());
  EXPECT_EQ(after.storyConfigs.back()->talk, kLevelDueLine);
  EXPECT_FALSE(Korvel::LocalizationManager::GetString(kLevelDueLine).empty());
  now.curStoryTaskData = nullptr;
}

// Rosa's bubble for a task whose words are still to come follows its count: a level reached while it shows ticks it at
// once and marks it as waiting for a tap. The tap, while her words hold back for a breather, brings them then, rather
// than the level's panel for a level that is reached.
TEST_F(StoryGuideTest, ABubbleForATaskMetBeforeHerWordsTicksAtOnceAndATapBringsThem) {
  constexpr int kReachLevel4 = 1000020;
  TaskManager& tasks = TaskManager::Instance();
  StoryTaskManager& story = StoryTaskManager::Instance();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const auto task = tasks.GetTaskData(kReachLevel4);
  task->SetTaskState(TaskState::Accepted);
  task->data.task_count = 0;
  tasks.curStoryTaskData = task;
  tasks.isGoStoryPos = false;
  ASSERT_TRUE(story.guideRole);
  const engine::Vec3 spot(CameraController::Instance().Main()->ViewRect().Center(), 0);
  story.guideRole->GetNode().SetActive(true);
  story.guideRole->SetPosition(spot);
  story.guideRole->SetDestinationNode(DestinationNode(spot));
  HandRest::NoteTalkOver();  // her last words have just closed: the next wait for a breather
  story.guideRole->StoryTalk();
  Step(2);
  const auto shows = [](const char* name) { return !play::FindShown(std::string("TaskChatHudItem/") + name).empty(); };
  ASSERT_TRUE(shows("bubble"));
  EXPECT_FALSE(shows("done"));
  EXPECT_FALSE(shows("readyDot"));

  tasks.AddTaskData(TaskType::UpToLevel, "4", 1);  // level 4, as the level's rise reports it
  Step(2);
  EXPECT_TRUE(shows("done")) << "ticked as the level came";
  EXPECT_TRUE(shows("readyDot"));
  EXPECT_TRUE(shows("rosaComing")) << "her words come by themselves; a tap only brings them sooner";
  EXPECT_FALSE(shows("tapToClaim"));

  Click("TaskChatHudItem/bubble");
  const auto told = [&] {
    const auto& pages = Core::UI::GetModel<PlotPanelModel>().StoryConfigs;
    return panels.FindUI("PlotPanel") && !pages.empty() && pages.front()->sub_id == task->cfg->start_story;
  };
  ASSERT_TRUE(playthrough.WaitUntil(told, 1)) << "her words come at the tap, in the breather";
  EXPECT_FALSE(panels.FindUI("PlayerLevelPanel"));
  panels.Hide("PlotPanel");
  tasks.curStoryTaskData = nullptr;
}

// A bubble that says "Tap!" answers its tap. A lesson of hers that has come and gone leaves its view behind, hidden:
// that does not hold her words. Where they cannot come at once, as while she walks to the task's spot, the "Tap!" goes
// at the tap and her words come as she gets there, without the wait for a calm moment that words that come by
// themselves keep.
TEST_F(StoryGuideTest, ATapOnABubbleThatSaysTapIsAnsweredAtOnce) {
  constexpr int kReachLevel4 = 1000020;
  TaskManager& tasks = TaskManager::Instance();
  StoryTaskManager& story = StoryTaskManager::Instance();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  ASSERT_TRUE(story.guideRole);
  const auto shows = [](const char* name) { return !play::FindShown(std::string("TaskChatHudItem/") + name).empty(); };
  const engine::Vec2 middle = CameraController::Instance().Main()->ViewRect().Center();
  // Rosa at `from`, on her way to the middle of the view, with "Reach level 4" met before her words.
  const auto metAhead = [&](engine::Vec2 from) {
    const auto task = tasks.GetTaskData(kReachLevel4);
    task->SetTaskState(TaskState::Accepted);
    task->data.task_count = 0;
    tasks.curStoryTaskData = task;
    tasks.isGoStoryPos = false;
    story.guideRole->GetNode().SetActive(true);
    story.guideRole->SetPosition(engine::Vec3(from, 0));
    story.guideRole->SetDestinationNode(DestinationNode(engine::Vec3(middle, 0)));
    HandRest::NoteTalkOver();  // her last words have just closed: words that come by themselves wait for a breather
    story.guideRole->StoryTalk();
    Step(2);
    tasks.AddTaskData(TaskType::UpToLevel, "4", 1);
    Step(2);
    return task;
  };
  const auto told = [&](const TaskManager::LiveTask& task) {
    const auto& pages = Core::UI::GetModel<PlotPanelModel>().StoryConfigs;
    return panels.FindUI("PlotPanel") && !pages.empty() && pages.front()->sub_id == task->cfg->start_story;
  };

  // She is on her way, and her story goes on by itself, as in the game.
  GameDebug::Instance().isCloseGuide = false;
  auto task = metAhead(middle + engine::Vec2(3, 0));
  ASSERT_TRUE(shows("rosaComing"));
  ASSERT_FALSE(story.guideRole->ReachedEndOfPath());
  Click("TaskChatHudItem/bubble");
  const double tapped = engine::Time::RealNow();
  Step(2);
  EXPECT_FALSE(told(task));
  EXPECT_FALSE(shows("tapToClaim"));
  EXPECT_TRUE(shows("rosaComing")) << "she is on her way";
  EXPECT_TRUE(shows("readyDot"));
  ASSERT_TRUE(playthrough.WaitUntil([&] { return story.guideRole->ReachedEndOfPath(); }, 10));
  const double arrived = engine::Time::RealNow() - tapped;
  // Past the moment just after a tap, and well before a long rest of the hand or the end of the breather.
  ASSERT_GT(arrived, HandRest::kLookSeconds + 0.2);
  ASSERT_LT(arrived, HandRest::kBreatherSeconds - 0.5);
  // As she gets there: the view's glide to her, then her words.
  EXPECT_TRUE(playthrough.WaitUntil([&] { return told(task); }, 0.5f)) << "arrived " << arrived << " s after the tap";
  panels.Hide("PlotPanel");
  GameDebug::Instance().isCloseGuide = true;
  Step(2);

  // A lesson came and went before: its view stays, hidden.
  panels.Show("GuidePanel", {.layer = Korvel::PanelLayer::kTop, .useMask = false, .useInstance = true});
  Step(2);
  panels.Hide("GuidePanel");
  Step(2);
  ASSERT_TRUE(Core::GuideView::Instance()) << "the view is kept for the next lesson";
  task = metAhead(middle);
  ASSERT_TRUE(shows("rosaComing"));
  Click("TaskChatHudItem/bubble");
  EXPECT_TRUE(playthrough.WaitUntil([&] { return told(task); }, 1)) << "her words come at the tap";
  EXPECT_FALSE(panels.FindUI("PlayerLevelPanel"));
  panels.Hide("PlotPanel");
  tasks.curStoryTaskData = nullptr;
}

// A task that the player did before Rosa asked for it: her words at its end go on from her words before it in the
// next frame, as one talk, with no moment of a free screen between them for the player's next tap to fall into. Her
// other end stories keep their breather.
TEST_F(StoryGuideTest, TheEndOfATaskDoneAlreadyGoesOnFromHerWordsBeforeItAtOnce) {
  constexpr int kRecruitTask = 1000009;  // recruit someone: Pip has a word at its end
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const auto told = [&] {
    const auto& pages = Core::UI::GetModel<PlotPanelModel>().StoryConfigs;
    return panels.FindUI("PlotPanel") && !pages.empty() ? pages.front()->sub_id : 0;
  };
  const auto task = MakeCurrentTaskDoneAlready(kRecruitTask);
  story.guideRole->GetNode().SetActive(true);
  story.guideRole->SetPosition(engine::Vec3(CameraController::Instance().Main()->ViewRect().Center(), 0));
  story.OnOpenTaskStory(task->cfg->start_story);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return told() == task->cfg->start_story; }, 5));

  int taps = 0;
  while (told() == task->cfg->start_story && taps++ < 20) {
    RunFor(0.6f);
    playthrough.Tap({540, 1200});
    Step();
  }
  ASSERT_NE(told(), task->cfg->start_story) << "told to its end";
  EXPECT_EQ(task->GetTaskState(), TaskState::Completed);
  int frames = 0;
  while (told() != task->cfg->end_story && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_LE(frames, 2) << "the end story comes " << frames << " frames after the words before it";
  EXPECT_EQ(told(), task->cfg->end_story);

  // Told to its end, the task is paid and over.
  while (told() == task->cfg->end_story && taps++ < 40) {
    RunFor(0.6f);
    playthrough.Tap({540, 1200});
    Step();
  }
  EXPECT_EQ(task->GetTaskState(), TaskState::RewardClaimed);
  EXPECT_EQ(tasks.endStory, TaskManager::EndStory::None);

  // A task done after her words: its end keeps the breather after them.
  const auto later = MakeCurrentTaskDoneAlready(kRecruitTask + 1);
  later->data.task_count = 0;
  story.OnOpenTaskStory(later->cfg->start_story);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return told() == later->cfg->start_story; }, 5));
  while (told() == later->cfg->start_story && taps++ < 60) {
    RunFor(0.6f);
    playthrough.Tap({540, 1200});
    Step();
  }
  later->data.task_count = later->cfg->num;
  tasks.GetTaskReward(later);
  EXPECT_EQ(tasks.endStory, TaskManager::EndStory::Due);
  RunFor(1);
  EXPECT_EQ(told(), 0) << "not yet";
  tasks.curStoryTaskData = nullptr;
}

// A new restaurant opens on Rosa: she comes out of her door, which the first view does not show, and the view goes
// with her on her way in until the player takes it.
class OpeningWalkTest : public GameTest {
 protected:
  OpeningWalkTest() { closesGuides = false; }
};

// A start that keeps the loading screen up longer than her walk: her first words wait for it to go, and then come at
// once, rather than type unseen beneath it.
TEST_F(OpeningWalkTest, HerFirstWordsComeAsTheLoadingScreenGoesAndNotBeneathIt) {
  struct Loading : Launcher::Task {
    engine::Routine Execute() override {
      while (!done) co_await engine::NextFrame();
    }
    bool done = false;
  };
  const engine::Ref<engine::Node> start = engine::Node::Create("Launcher");
  const engine::Ref<Loading> loading = start->AddComponent<Loading>();
  start->AddComponent<Launcher>();
  Step(2);
  ASSERT_TRUE(Launcher::Find());
  const auto& rosa = StoryTaskManager::Instance().guideRole;
  RunFor(20);
  EXPECT_TRUE(rosa->ReachedEndOfPath()) << "she is at her spot";
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("PlotPanel"));

  loading->done = true;
  Step(2);
  EXPECT_FALSE(Launcher::Find());
  RunFor(1);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("PlotPanel"));
}

TEST_F(OpeningWalkTest, TheViewGoesWithRosaOnHerWayInUntilThePlayerTakesIt) {
  const engine::Node& rosa = StoryTaskManager::Instance().guideRole->GetNode();
  const auto view = [] { return CameraController::Instance().Main()->ViewRect(); };
  const auto rosaInView = [&] { return view().Contains(engine::Vec2(rosa.Position())); };
  ASSERT_TRUE(rosa.IsActiveSelf()) << "she is on her way";
  EXPECT_FALSE(rosaInView()) << "the first view shows the room, not her door";
  for (int second = 0; second < 3; ++second) {
    RunFor(1);
    ASSERT_TRUE(Korvel::UIManager::Instance().FindUI("PlotPanel") == nullptr) << "still walking";
    EXPECT_TRUE(rosaInView()) << "after " << second + 1 << " s";
  }
  playthrough.Drag({540, 600}, {540, 1400});
  const engine::Vec2 held = view().Center();
  RunFor(1);
  EXPECT_LT(glm::distance(view().Center(), held), 0.05f) << "the view stays where the player put it";
}

// A click on Settings just as Rosa's words come reaches the button under them and opens Settings over her story. The
// story steps aside rather than wait beneath, its frame showing under the panel, and comes back on the page it had
// reached once the player is home again.
TEST_F(OpeningWalkTest, AStoryThatAPanelComesOverStepsAsideAndComesBackOnItsPage) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const auto plot = [&] { return panels.FindUI("PlotPanel"); };
  ASSERT_TRUE(playthrough.WaitUntil([&] { return static_cast<bool>(plot()); }, 30)) << "Rosa's first words";
  const auto task = TaskManager::Instance().curStoryTaskData;
  ASSERT_TRUE(task);
  const int story = task->cfg->start_story;
  Click("HomePanel/settings");
  ASSERT_TRUE(panels.FindUI("SettingPanel")) << "the click went to the button under the words";
  Step(2);
  EXPECT_FALSE(plot()) << "the story waits beneath Settings";

  panels.Hide("SettingPanel");
  ASSERT_TRUE(playthrough.WaitUntil([&] { return static_cast<bool>(plot()); }, 30)) << "told again once home";
  EXPECT_EQ(panels.GetLayerCount("HomePanel"), 2) << "over the home screen alone";
  // Read to its second page, then once more over a panel: it comes back there.
  RunFor(4);
  Tap("PlotPanel/page");
  RunFor(4);
  const int page = GameData::Instance().GetPlotPage(story);
  ASSERT_GT(page, 0);
  panels.Show("SettingPanel");
  Step(2);
  EXPECT_FALSE(plot());
  panels.Hide("SettingPanel");
  ASSERT_TRUE(playthrough.WaitUntil([&] { return static_cast<bool>(plot()); }, 30));
  EXPECT_EQ(GameData::Instance().GetPlotPage(story), page) << "on the page it had reached";
}

}  // namespace
