#pragma once

#include "data/save/SavedTypes.h"

enum class TaskCategory { None, Normal, Daily, Story, Breaking };
enum class TaskState : int;

// The progress of one task.
struct TaskData {
  static void Describe(engine::Type<TaskData>& type);

  int id = 0;  // 0 is no task
  int task_count = 0;
  int completeNum = 0;
  TaskState taskState{};
};
