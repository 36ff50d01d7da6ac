#include "ui/home/TaskRedDot.h"

#include "engine/scene/Node.h"
#include "framework/core/events/EventManager.h"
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

void TaskRedDot::OnEnable() {
  Refresh();
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::TaskChange, {this, &TaskRedDot::Refresh});
  events.Add(this, MsgType::RestBtnState, {this, &TaskRedDot::Refresh});
  events.Add(this, MsgType::PlayerLevelChange, {this, &TaskRedDot::Refresh});
  events.Add(this, MsgType::EverydayEvent, {this, &TaskRedDot::Refresh});
}

void TaskRedDot::OnDisable() { game::event().RemoveAll(this); }

void TaskRedDot::Refresh() { dot->SetActive(IsDue()); }
