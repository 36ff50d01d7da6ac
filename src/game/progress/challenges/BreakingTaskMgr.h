#pragma once

#include "data/save/SerializationGameData.h"
#include "engine/core/Math.h"
#include "framework/core/singletons/Singleton.h"
#include "game/progress/tasks/TaskManager.h"

// The four settings of the timed offers, read once from their table.
class BreakingTaskGlobal : public Korvel::Singleton<BreakingTaskGlobal> {
 public:
  int breakingTaskPraise = 0;   // praise gains that bring an offer early
  int breakingTaskTime = 0;     // seconds between the end of one offer and the next
  int breakingTaskCount = 0;    // offers that may be claimed in a day
  int breakingTaskEndTime = 0;  // seconds an offer lasts
  // False when a row is missing: then no offer ever turns on.
  bool complete = false;

 protected:
  void OnCreate() override;
};

// The timed offers of the home screen. From time to time, or after enough praise, an offer turns on; a tap on its
// button draws one of the breaking tasks by the weights of the player's level, and the player has a fixed time to
// reach its target. Reached, it pays once; otherwise it is lost when the time runs out.
class BreakingTaskMgr : public Korvel::Singleton<BreakingTaskMgr> {
 public:
  using Counter = EnumBreakingTaskGlobal;

  // Whether the home screen shows the offer's button. Asks the offer rule while no task is in hand.
  bool IsShowBreakTaskData();
  // Turns an offer on when the rules allow one.
  void CheckGetBreakingTask();
  // Draws a task and starts its clock. Does nothing without breaking tasks.
  void GetBreakingTask();
  // Seconds left of the task in hand; negative once it has run out.
  int EndTime() const;
  // One more praise gain towards the next offer.
  void AddPraiseCount();
  // Pays the task in hand and ends it.
  void GetBreakingTaskReward();
  // The clock has run out: a task that reached its target is paid, any other is lost.
  void BreakingTaskTimeEnd();
  // Resets the task in hand so it can be drawn again, and starts the wait for the next offer.
  void BreakingTaskEnd();
  void RestBreakingTaskCount();
  int GetBreakingTaskCount() const { return engine::ClampToInt(breakingTaskMap.Get(Counter::BreakingTaskCount)); }
  // For the debug commands: turns an offer on.
  void GetGMTask() { isShowBreakingTask = true; }
  void OnSave();

  TaskManager::LiveTask CurrentTask() const { return breakingTaskData; }
  bool IsOffer() const { return isShowBreakingTask; }

 protected:
  void OnCreate() override;

 private:
  // Unix seconds.
  static int64_t Now();
  void Set(Counter counter, int64_t value);
  TaskManager::Tasks Tasks() const { return TaskManager::Instance().GetTaskList(TaskCategory::Breaking); }

  engine::OrderedMap<Counter, int64_t> breakingTaskMap;
  TaskManager::LiveTask breakingTaskData;
  bool isShowBreakingTask = false;
};
