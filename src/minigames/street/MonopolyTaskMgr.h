#pragma once

#include "data/save/SavedTypes.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"
#include "minigames/street/StreetTypes.h"

namespace Korvel {
struct StreetPVPConfig;
struct StreetTaskConfig;
struct TaskRewardConfig;
}  // namespace Korvel
struct MonopolyTaskData;
struct RewardItemData;
struct StreetContestResult;
struct StreetEnemyData;

// The street's long-running tasks: the main task and the activity task, which is a contest against a computer
// opponent. Each collects one item; reaching a reward level's target pays it (and maybe a street buff) and moves up.
// A task runs in a window of whole days; when it ends the task starts over at level 1 with its stack emptied, and the
// contest is decided. Times are Unix seconds of the game clock.
class MonopolyTaskMgr : public Korvel::Singleton<MonopolyTaskMgr> {
 public:
  using TaskPtr = engine::Shared<MonopolyTaskData>;
  using TaskTable = engine::OrderedMap<MonopolyTaskType, engine::OrderedMap<int, TaskPtr>>;

  // Creates the tasks whose maps are open, refreshes them and saves.
  void InitTaskData();
  TaskTable& TaskMap();
  bool IsMonopolyTaskOpen(int taskId);
  void SaveTaskData();
  // The held record of a task.
  TaskPtr Find(const MonopolyTaskData& task);
  TaskPtr GetMainTaskData();
  TaskPtr GetPvpTaskData();
  void GetMonopolyTaskDatas(engine::List<TaskPtr>& list, MonopolyTaskType type);
  void GetAllMonopolyTaskDatas(engine::List<TaskPtr>& list);
  // Claims every reached level of every task, shows what they paid.
  void CheckTaskComplete();
  void GetTaskReward(engine::List<RewardItemData>& list);
  // The daily reset of the praise draws.
  void RestGetRewardCount();
  // One praise draw from the open activity task; an empty record when none is left today.
  RewardItemData GetPraiseReward();
  // Points of the contest for either side: the player's (kind 1) or the opponent's (kind 2).
  void AddContestPoints(int amount, bool forOpponent);
  // Shows, in its turn among the windows of the screen, the oldest kept result of the task's races; one at a time.
  void QueueContestResult(MonopolyTaskData& task);
  // The result shows: while it is still kept it is let go and a win is paid, in one frame. The records of what was
  // paid, to show; none for a result already told.
  engine::List<RewardItemData> PayContestResult(MonopolyTaskData& task, const StreetContestResult& result);
  // The result was closed: the next kept one, if any, takes its turn.
  void OnContestResultClosed(MonopolyTaskData& task);

  // --- One task ---
  static engine::Ptr<const Korvel::StreetTaskConfig> TaskCfg(const MonopolyTaskData& task);
  static engine::Ptr<const Korvel::TaskRewardConfig> TaskRewardCfg(const MonopolyTaskData& task);
  static MonopolyTaskType Type(const MonopolyTaskData& task);
  static int DurationTime(const MonopolyTaskData& task);
  static bool IsOpen(const MonopolyTaskData& task);
  static int RewardId(const MonopolyTaskData& task);
  static int RewardNum(const MonopolyTaskData& task);
  static void Init(MonopolyTaskData& task);
  static void InitTime(MonopolyTaskData& task);
  static void OnDayOpen(MonopolyTaskData& task);
  static void OnWeekOpen(MonopolyTaskData& task);
  static void RestTask(MonopolyTaskData& task);
  // The race ends on its counts as they are: the result is kept for its panel, and the next race starts at once, a
  // win's against the next rival.
  static void DecideContest(MonopolyTaskData& task);
  static void RestTaskData(MonopolyTaskData& task);
  static void AddEnemyDataVal(MonopolyTaskData& task);
  static void AddPvpRewardNum(MonopolyTaskData& task, int points);
  static int EnemyId(MonopolyTaskData& task);
  static void SetEnemyId(MonopolyTaskData& task, int value);
  static void InitEnemyNum(MonopolyTaskData& task);
  static void SetTaskLevel(MonopolyTaskData& task, int value);
  // The opponent, activity tasks only (else null).
  static engine::Shared<StreetEnemyData> Enemy(MonopolyTaskData& task);
  static engine::Ptr<const Korvel::StreetPVPConfig> PvpConfig(const StreetEnemyData& enemy);
  // Adds `count` scoring intervals of random points; the caller stores the record.
  static void AddEnemyReward(StreetEnemyData& enemy, int count);

 protected:
  void OnCreate() override;

 private:
  // A task's item came in where no icon of the task shows (off the board, in a battle): the levels it reaches are
  // claimed at once, or a window that ends before the next flight on the board would lose them.
  void OnItemChange(int itemId, int amount);

  bool _loaded = false;
  TaskTable _taskMap;
  bool _isBuff = false;
  bool _contestQueued = false;  // a kept result is on its way to the screen, or shows
};
