/*
 * Keeps the state of each ad gift activity: whether it is open, when it ends, what was claimed and
 * how far its tasks are. Opening goes through ADGiftData::SetOpen to the activity's record, which
 * works out its cycle and end from the configuration row. Task counters exist twice: dailyData is
 * shared and emptied each day, while activities with daily_reset 0 count in their own Datas across
 * days. GetTaskData picks between the two.
 */
#include "data/save/sections/ADGiftData.h"

#include <utility>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/DateTimeEx.h"
#include "framework/util/TimeUtil.h"

namespace {

// An activity's `time_type`.
enum TimeType { kFixedEnd = 1, kFromInstall, kAfterAnother };

engine::Ptr<const Korvel::ActivityConfig> RowOf(int activityId) {
  return Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(activityId);
}

// False without a row, whatever the value asked for, so such an activity matches neither kind of
// reset.
bool HasDailyReset(int activityId, int value) {
  const auto row = RowOf(activityId);
  return row && row->daily_reset == value;
}

engine::DateTime LocalTime(int64_t unixMilliseconds) {
  return engine::DateTime::FromUnixMilliseconds(unixMilliseconds).ToLocalTime();
}

}  // namespace

void ADGiftInfo::Describe(engine::Type<ADGiftInfo>& type) {
  type.Field("activityId", &ADGiftInfo::activityId)
      .Field("dailyReward", &ADGiftInfo::dailyReward)
      .Field("rewards", &ADGiftInfo::rewards)
      .Field("Datas", &ADGiftInfo::Datas)
      .Field("isOpen", &ADGiftInfo::isOpen)
      .Field("activityCount", &ADGiftInfo::activityCount)
      .Field("startTime", &ADGiftInfo::startTime)
      .Field("startCurTime", &ADGiftInfo::startCurTime)
      .Field("firstEndTime", &ADGiftInfo::firstEndTime)
      .Field("endTime", &ADGiftInfo::endTime)
      .Field("endCurTime", &ADGiftInfo::endCurTime)
      .Field("foreverClose", &ADGiftInfo::foreverClose);
}

void ADGiftInfo::SetOpen(bool open) {
  // A permanent close wins over any later opening.
  if (foreverClose) return;
  isOpen = open;
  if (!open) return;

  const Korvel::ActivityConfig& row = *RowOf(activityId);
  const int cycle = Schedule(row);
  // Set once, at the first opening; later cycles move endTime but not this. An endless activity
  // stores -1 here, which also counts as set.
  if (firstEndTime == 0) firstEndTime = endTime;
  const bool newCycle = std::exchange(activityCount, cycle) != cycle;
  // A new cycle replaces the activity's own counters with today's shared ones, so progress made
  // earlier today counts.
  if (row.daily_reset == 0 && newCycle) AddAllDailyData();
  // A restart within a cycle keeps the item count; a new cycle counts afresh.
  ActivityPropData::EnableRecordByCfg(activityId, /*restart=*/newCycle);
}

// Sets the end times and returns the number of the running cycle, counted from 0. An unknown
// time_type leaves the times alone.
int ADGiftInfo::Schedule(const Korvel::ActivityConfig& row) {
  switch (row.time_type) {
    case kFixedEnd:
      endTime = endCurTime = DateTimeEx::MomentMilliseconds(engine::DateTime::Parse(row.over_time));
      return 0;
    case kFromInstall:
      if (startTime <= 0) {
        const int64_t installed = GameData::Instance().GetInstallTime();
        const int64_t delay = int64_t{row.startday} * TimeUtil::MillisecondOfDay;
        // startTime is midnight of the install day plus the delay, startCurTime the exact install
        // moment plus the same delay. Both are kept once set, so later openings count from the
        // same start.
        startTime = DateTimeEx::TotalMilliseconds(LocalTime(installed).Date()) + delay;
        startCurTime = installed + delay;
      }
      break;
    case kAfterAnother:
      // While the result is not above 0, the next opening asks again.
      if (startTime <= 0) startTime = startCurTime = GameData::ADGiftData()->GetEndTime(row.frontid, false);
      break;
    default: return 0;
  }

  if (row.limitday <= 0) {
    // No day limit means no end; isEnd takes -1 as still running.
    endTime = endCurTime = -1;
    return 0;
  }
  const engine::DateTime today = engine::Clock::Today();
  const int days = TimeUtil::GetCrossDay(LocalTime(startTime), today);
  const int cycle = days / row.limitday;
  // With limitday 7 and 10 days gone, cycle is 1 and the end is 7 * 2 - 10 = 4 days from today's
  // midnight.
  endTime = DateTimeEx::TotalMilliseconds(today.AddDays(row.limitday * (cycle + 1) - days));
  // Carries over the time of day of the start: after an install at 15:00 this lies 15 hours past
  // endTime.
  endCurTime = endTime + (startCurTime - startTime);
  return cycle;
}

