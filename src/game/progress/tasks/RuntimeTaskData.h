#pragma once

#include <optional>
#include <string>

#include "data/save/records/TaskData.h"
#include "game/progress/tasks/TaskType.h"

namespace Korvel {
struct TaskConfig;
}

enum class TaskState : int {
  NotAccepted,
  Accepted,
  StoryPlayed,  // its start story has been seen
  RewardClaimable,
  Completed,  // a story task waits here for its end story
  RewardClaimed,
};

// A live task: its row and its progress.
class RuntimeTaskData {
 public:
  TaskType GetTaskType() const;
  TaskState GetTaskState() const { return data.taskState; }
  void SetTaskState(TaskState state) { data.taskState = state; }
  int TaskCount() const { return data.task_count; }
  // "3/5": the count and the target, as the task's cells and bubbles give them.
  std::string ProgressText() const;
  bool CanComplete() const;
  bool Complete() const { return data.id != 0 && data.completeNum > 0; }
  // The target is reached, and the task has not been completed for it yet.
  bool IsClaimable() const { return CanComplete() && !Complete(); }
  // Its start story is still to come.
  bool IsUntold() const { return data.taskState == TaskState::NotAccepted || data.taskState == TaskState::Accepted; }
  bool HasStory(int storyId) const;
  // Its place in a list: claimable tasks first, then unfinished ones, then completed ones.
  int Sort() const;

  // Counts a report of the task's type; `param` is missing when it was no number. False when it does not apply.
  bool Count(std::optional<int> param, int num);
  // Also grants the task's points.
  void CompleteTask();
  void RestTask() { data = {.id = data.id}; }

  int ID = 0;
  engine::Ptr<const Korvel::TaskConfig> cfg;
  TaskCategory taskCategory{};
  TaskData data;
};
