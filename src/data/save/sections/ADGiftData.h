#pragma once

#include "data/save/GameDataEntity.h"

enum class TaskType : int;
using TaskCounters = engine::OrderedMap<TaskType, int>;

namespace Korvel {
struct ActivityConfig;
}

// One timed activity. Times are Unix milliseconds; the "Cur" ones keep the time of day that the activity began at.
struct ADGiftInfo {
  static void Describe(engine::Type<ADGiftInfo>& type);

  // Opening works out the running cycle. An activity that is closed for good ignores this.
  void SetOpen(bool open);
  void SetForeverClose();
  bool isEnd() const;
  int64_t GetStartTime(bool offStartTime) const { return offStartTime ? startCurTime : startTime; }
  int64_t GetEndTime(bool offStartTime) const { return offStartTime ? endCurTime : endTime; }

  void AddDailyData(TaskType taskType, int value) { Datas[taskType] += value; }
  int GetDailyData(TaskType taskType) const { return Datas.Get(taskType); }
  // Starts its own counters from today's shared ones.
  void AddAllDailyData();
  void ObtainReward(int activityTaskId) { rewards[activityTaskId] = true; }
  bool IsObtained(int activityTaskId) const { return rewards.Get(activityTaskId); }
  void ObtainDailyReward() { dailyReward = true; }
  void OnDailyResetData();

  int activityId = 0;
  bool dailyReward = false;
  engine::OrderedMap<int, bool> rewards;
  TaskCounters Datas;
  bool isOpen = false;
  int activityCount = -1;  // the cycle of the last opening
  int64_t startTime = 0;
  int64_t startCurTime = 0;
  int64_t firstEndTime = 0;
  int64_t endTime = 0;  // -1 is never
  int64_t endCurTime = 0;
  bool foreverClose = false;

 private:
  // Sets the times, and returns the number of the running cycle.
  int Schedule(const Korvel::ActivityConfig& row);
};

// The timed activities, and today's task counters that they share.
class ADGiftData : public Section<ADGiftData> {
 public:
  static void Describe(engine::Type<ADGiftData>& type);

  // Made when it is missing.
  ADGiftInfo& GetInfo(int activityId);
  ADGiftInfo& Open(int activityId) { return SetOpen(activityId, true); }
  ADGiftInfo& Close(int activityId) { return SetOpen(activityId, false); }
  // Also closes the other activities of its group for good.
  ADGiftInfo& ForeverClose(int activityId);
  void CloseShareId(int activityId);
  bool IsOpen(int activityId) const { return _infos.Get(activityId).isOpen; }

  void ObtainDailyReward(int activityId);
  bool IsObtainedDailyReward(int activityId) const { return _infos.Get(activityId).dailyReward; }
  void ObtainReward(int activityId, int activityTaskId);
  bool IsObtained(int activityId, int activityTaskId) const {
    return _infos.Get(activityId).IsObtained(activityTaskId);
  }

  int64_t GetStartTime(int activityId, bool offStartTime) const {
    return _infos.Get(activityId).GetStartTime(offStartTime);
  }
  int64_t GetEndTime(int activityId, bool offStartTime) const {
    return _infos.Get(activityId).GetEndTime(offStartTime);
  }
  int64_t GetFirstEndTime(int activityId) const { return _infos.Get(activityId).firstEndTime; }

  void AddDailyData(TaskType taskType, int value);
  int GetDailyData(TaskType taskType) const { return dailyData.Get(taskType); }
  // The shared counter for an activity that resets daily, else its own.
  int GetTaskData(int activityId, TaskType taskType);
  void OnDailyResetData() override;

  engine::OrderedMap<int, ADGiftInfo> _infos;
  TaskCounters dailyData;

 private:
  ADGiftInfo& SetOpen(int activityId, bool open);
};
