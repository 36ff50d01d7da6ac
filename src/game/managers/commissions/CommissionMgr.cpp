/*
 * Runs commissions from offer to payment over two lists owned by the save: the current commissions
 * and a buffer in which new offers are prepared. A record goes from NotDispatched to Dispatched in
 * `GetTask`, to Completed in `CheckTaskState` and to RewardClaimed in `GetTaskReward`, which also
 * removes it. `OnAutoRefresh` keeps the end of the refresh period and replaces the offers when it
 * passes, leaving running and finished jobs alone. The ids of busy staff are cached in
 * `staffList_`, built on first use, and have to be rebuilt after a dispatch.
 */
#include "game/managers/commissions/CommissionMgr.h"

#include <algorithm>
#include <limits>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "engine/core/Math.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"

namespace {

// ContractsGlobalConfig rows.
constexpr int kAutoRefreshRow = 1, kFastCompleteRow = 2, kRefreshCostRow = 3, kInitListRow = 6;
// What each state adds to the display order.
constexpr int kCompletedWeight = 10'000'000, kOfferWeight = 1'000'000, kRunningWeight = 100'000;

GameData& Save() { return GameData::Instance(); }

int64_t NowSeconds() { return GameTime::GetCurrentTime() / 1000; }

// A missing row gives an empty list, which the settings below read as zero seconds or as no
// entries.
IntList GlobalInfo(int row) {
  const auto config = GameDataHelp::Instance().GetContractsGlobalConfigById(row);
  return config ? IntList(config->info) : IntList();
}

// Only the first number counts: 1500 gives 1.5.
float MillisecondsToSeconds(const IntList& info) { return info.empty() ? 0.0f : static_cast<float>(info[0]) / 1000; }

// Comma-separated without spaces, such as "3,7,12"; an empty list gives an empty string.
std::string Joined(const IntList& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

// One shared marking is enough, and an empty `jobs` matches nobody.
bool HasMarkingIn(const StaffData& staff, const IntList& jobs) {
  return staff.StaffConfig()->marking.Any([&](int marking) { return jobs.Contains(marking); });
}

}  // namespace

// --- Settings ---

CommissionGlobal::CommissionGlobal()
    : autoRefreshTime_(MillisecondsToSeconds(GlobalInfo(kAutoRefreshRow))),
      fastCompleteCost_(MillisecondsToSeconds(GlobalInfo(kFastCompleteRow))),
      refreshCost_(GlobalInfo(kRefreshCostRow)),
      initRefreshCommission_(GlobalInfo(kInitListRow)) {}

// --- One commission ---

CommissionMgr::Commission CommissionMgr::NewCommissionData(int cfgId) {
  auto commission = engine::MakeShared<CommissionData>();
  commission->cfgId = cfgId;
  return commission;
}

// Null when the id has no row. Most callers here dereference the result unchecked, relying on
// `Checked` having dropped such records and on new ones being made from existing rows.
engine::Ptr<const Korvel::ContractsConfig> CommissionMgr::Cfg(const CommissionData& commission) {
  return GameDataHelp::Instance().GetContractsConfigById(commission.cfgId);
}

// The subtraction is done in 64 bits and clamped, so that a far-off end time cannot wrap round
// into a wrong sign.
int CommissionMgr::EndTime(const CommissionData& commission) {
  return engine::ClampToInt(commission.endTime - NowSeconds());
}

int CommissionMgr::TaskTime(const CommissionData& commission) {
  float skills = 0;
  for (const auto& staff : StaffManager::Instance().GetAllStaffOfWork()) {
    skills += static_cast<float>(staff->GetStaffSkillVal(StaffSkill::SkillType::CommissionTimeReduction));
  }
  const auto rate = static_cast<float>(Save().rightsData().GetCommissionReduceTimeRate());
  const int seconds = engine::ToInt(static_cast<float>(Cfg(commission)->time) / (1 + skills / 10000) / 1000);
  return engine::ToInt(static_cast<float>(seconds) * (1 - rate / 10000));
}

// The state decides first, then quality, then the lower id. An offer of quality 3 with id 12 gets
// 1,000,000 + 30,000 - 12 = 1,029,988. The groups stay apart only while quality * 10000 is small
// against the gaps between the weights, and quality outranks id only while ids differ by less than
// 10000.
int CommissionMgr::Sort(const CommissionData& commission) {
  int weight = 0;
  switch (commission.taskState) {
    case CommissionState::Completed: weight = kCompletedWeight; break;
    case CommissionState::NotDispatched: weight = kOfferWeight; break;
    case CommissionState::Dispatched: weight = kRunningWeight; break;
    case CommissionState::RewardClaimed: break;
  }
  return weight + Cfg(commission)->quality * 10000 - commission.cfgId;
}

// `staffList` must be filled before the call, since the analytics event reports it. The end time
// is fixed here, so a later change in skills or privileges does not move a job already running.
// The cached busy list is not touched: until `SetStaffList` runs, `GetStaffList` can still offer
// the people just sent.
void CommissionMgr::GetTask(CommissionData& commission) {
  commission.taskState = CommissionState::Dispatched;
  TaskUtil::Send(TaskType::GetCommissionCount, {}, 1);
  commission.taskStartTime = NowSeconds();
  commission.endTime = commission.taskStartTime + TaskTime(commission);
  Analytics::game_commission_start(commission.cfgId, Joined(commission.staffList));
}

// `unlock` holds the level without a privilege, then with the advanced one, then with the supreme
// one. For 10, 8, 5 the supreme owner gets 5, the advanced owner 8 and others 10. A shorter list
// falls through to the next check, and an empty one gives the int's maximum, which keeps the row
// out of reach.
int CommissionMgr::UnlockLevel(const Korvel::ContractsConfig& row) {
  const PropsManager& items = PropsManager::Instance();
  const auto& unlock = row.unlock;
  if (unlock.empty()) return std::numeric_limits<int>::max();
  if (unlock.Count() >= 3 && items.GetPropsCount(PropsManager::ItemId::SupremePrivilege) > 0) return unlock[2];
  if (unlock.Count() >= 2 && items.GetPropsCount(PropsManager::ItemId::AdvancedPrivilege) > 0) return unlock[1];
  return unlock[0];
}

bool CommissionMgr::IsEligible(const Korvel::ContractsConfig& row) {
  return UnlockLevel(row) <= LevelManager::Instance().PlayerLevel();
}

int CommissionMgr::FirstUnlockLevel() {
  int first = std::numeric_limits<int>::max();
  for (const auto& row : GameDataHelp::Instance().GetAllContractsConfig()) {
    if (row) first = std::min(first, UnlockLevel(*row));
  }
  return first;
}

// --- The lists ---

CommissionMgr::Commissions& CommissionMgr::Checked(Commissions& saved, bool& isChecked) {
  // The flag is set as it is read, so the scan runs on the first access only; later accesses
  // return the save's list directly.
  if (std::exchange(isChecked, true)) return saved;
  // A commission whose row has left the tables can neither be shown nor paid.
  if (saved.RemoveIf([](const Commission& commission) { return !Cfg(*commission); }) > 0) GameData::SetDirty();
  return saved;
}

CommissionMgr::Commissions& CommissionMgr::CommissionDatas() {
  return Checked(Save().GetCommissionDataList(), isListChecked_);
}

CommissionMgr::Commissions& CommissionMgr::CommissionRefreshList() {
  return Checked(Save().GetCommissionRefreshList(), isRefreshListChecked_);
}

// The reference points into the cache, so it must not be kept across `AddFixedCommissionList`,
// which empties the cache.
const IntList& CommissionMgr::StaffList() {
  if (!staffList_) SetStaffList();
  return *staffList_;
}

int CommissionMgr::RefreshCount() const {
  return Save().GetCommissionFreeRefreshCount() + Save().GetCommissionRefreshCount();
}

// Period ends lie on a grid of whole periods, which the first call anchors at midnight UTC. Later
// calls move along that grid, so being away for long costs one refresh, not one for each period
// missed.
void CommissionMgr::OnAutoRefresh() {
  const int64_t now = NowSeconds();
  const engine::DateTime utc = GameTime::UtcNow();
  // A period shorter than a second would renew the offers every frame.
  const int period = std::max(1, engine::ToInt(CommissionGlobal::Instance().AutoRefreshTime()));
  const int64_t saved = Save().GetCommissionEndTime();
  // Set before the early return below, so that `EndTime` is right even when nothing is renewed.
  endTime_ = saved;
  if (saved == 0) {
    endTime_ = now - (utc.Hour() * 3600 + utc.Minute() * 60 + utc.Second()) + period;
    AddFixedCommissionList();
  } else if (saved - now > period) {
    // The period was laid out on a clock that has been set back since: its end comes back along the grid to within a
    // period of now, without a refresh, or the offers would stand until the clock had caught up.
    endTime_ = saved - (saved - now - 1) / period * period;
  } else if (now < saved) {
    return;
  } else {
    RefreshCommissionList();
    // The result is later than now: 250 s past the end with a period of 100 gives saved + 300, and
    // exactly at the end gives saved + 100.
    endTime_ = saved + (now - saved) / period * period + period;
  }
  Save().SetCommissionStartTime(endTime_);
}

// The buffer is filled first, then the old offers go and the new ones are appended. Dispatched and
// completed records stay, so the busy staff do not change and the cache needs no rebuild.
void CommissionMgr::RefreshCommissionList() {
  SetCommissionRefreshList();
  CommissionDatas().RemoveIf([](const Commission& commission) {
    return commission->taskState == CommissionState::NotDispatched ||
           commission->taskState == CommissionState::RewardClaimed;
  });
  AddCommissionDatas();
  OnSave();
}

// Filtering and sorting work on `shown_`, so the order in the save is untouched, but the records
// are shared with it.
const CommissionMgr::Commissions& CommissionMgr::GetCommissionList() {
  shown_ = CommissionDatas().Where(
      [](const Commission& commission) { return commission->taskState != CommissionState::RewardClaimed; });
  shown_.Sort([](const Commission& a, const Commission& b) { return Sort(*a) > Sort(*b); });
  return shown_;
}

// While markings are short, only staff with one of them qualify. With none short, anybody fit
// fills a free slot, and a full commission gets an empty list.
CommissionMgr::Staffs CommissionMgr::GetStaffList(const IntList& needJobs, const CommissionData& commission) {
  const Korvel::ContractsConfig& row = *Cfg(commission);
  // Once every marking is met, the slots still empty take anyone who suits the level and quality.
  const bool isMarkingMet = needJobs.empty() && commission.staffList.Count() < row.staffnum;
  const IntList& busy = StaffList();
  Staffs staffs = StaffManager::Instance().GetStaffList(StaffJobType::None).Where([&](const auto& staff) {
    if (busy.Contains(staff->Id()) || commission.staffList.Contains(staff->Id())) return false;
    if (staff->Level() < row.stafflevel || staff->Quality() < row.staffquality) return false;
    return isMarkingMet || (!needJobs.empty() && HasMarkingIn(*staff, needJobs));
  });
  staffs.Sort([&](const auto& a, const auto& b) {
    return SortCount(needJobs, *a, commission) > SortCount(needJobs, *b, commission);
  });
  return staffs;
}

// A matching marking adds 1,000,000, quality comes next, then level, then id. Level 30 and quality
// 3, both above the minimum, with a marking and id 7 give 30,000 + 300,000 + 1,000,000 + 7 =
// 1,330,007. The low factors for those under a minimum play no part in `GetStaffList`, which
// filters them out first.
int CommissionMgr::SortCount(const IntList& needJobs, const StaffData& staff, const CommissionData& commission) {
  const Korvel::ContractsConfig& row = *Cfg(commission);
  const int level = staff.Level();
  const int quality = staff.Quality();
  return (level < row.stafflevel ? level : level * 1000) + quality * (quality < row.staffquality ? 100 : 100'000) +
         (HasMarkingIn(staff, needJobs) ? 1'000'000 : 0) + staff.Id();
}

void CommissionMgr::SetStaffList() {
  // Only those actually sent are busy: a choice left in the detail panel binds nobody.
  IntList busy;
  for (const Commission& commission : CommissionDatas()) {
    if (commission->taskState != CommissionState::Dispatched && commission->taskState != CommissionState::Completed) {
      continue;
    }
    busy.Append(commission->staffList);
  }
  staffList_ = std::move(busy);
}

void CommissionMgr::OnSave() {
  // Both lists are the save's own objects: marking the save is what writes them.
  CommissionDatas();
  CommissionRefreshList();
  GameData::SetDirty();
}

void CommissionMgr::GetTaskReward(const Commission& commission) {
  if (commission->taskState != CommissionState::Completed) return;
  // Changed before anything is granted, so that a second call for the same record stops at the
  // check above.
  commission->taskState = CommissionState::RewardClaimed;
  // Called for its effect: it fills `staffList_`, which the loop dereferences.
  StaffList();
  for (const int staffId : commission->staffList) {
    staffList_->Remove(staffId);
  }
  commission->staffList.clear();
  const IntList reward = Cfg(*commission)->reward;
  PropsManager::Instance().ShowGetEverythingPanel(reward);
  CommissionDatas().Remove(commission);
  GameData::SetDirty();
  Analytics::game_commission_end(commission->cfgId, Joined(reward));
  // Sent last, when the list no longer holds the record and its staff are free.
  game::event().Send(MsgType::GetCommissionTaskReward);
}

void CommissionMgr::CheckTaskState() {
  const int64_t now = NowSeconds();
  for (const Commission& commission : CommissionDatas()) {
    if (commission->taskState != CommissionState::Dispatched) continue;
    // Staff sent out on a clock that has been set back since would be away for longer than the job takes: the job
    // starts again from now, as long as it was.
    if (commission->taskStartTime > now) {
      // The length is kept: a job from 1000 to 1600 seen at 400 now runs from 400 to 1000.
      commission->endTime = now + (commission->endTime - commission->taskStartTime);
      commission->taskStartTime = now;
      GameData::SetDirty();
    }
    if (EndTime(*commission) > 0) continue;
    commission->taskState = CommissionState::Completed;
    GameData::SetDirty();
    // The same message as for a collected reward, so a listener cannot take it to mean that
    // something was paid.
    game::event().Send(MsgType::GetCommissionTaskReward);
  }
}

bool CommissionMgr::IsGetReward() {
  return CommissionDatas().Any(
      [](const Commission& commission) { return commission->taskState == CommissionState::Completed; });
}

// Replaces the whole list, running jobs included, hence the reset of the busy cache. Ids without a
// row are skipped.
void CommissionMgr::AddFixedCommissionList() {
  Commissions& list = CommissionDatas();
  list.clear();
  for (const int id : CommissionGlobal::Instance().InitRefreshCommission()) {
    if (GameDataHelp::Instance().GetContractsConfigById(id)) list.push_back(NewCommissionData(id));
  }
  staffList_.reset();
  OnSave();
}

void CommissionMgr::SetCommissionRefreshList() {
  Commissions& refresh = CommissionRefreshList();
  refresh.clear();
  const auto& rows = GameDataHelp::Instance().GetAllContractsConfig();
  for (int i = rows.Count() - 1; i >= 0; --i) {
    if (IsEligible(*rows[i])) refresh.push_back(NewCommissionData(rows[i]->id));
  }
  OnSave();
}

// The records pass to the current list, and the buffer is left empty for the next refresh.
void CommissionMgr::AddCommissionDatas() {
  Commissions& refresh = CommissionRefreshList();
  CommissionDatas().Append(refresh);
  refresh.clear();
}
