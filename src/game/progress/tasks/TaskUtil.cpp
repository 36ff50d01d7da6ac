/*
 * Passes each report on as a TaskEvent message, its arguments unchanged.
 */
#include "game/progress/tasks/TaskUtil.h"

#include "framework/core/events/MsgType.h"

void TaskUtil::Send(TaskType type, const std::string& param, int value, const std::any& taskParam) {
  game::event().Send(MsgType::TaskEvent, type, param, value, taskParam);
}
