// TaskManager's story task in hand: picked, told, done, told again and paid.

#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/roles/GuideRole.h"
#include "game/world/camera/CameraController.h"
#include "ui/food/ResearchPanel.h"
#include "ui/hud/HudManager.h"

void TaskManager::CheckStoryTaskGet() {
  if (curStoryTaskData) return;
  curStoryTaskData = taskDataMap[TaskCategory::Story].Find([](const LiveTask& task) {
    if (task->IsUntold()) return GameData::Instance().GetPlayerLevel() >= task->cfg->level;
    return task->GetTaskState() == TaskState::StoryPlayed || task->GetTaskState() == TaskState::Completed;
  });
  if (!curStoryTaskData) return;
  if (curStoryTaskData->IsUntold()) {
    isGoStoryPos = true;
    CheckShowFingerHud(curStoryTaskData);
    return;
  }
  // Only a start finds a task told already before it is in hand.
  StoryTaskManager::Instance().GuideRoleBack(curStoryTaskData->cfg->position);
  if (curStoryTaskData->GetTaskState() == TaskState::Completed) InitStoryTaskEnd();
}

void TaskManager::InitStoryTaskEnd() {
  isGoStoryPos = true;
  MarkEndStoryDue();
  GoGetStoryTask();
}

bool TaskManager::IsGetStoryTask() const {
  return curStoryTaskData && curStoryTaskData->IsUntold() && !isGoStoryPos &&
         !Korvel::UIManager::Instance().FindUI("PlotPanel");
}

bool TaskManager::IsNoStoryTask() const {
  return CameraController::Instance().IsFacilityUnlockOver() && !curStoryTaskData;
}

void TaskManager::GoGetStoryTask() {
  if (!curStoryTaskData || !std::exchange(isGoStoryPos, false)) return;
  StoryTaskManager::Instance().GuideRoleMove(curStoryTaskData->cfg->position);
}

void TaskManager::StoryTaskEnd() {
  const EndStory due = std::exchange(endStory, EndStory::None);
  if (!curStoryTaskData) {
    // The end story stays due for the task that comes into hand; only going on from the start story is over.
    if (due != EndStory::None) endStory = EndStory::Due;
    return;
  }
  if (due == EndStory::None) return;
  if (due == EndStory::FollowsStart) return StoryTaskManager::Instance().ContinueWithEndStory();
  StoryTaskManager::Instance().OnOpenTaskStory(curStoryTaskData->cfg->end_story);
}

void TaskManager::RetellStoryTaskEnd(int storyId) {
  if (curStoryTaskData && storyId == curStoryTaskData->cfg->end_story) MarkEndStoryDue();
}

void TaskManager::GetStoryReward(int storyId, const Pairs& rewards) {
  const LiveTask task = curStoryTaskData;
  if (!task || !task->HasStory(storyId)) return;
  if (task->GetTaskState() == TaskState::Completed && task->cfg->done == 0) {
    if (const auto guide = StoryTaskManager::Instance().guideRole) guide->OnRoutineHidePlayHappy();
    OnGetStoryTaskReward(storyId);
  } else if (task->IsUntold() && storyId == task->cfg->start_story) {
    const bool doneAlready = task->CanComplete();
    if (doneAlready) StoryTaskManager::Instance().OnDoneAlreadyTold(storyId);
    task->SetTaskState(TaskState::StoryPlayed);
    GetTaskReward(task);
    if (IsEndStoryDue()) endStory = doneAlready ? EndStory::FollowsStart : EndStory::Due;
  }
  OnAddReward(rewards, task->cfg->info);
  SaveData(TaskCategory::Story);
}

void TaskManager::OnGetStoryTaskReward(int storyId) {
  const LiveTask task = curStoryTaskData;
  if (!task || storyId != task->cfg->end_story) return;
  OnAddReward(task->cfg->reward, task->cfg->info);
  Finish(*task);
  Core::GuideTargetManager::Instance().guideRunning = Core::GuideRunning::None;
  curStoryTaskData = nullptr;
  // A task that ends at the bubble may leave this set, and the next one's end story would be told at once.
  endStory = EndStory::None;
  SaveData(TaskCategory::Story);
}

void TaskManager::OnAddReward(const Pairs& rewards, int taskText) {
  // A dish among the rewards is shown once the home screen is calm, not over what the player opens next, and its card
  // names the task.
  const ResearchNoticePanel::Hold dishesWait(taskText);
  const auto guide = StoryTaskManager::Instance().guideRole;
  const engine::Vec3 from = guide ? guide->GetNode().Position() : engine::Vec3(0);
  for (int i = 0; i + 1 < rewards.Count(); i += 2) {
    const int itemId = rewards[i];
    const int amount = rewards[i + 1];
    if (itemId == PropsManager::ItemId::PraisePoint) {
      PraiseManager::Instance().AddPraiseSubTypeRecord(PraiseSubType::DefaultFirstReview);
    } else if (itemId == PropsManager::ItemId::Cash) {
      GameData::Instance().AddGold(amount, from);
    } else {
      PropsManager::Instance().AddProps(itemId, amount);
      game::event().Send(MsgType::StoryTaskItemAdd, from, itemId, amount);
    }
  }
}

void TaskManager::CheckShowFingerHud(LiveTask task) {
  const auto hud = task->cfg->guide.empty() ? nullptr : HudManager::Find();
  if (!hud) return;
  const auto item = hud->LiveItems().Find([&](const engine::Ref<BaseHudItem>& candidate) {
    return task->cfg->guide.Contains(static_cast<int>(candidate->GetHudItemType()));
  });
  if (item) item->RefreshUI();
}
