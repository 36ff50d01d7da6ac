#include "ui/home/TaskRedDot.h"

#include "engine/scene/Node.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskManager.h"

void TaskRedDot::Describe(engine::Type<TaskRedDot>& type) { type.Required("dot", &TaskRedDot::dot); }

bool TaskRedDot::IsDue() {
  if (RedDotChecker::IsVerify(RedDotChecker::RedDotType::TaskRewardClaimable)) return true;
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Task)) return false;
  TaskManager::Tasks ladders;
  TaskManager::Instance().GetTaskListByCategory(TaskCategory::Normal, ladders, /*subFilter=*/true);
  return ladders.Any([](const TaskManager::LiveTask& task) { return task->IsClaimable(); });
}

void TaskRedDot::HearEvents() {
  Hear(MsgType::TaskChange);
  Hear(MsgType::RestBtnState);
  Hear(MsgType::PlayerLevelChange);
  Hear(MsgType::EverydayEvent);
}
