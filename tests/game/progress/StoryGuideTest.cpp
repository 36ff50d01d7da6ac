#include "data/config/GameDataHelp.h"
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

}  // namespace
