// The rules of one branch store: who works there, what the same-character bonus gives, and how the income steps are
// credited from timestamps, so that time away counts and the tick rate changes only how soon earnings show.
#include "data/save/records/BranchStoreData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Math.h"
#include "framework/util/TimeTool.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "online/GameTime.h"

namespace {

constexpr int kCash = PropsManager::ItemId::Cash;
constexpr int kSecondsPerMinute = 60;

// An id of 0 or below marks an empty slot and gives null without asking the roster.
StaffManager::StaffPtr Posted(int staffId) {
  return staffId > 0 ? StaffManager::Instance().GetStaffData(staffId) : nullptr;
}

int64_t Now() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

}  // namespace

BranchStoreData::BranchStoreData(int cfgId) : _cfgId(cfgId) {
  // One slot for each entry of work_unlock, all empty at first. Without a config row there are no
  // slots.
  if (const auto cfg = Cfg()) _workStaffIds.assign(cfg->work_unlock.size(), 0);
}

engine::Ptr<const Korvel::BranchStoreConfig> BranchStoreData::Cfg() const {
  // Looked up on first use and kept. A lookup that finds nothing is tried again at the next call.
  if (!_cfg) _cfg = GameDataHelp::Instance().GetBranchStoreConfigById(_cfgId);
  return _cfg;
}

engine::Ptr<const Korvel::MapConfig> BranchStoreData::MapCfg() const {
  const auto cfg = Cfg();
  return cfg ? GameDataHelp::Instance().GetMapConfigById(cfg->sub_id) : nullptr;
}

bool BranchStoreData::IsUnlock() const {
  const auto cfg = Cfg();
  // A store whose config row or map record is missing counts as closed.
  if (!cfg) return false;
  const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(cfg->unlock);
  return map && map->IsComplete();
}

float BranchStoreData::IncomeInterval() const { return MonopolyGlobal::Instance().IncomeInterval(); }

int BranchStoreData::HangUpMaxTime() const { return MonopolyManager::Instance().HangUpMaxTime(); }

bool BranchStoreData::IsSlotOpen(int index) const {
  const auto cfg = Cfg();
  // Each entry is the level its slot asks for: with entries 1, 3 and 5, a store of level 3 has
  // slots 0 and 1 open.
  return cfg && cfg->work_unlock.HasIndex(index) && Level() >= cfg->work_unlock[index];
}

int BranchStoreData::PendingCash() const {
  // The rewards are a flat list of item id and amount in turn; the bound leaves out a last id that
  // has no amount.
  for (size_t i = 0; i + 1 < _totalRewards.size(); i += 2) {
    if (_totalRewards[i] == kCash) return _totalRewards[i + 1];
  }
  return 0;
}

// --- Start-up ---

void BranchStoreData::Init() {
  // The slots are put in order before SetProfitRatio below counts who stands in them.
  InitWorkStaffIds();
  const auto cfg = Cfg();
  _workStaffJobs = cfg ? cfg->grid_job : IntList{};
  InitRewardCount();
  SetProfitRatio();
}

void BranchStoreData::InitWorkStaffIds() {
  const bool open = IsUnlock();
  for (int& staffId : _workStaffIds) {
    if (staffId <= 0) continue;
    const auto staff = Posted(staffId);
    // A member who has left the roster leaves the slot too.
    if (!staff) {
      staffId = 0;
      continue;
    }
    // In a closed store the member is told that the work is over, and then the slot is emptied.
    staff->SetBranchWork(open);
    if (!open) staffId = 0;
  }
}

void BranchStoreData::InitRewardCount() {
  const float interval = IncomeInterval();
  // The cap counts income steps, not cash: a time of 7200 with an interval of 60 allows 120. With
  // no valid interval the cap is 0 and AddReward credits nothing.
  _maxRewardCount = interval > 0 ? engine::ToInt(HangUpMaxTime() / interval) : 0;
  // With no cash waiting, an old count would only use up room under the cap.
  if (PendingCash() == 0) _rewardCount = 0;
}

// --- Staff ---

void BranchStoreData::SetWork(int staffId, int index) {
  if (index < 0) return;
  if (_workStaffIds.HasIndex(index)) {
    _workStaffIds[index] = staffId;
  } else {
    _workStaffIds.push_back(staffId);
  }
  // The bonus depends on who is posted, so every change of a slot works it out again.
  SetProfitRatio();
  const int filled = _workStaffIds.Where([](int id) { return id > 0; }).Count();
  TaskUtil::Send(TaskType::MonopolyBranchIdStaffWorkCount, std::to_string(_cfgId), filled);
}

void BranchStoreData::OnDisStaff(int staffId) {
  const int index = _workStaffIds.IndexOf(staffId);
  // Writing 0 through SetWork keeps the other members in their slots and renews both the bonus and
  // the task's count.
  if (index >= 0) SetWork(0, index);
}

