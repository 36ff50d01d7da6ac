#include "ui/home/TaskRedDot.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskManager.h"

void TaskRedDot::Describe(engine::Type<TaskRedDot>& type) {
  type.Required("dot", &TaskRedDot::dot).Field("count", &TaskRedDot::count);
}

int TaskRedDot::Waiting() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Task)) return 0;
  const auto claimable = [](const TaskManager::Tasks& tasks) {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(),
                                          [](const TaskManager::LiveTask& task) { return task->IsClaimable(); }));
  };
  TaskManager& tasks = TaskManager::Instance();
  TaskManager::Tasks ladders;
  tasks.GetTaskListByCategory(TaskCategory::Normal, ladders, /*subFilter=*/true);
  int waiting = claimable(ladders);
  // The day's tasks count as the task check of the red dots counts them: only while their feature is open.
  if (RedDotChecker::IsVerify(RedDotChecker::RedDotType::TaskRewardClaimable)) {
    TaskManager::Tasks daily;
    tasks.GetTaskListByCategory(TaskCategory::Daily, daily);
    waiting += claimable(daily);
  }
  return waiting;
}

void TaskRedDot::OnChange() {
  const int waiting = Waiting();
  dot->SetActive(waiting > 0);
  if (count) count->SetText(waiting > 0 ? std::to_string(std::min(waiting, 99)) : std::string());
  // One more to claim than the dot said: it beats once, as a new thing does.
  if (shown_ >= 0 && waiting > shown_) {
    engine::Tweens::PunchScaleAfresh(*dot, {0.45f, 0.45f, 0}, kBeatSeconds);
  }
  shown_ = waiting;
}

void TaskRedDot::HearEvents() {
  Hear(MsgType::TaskChange);
  Hear(MsgType::RestBtnState);
  Hear(MsgType::PlayerLevelChange);
  Hear(MsgType::EverydayEvent);
}