void ADGiftInfo::SetForeverClose() {
  foreverClose = true;
  ActivityPropData::DisableRecordByCfg(activityId);
}

bool ADGiftInfo::isEnd() const { return endTime > 0 && endTime < engine::Clock::UnixMilliseconds(); }

void ADGiftInfo::AddAllDailyData() { Datas = GameData::ADGiftData()->dailyData; }

// Claimed task rewards open again each day only where daily_reset is 1, the kind that reads the
// shared daily counters.
void ADGiftInfo::OnDailyResetData() {
  dailyReward = false;
  if (HasDailyReset(activityId, 1)) rewards.clear();
}

void ADGiftData::Describe(engine::Type<ADGiftData>& type) {
  type.Base<GameDataEntity>().Field("_infos", &ADGiftData::_infos).Field("dailyData", &ADGiftData::dailyData);
}

// Asking for an unknown activity creates its record, which then needs its id filled in.
ADGiftInfo& ADGiftData::GetInfo(int activityId) {
  ADGiftInfo& info = _infos[activityId];
  info.activityId = activityId;
  return info;
}

ADGiftInfo& ADGiftData::SetOpen(int activityId, bool open) {
  ADGiftInfo& info = GetInfo(activityId);
  info.SetOpen(open);
  SetDirty();
  game::event().Send(MsgType::AdGiftObtainReward);
  return info;
}

ADGiftInfo& ADGiftData::ForeverClose(int activityId) {
  ADGiftInfo& info = GetInfo(activityId);
  // Closed directly as well, because CloseShareId closes nothing when the activity has no row.
  info.SetForeverClose();
  CloseShareId(activityId);
  SetDirty();
  return info;
}

// Closes the recorded activities whose rows have the same sub as this one.
void ADGiftData::CloseShareId(int activityId) {
  const auto closed = RowOf(activityId);
  for (auto& [id, info] : _infos) {
    const auto row = RowOf(id);
    if (!closed || !row || row->sub != closed->sub) continue;
    info.SetForeverClose();
    SetDirty();
  }
}

// If an activity starts a cycle with a shared count of 3 and 2 more come in, both counters show 5.
// After the daily reset the shared one is empty and the activity's own still shows 5.
void ADGiftData::AddDailyData(TaskType taskType, int value) {
  dailyData[taskType] += value;
  for (auto& [id, info] : _infos) {
    if (HasDailyReset(id, 0)) info.AddDailyData(taskType, value);
  }
  SetDirty();
  // A counter that grew may have reached a task's target.
  game::event().Send(MsgType::AdGiftObtainReward);
}

void ADGiftData::ObtainDailyReward(int activityId) {
  Store(GetInfo(activityId).dailyReward, true);
  game::event().Send(MsgType::AdGiftObtainDailyReward);
}

void ADGiftData::ObtainReward(int activityId, int activityTaskId) {
  Store(GetInfo(activityId).rewards[activityTaskId], true);
  game::event().Send(MsgType::AdGiftObtainReward);
}

int ADGiftData::GetTaskData(int activityId, TaskType taskType) {
  return HasDailyReset(activityId, 1) ? GetDailyData(taskType) : GetInfo(activityId).GetDailyData(taskType);
}

// The activities' own Datas are left alone here, as they run on until a new cycle.
void ADGiftData::OnDailyResetData() {
  for (auto& [id, info] : _infos) info.OnDailyResetData();
  Store(dailyData, {});
  game::event().Send(MsgType::AdGiftObtainDailyReward);
}
