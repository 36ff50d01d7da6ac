/*
 * Decides which timed activities may open now and puts up their buttons. Init gathers the rows
 * whose time window covers the present into needOpenActivities and then tries them; level changes
 * and feature openings try what is still waiting. Only CheckAddToNeedOpenActivities adds rows, so
 * a window that begins during play is noticed when that runs again.
 */
#include "ui/gifts/offers/AdGiftFuncManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/services/Clock.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/DateTimeEx.h"
#include "framework/util/TimeUtil.h"
#include "game/progress/features/FeatureNews.h"
#include "ui/gifts/ConditionUtil.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/IFuncButton.h"

namespace {

// An activity's `time_type`.
enum TimeType { kFixedDates = 1, kFromInstall, kAfterAnother };

constexpr int kFuncOpenPriority = 5;

// A date and time text of the tables as Unix milliseconds, to compare with the clock's; nothing when it cannot be
// read.
std::optional<int64_t> TextMilliseconds(const std::string& text) {
  const auto time = engine::DateTime::TryParse(text);
  if (!time) return std::nullopt;
  return DateTimeEx::MomentMilliseconds(*time);
}

bool HasActivityButton(EFuncButtonType type) {
  return type == EFuncButtonType::AdGift || type == EFuncButtonType::NewGift || type == EFuncButtonType::FortuneCat;
}

}  // namespace

void AdGiftFuncManager::OnAwake() {
  // Clearing first keeps a repeated OnAwake from leaving two handlers for the same message.
  game::event().RemoveAll(this);
  game::event().Add(this, MsgType::PlayerLevelChange, {this, &AdGiftFuncManager::OnPlayerLevelChange}, 0);
  game::event().Add(this, MsgType::FuncOpen, {this, &AdGiftFuncManager::OnFuncOpen}, kFuncOpenPriority);
}

void AdGiftFuncManager::OnDispose() {
  game::event().RemoveAll(this);
  needOpenActivities.clear();
}

void AdGiftFuncManager::OnPlayerLevelChange() { CheckOpenActivities(); }

// Ignored while FeatureNews reports an echo. The id only selects the overload, which drops it, so
// the whole waiting list is tried whichever feature opened.
void AdGiftFuncManager::OnFuncOpen(int funcId) {
  if (!FeatureNews::IsEcho()) CheckOpenActivities(funcId);
}

void AdGiftFuncManager::Init() {
  // Activities end at midnight, which may have passed while the game was away: their buttons go first, so that a
  // looping one comes back below with its next cycle.
  FuncBtnLoadData::Refresh();
  // Must come before the opening pass, which looks at nothing but this list.
  CheckAddToNeedOpenActivities();
  CheckOpenActivities();
}

void AdGiftFuncManager::CheckAddToNeedOpenActivities() {
  needOpenActivities.clear();
  for (const Row& row : Korvel::ConfigMgr::GetAll<Korvel::ActivityConfig>()) {
    if (IsReachOpenTime(*row)) needOpenActivities.push_back(row);
  }
}

bool AdGiftFuncManager::IsReachOpenTime(const Korvel::ActivityConfig& row) {
  const int64_t now = engine::Clock::UnixMilliseconds();
  int64_t start = 0;
  switch (row.time_type) {
    case kFixedDates: {
      const auto from = TextMilliseconds(row.start_time);
      const auto to = TextMilliseconds(row.over_time);
      // Both texts must be readable, and both bounds are exclusive: at the exact start or end
      // moment the row is outside.
      return from && to && now > *from && now < *to;
    }
    case kFromInstall: {
      const int64_t installed = GameData::Instance().GetInstallTime();
      // Days count from the date of installing, not the hour: with startday 2, an install at 15:00
      // on the 1st gives the start of the 3rd.
      const engine::DateTime installDay = engine::DateTime::FromUnixMilliseconds(installed).ToLocalTime().Date();
      // Widened before multiplying, since 25 days are 2,160,000,000 ms, already past a 32-bit int.
      start = DateTimeEx::TotalMilliseconds(installDay) + int64_t{row.startday} * TimeUtil::MillisecondOfDay;
      break;
    }
    case kAfterAnother:
      start = GameData::ADGiftData()->GetFirstEndTime(row.frontid);
      // Without a positive first end time for the activity in frontid there is nothing to count
      // from, so the row stays out.
      if (start <= 0) return false;
      break;
    default: return false;
  }
  if (now < start) return false;
  // A looping row has no upper bound here; the others close limitday days after their start.
  if (row.loop == 1) return true;
  return now < start + int64_t{row.limitday} * TimeUtil::MillisecondOfDay;
}

void AdGiftFuncManager::CheckOpenActivities() {
  // Opening an activity sends events that may bring us back here; walk a copy.
  const engine::List<Row> waiting = needOpenActivities;
  for (const Row& row : waiting) {
    if (CheckOpenActivity(row)) needOpenActivities.Remove(row);
  }
}

bool AdGiftFuncManager::CheckOpenActivity(const Row& row) {
  if (!row) return true;
  // The condition needs two values, so a shorter row leaves the list without opening anything.
  if (row->open.Count() < 2) return true;
  if (!ConditionUtil::IsReach(row->open[0], row->open[1])) return false;
  const ADGiftInfo& info = GameData::ADGiftData()->Open(row->id);
  // The row stays in the list but gets no button.
  if (info.foreverClose) return false;

  const int64_t end = info.GetEndTime(row->offstarttime != 0);
  const auto button = FuncBtnManager::Instance().CreateButton<IFuncButton>(row->button, end, /*refresh=*/true);
  // Only these three kinds of button are told which activity they stand for.
  if (button && button->cfg && HasActivityButton(static_cast<EFuncButtonType>(button->cfg->function))) {
    button->SetData(row->id);
  }
  return true;
}