void BranchStoreData::SetProfitRatio() {
  // Cleared first, so that the early returns below leave no bonus from an earlier crew.
  ProfitRatio = 0;
  HomologyStaffCount = 0;
  CookStyleId = 0;
  _workStaffCountMap.clear();
  int best = 0;
  int leader = 0;
  for (const int staffId : _workStaffIds) {
    const auto staff = Posted(staffId);
    const auto row = staff ? staff->StaffConfig() : nullptr;
    if (!row) continue;
    // With characters 3, 5, 5, 3 in the slots, 5 is the first to reach two and leads, though 3
    // draws level later.
    const int count = ++_workStaffCountMap[row->character];
    // Among equal counts the character that got there first leads.
    if (count > best) {
      best = count;
      leader = row->character;
    }
  }
  if (best == 0) return;
  HomologyStaffCount = static_cast<float>(best);
  CookStyleId = leader;
  const auto fetters = BranchStaffFettersCenter::GetStaffFettersConfig(leader);
  if (!fetters) return;
  const IntList& pairs = fetters->branch_income;
  // Pairs of head count and bonus, matched exactly: a count with no pair of its own gives no
  // bonus. A pair of 3 and 2500 makes the ratio 25 for three members, which StaffBaseScore applies
  // as 25 percent.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == best) {
      ProfitRatio = static_cast<float>(pairs[i + 1]) / 100.0f;
      return;
    }
  }
}

void BranchStoreData::GetWorkStaffDataList(engine::List<engine::Shared<StaffData>>& list) const {
  list.clear();
  for (const int staffId : _workStaffIds) {
    // Empty slots are left out, so a place in this list is not a slot index.
    if (const auto staff = Posted(staffId)) list.push_back(staff);
  }
}

// --- Income ---

int BranchStoreData::StaffBaseScore() const {
  const auto cfg = Cfg();
  // A closed store earns nothing, not even its base profit.
  if (!cfg || !IsUnlock()) return 0;
  int sum = 0;
  for (const int staffId : _workStaffIds) {
    if (const auto staff = Posted(staffId)) sum += staff->OutboardScore();
  }
  // The bonus raises only the staff's sum: 200 at a ratio of 25 becomes 250, and the base profit
  // is added after that.
  const float raised = static_cast<float>(sum) * (1.0f + ProfitRatio / 100.0f);
  return engine::ClampToInt(static_cast<int64_t>(engine::ToInt(raised)) + cfg->base_profit);
}

int BranchStoreData::RewardScore() const {
  const float interval = IncomeInterval();
  if (interval <= 0) return 0;
  // Income per minute, for a score paid once an interval: 50 every 30 seconds makes 100.
  return engine::ToInt(static_cast<double>(StaffBaseScore()) * kSecondsPerMinute / interval);
}

void BranchStoreData::UpdateReward() {
  if (IsMaxReward()) return;
  const int64_t now = Now();
  // Zero means that no run has begun. The first tick only sets the clock, and earnings count from
  // there.
  if (_startWorkTime == 0) {
    _startWorkTime = _getRewardTime = now;
    _allWorkTime = 0;
    return;
  }
  // A clock set back since the last credit leaves it ahead of now. The interval starts again from now, or the store
  // would earn nothing until the clock had caught up; what was credited stays.
  if (_getRewardTime > now) _startWorkTime = _getRewardTime = now;
  const float interval = IncomeInterval();
  if (interval <= 0 || static_cast<float>(now - _getRewardTime) < interval) return;
  const int steps = engine::ToInt(static_cast<float>(now - _getRewardTime) / interval);
  // The rest of an unfinished interval carries over.
  const int credited = engine::ToInt(interval * static_cast<float>(steps));
  // Moves on by the credited time, not to now: with an interval of 10 and 37 seconds gone, three
  // steps use 30 and 7 stay for the next tick.
  _getRewardTime += credited;
  _allWorkTime = engine::ClampToInt(int64_t{_allWorkTime} + credited);
  AddReward(steps);
}

void BranchStoreData::AddReward(int rewardNum) {
  const int base = StaffBaseScore();
  // Steps without income do not count toward the cap, but UpdateReward has already moved the clock
  // past them, so they are not paid later.
  if (base == 0) return;
  // Only the room left under the cap is filled: with a cap of 120 and 118 steps counted, five new
  // ones credit two.
  const int credited = std::min(rewardNum, _maxRewardCount - _rewardCount);
  if (credited <= 0) return;
  _rewardCount += credited;
  // Multiplied in 64 bits and then clamped, so that a long absence cannot overflow the amount.
  const int earned = engine::ClampToInt(static_cast<int64_t>(credited) * base);
  for (size_t i = 0; i + 1 < _totalRewards.size(); i += 2) {
    if (_totalRewards[i] != kCash) continue;
    _totalRewards[i + 1] = engine::ClampToInt(static_cast<int64_t>(_totalRewards[i + 1]) + earned);
    return;
  }
  // Reached only when the list holds no cash yet, which keeps cash to the single pair that
  // PendingCash reads.
  _totalRewards.push_back(kCash);
  _totalRewards.push_back(earned);
}

void BranchStoreData::RestReward() {
  // With no step credited the timestamps stay, so the interval under way is not lost.
  if (_rewardCount <= 0) return;
  // A store that stood at its cap starts a new run at the next tick; any other keeps its unfinished interval.
  _startWorkTime = IsMaxReward() ? 0 : _getRewardTime;
  _allWorkTime = 0;
  _rewardCount = 0;
  // The amounts go with the list, so whoever pays them out must read them before this call.
  _totalRewards.clear();
}
