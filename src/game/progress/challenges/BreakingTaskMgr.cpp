/*
 * Moves an offer through three states: hidden, shown, and taken as a task with an end time.
 * CheckGetBreakingTask shows it by time or praise, GetBreakingTask draws the task, and
 * BreakingTaskEnd hides it and restarts both measures, whether it was paid or lost. The counters
 * live in breakingTaskMap, and Set writes them through to the save data, so that times and the
 * day's count outlast the run. The task's own state is kept with TaskManager's list, where
 * OnCreate finds the task in hand again.
 */
#include "game/progress/challenges/BreakingTaskMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "framework/util/TimeTool.h"
#include "framework/util/UtilTool.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"

namespace {

constexpr EnumBreakingTaskGlobal kCounters[] = {
    EnumBreakingTaskGlobal::BreakingTaskPraise, EnumBreakingTaskGlobal::BreakingTaskTime,
    EnumBreakingTaskGlobal::BreakingTaskCount, EnumBreakingTaskGlobal::BreakingTaskEndTime};

bool IsBreakingOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::BreakingTask); }

}  // namespace

void BreakingTaskGlobal::OnCreate() {
  GameDataHelp& tables = GameDataHelp::Instance();
  int* settings[] = {&breakingTaskPraise, &breakingTaskTime, &breakingTaskCount, &breakingTaskEndTime};
  complete = true;
  // Row ids 1 to 4 follow the order of settings: id 3 fills breakingTaskCount. A missing row
  // leaves its setting at 0 and complete false.
  for (int id = 1; id <= 4; ++id) {
    const auto row = tables.GetBreakingtaskConfigById(id);
    if (row) *settings[id - 1] = row->param;
    complete = complete && row;
  }
}

void BreakingTaskMgr::OnCreate() {
  GameData& save = GameData::Instance();
  for (const Counter counter : kCounters) breakingTaskMap[counter] = save.GetBreakingTaskMap(counter);
  // Times taken on a clock that has been set back since lie ahead of now: the rest before the next offer starts again
  // from now, and an offer in hand ends its length from now at the latest.
  const int64_t now = Now();
  // With now at 4000, a rest of 600 and a saved time of 5000, the next offer would be 1600 seconds
  // away instead of 600.
  if (breakingTaskMap.Get(Counter::BreakingTaskTime) > now) Set(Counter::BreakingTaskTime, now);
  const int64_t end = breakingTaskMap.Get(Counter::BreakingTaskEndTime);
  const int64_t kept = TimeTool::EndWithinLength(end, BreakingTaskGlobal::Instance().breakingTaskEndTime, now);
  if (kept != end) Set(Counter::BreakingTaskEndTime, kept);
  // isShowBreakingTask is not saved. A taken task turns it on again here; an offer not yet tapped
  // comes back through CheckGetBreakingTask, whose counters are unchanged.
  for (const auto& task : Tasks()) {
    if (task->GetTaskState() == TaskState::NotAccepted) continue;
    breakingTaskData = task;
    isShowBreakingTask = true;
    break;
  }
}

int64_t BreakingTaskMgr::Now() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

void BreakingTaskMgr::Set(Counter counter, int64_t value) {
  breakingTaskMap[counter] = value;
  GameData::Instance().SetBreakingTaskMap(counter, value);
}

void BreakingTaskMgr::OnSave() {
  for (const auto& [counter, value] : breakingTaskMap) GameData::Instance().SetBreakingTaskMap(counter, value);
}

bool BreakingTaskMgr::IsShowBreakTaskData() {
  if (breakingTaskData) return isShowBreakingTask;
  CheckGetBreakingTask();
  return isShowBreakingTask;
}

void BreakingTaskMgr::CheckGetBreakingTask() {
  if (isShowBreakingTask) return;
  const BreakingTaskGlobal& settings = BreakingTaskGlobal::Instance();
  // Without its settings or its tasks the offer would start a clock for nothing.
  if (!settings.complete || Tasks().empty()) return;
  if (GetBreakingTaskCount() >= settings.breakingTaskCount) return;
  if (!IsBreakingOpen()) return;
  // Either way is enough: with a rest of 3600, an offer that ended at 10000 allows the next at
  // 13600, or sooner once praise reaches its mark.
  const bool rested = Now() - breakingTaskMap.Get(Counter::BreakingTaskTime) >= settings.breakingTaskTime;
  if (rested || breakingTaskMap.Get(Counter::BreakingTaskPraise) >= settings.breakingTaskPraise) {
    isShowBreakingTask = true;
  }
}

void BreakingTaskMgr::GetBreakingTask() {
  const TaskManager::Tasks tasks = Tasks();
  if (tasks.empty()) return;

  TaskManager::LiveTask drawn;
  const auto level = LevelManager::Instance().PlayerLevelConfig();
  // The list holds pairs of task id and weight, so fewer than two numbers cannot name a task.
  if (level && level->breaking.Count() >= 2) {
    const int id = UtilTool::RandomId(level->breaking);
    drawn = tasks.Find([&](const auto& task) { return task->ID == id; });
  }
  // A level without pairs, or a pair whose task is gone, falls back to any breaking task.
  if (!drawn) drawn = engine::Random::Pick(tasks);

  breakingTaskData = drawn;
  drawn->SetTaskState(TaskState::Accepted);
  Set(Counter::BreakingTaskEndTime, Now() + BreakingTaskGlobal::Instance().breakingTaskEndTime);
  TaskManager::Instance().OnSaveBreakingTask();
  TaskUtil::Send(TaskType::GetBreakingTaskCount);
  OnSave();
}

// With the end at 1600, now at 1000 gives 600 and now at 1610 gives -10.
int BreakingTaskMgr::EndTime() const {
  return engine::ClampToInt(breakingTaskMap.Get(Counter::BreakingTaskEndTime) - Now());
}

// Praise gained while the feature is locked is not kept for later.
void BreakingTaskMgr::AddPraiseCount() {
  if (!IsBreakingOpen()) return;
  Set(Counter::BreakingTaskPraise, breakingTaskMap.Get(Counter::BreakingTaskPraise) + 1);
}

void BreakingTaskMgr::GetBreakingTaskReward() {
  if (!breakingTaskData) return;
  const TaskManager::LiveTask task = breakingTaskData;
  task->SetTaskState(TaskState::NotAccepted);
  PropsManager::Instance().ShowGetEverythingPanel(task->cfg->reward, true, true);
  Analytics::game_breaking(task->ID, 1);
  // A lost offer does not come here, so it leaves the day's allowance as it was.
  Set(Counter::BreakingTaskCount, GetBreakingTaskCount() + 1);
  BreakingTaskEnd();
}

void BreakingTaskMgr::BreakingTaskTimeEnd() {
  if (!breakingTaskData) return;
  if (breakingTaskData->CanComplete()) return GetBreakingTaskReward();
  Analytics::game_breaking(breakingTaskData->ID, 0);
  BreakingTaskEnd();
}

void BreakingTaskMgr::BreakingTaskEnd() {
  if (!breakingTaskData) return;
  breakingTaskData->RestTask();
  breakingTaskData = nullptr;
  isShowBreakingTask = false;
  // Praise left at its mark would turn the next offer on at once, without a rest.
  Set(Counter::BreakingTaskPraise, 0);
  Set(Counter::BreakingTaskTime, Now());
  TaskManager::Instance().OnSaveBreakingTask();
  OnSave();
}

void BreakingTaskMgr::RestBreakingTaskCount() { Set(Counter::BreakingTaskCount, 0); }
