#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/TaskRows.h"
#include "engine/render/Camera.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/roles/GuideRole.h"
#include "game/world/camera/CameraController.h"
#include "support/GameTest.h"

namespace {

using StoryGuideTest = GameTest;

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
  constexpr int kAssignTask = 1000018;  // put a dishwasher to work; it ends at her bubble, with no words
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const auto view = [] { return CameraController::Instance().Main()->ViewRect(); };
  const auto endWithRosaAt = [&](engine::Vec2 offset) {
    auto task = engine::MakeShared<RuntimeTaskData>();
    task->ID = task->data.id = kAssignTask;
    task->cfg = GameDataHelp::Instance().GetTaskConfigById(kAssignTask);
    task->SetTaskState(TaskState::Completed);
    tasks.curStoryTaskData = task;
    story.guideRole->GetNode().SetActive(true);
    story.guideRole->SetPosition(engine::Vec3(view().Center() + offset, 0));
    const engine::Vec2 before = view().Center();
    story.OnOpenTaskStory(task->cfg->end_story);
    RunFor(1);
    return glm::distance(view().Center(), before);
  };

  ASSERT_TRUE(story.guideRole);
  EXPECT_LT(endWithRosaAt({0.5f, 0.5f}), 0.01f);
  EXPECT_GT(endWithRosaAt({0, view().Height() * 0.45f}), 1.0f);
  tasks.curStoryTaskData = nullptr;
}

// The words before a task that the player has done already end with Rosa saying so, rather than only asking for it.
TEST_F(StoryGuideTest, TheWordsBeforeATaskThatIsDoneAlreadySaySo) {
  constexpr int kAssignTask = 1000018;  // put a dishwasher to work
  constexpr int kDoneAlreadyText = 470190;
  StoryTaskManager& story = StoryTaskManager::Instance();
  TaskManager& tasks = TaskManager::Instance();
  const auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kAssignTask;
  task->cfg = GameDataHelp::Instance().GetTaskConfigById(kAssignTask);
  task->SetTaskState(TaskState::Accepted);
  tasks.curStoryTaskData = task;
  Korvel::RowList<Korvel::StoryConfig> own;
  GameDataHelp::Instance().GetStoryConfigsBySubId(task->cfg->start_story, own);
  ASSERT_FALSE(own.empty());

  for (const bool isDone : {false, true}) {
    task->data.task_count = isDone ? task->cfg->num : 0;
    story.OnOpenTaskStory(task->cfg->start_story);
    ASSERT_EQ(story.storyConfigs.Count(), own.Count() + (isDone ? 1 : 0)) << (isDone ? "done" : "to do");
    EXPECT_EQ(story.storyConfigs.back()->talk == kDoneAlreadyText, isDone);
    EXPECT_EQ(story.storyConfigs.back()->sub_id, task->cfg->start_story) << "a page of the same story";
  }
  tasks.curStoryTaskData = nullptr;
}

}  // namespace
