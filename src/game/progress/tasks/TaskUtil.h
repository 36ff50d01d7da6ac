#pragma once

#include <any>
#include <string>

#include "game/progress/tasks/TaskType.h"

// How any part of the game tells the tasks what the player did.
class TaskUtil {
 public:
  // `param` is a decimal number, or empty for none.
  static void Send(TaskType type, const std::string& param = {}, int value = 1, const std::any& taskParam = {});
};
