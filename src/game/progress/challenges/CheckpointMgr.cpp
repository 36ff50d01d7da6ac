/*
 * Holds the checkpoint the player is on, the team picked for it and the verdict on the last order.
 * SetCheckLevel turns the checkpoint's row into job limits and rewards, the selection methods keep
 * staffIds and _chefDic in step, and CurCount adds up dishes and team. Judge compares that sum
 * with the target and on a win pays, moves to the next checkpoint through SetCheckLevel and saves.
 */
#include "game/progress/challenges/CheckpointMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"

void CheckpointMgr::OnCreate() { SetCheckLevel(GameData::Instance().GetCurCheckpointLevel()); }

void CheckpointMgr::SetCheckLevel(int level) {
  _checkLevel = level < 2 ? 1 : level;
  GameData::Instance().SetCurCheckpointLevel(_checkLevel);
  // Past the last checkpoint there is no row: the lists stay empty, and nothing offers a challenge.
  _checkCfg = GameDataHelp::Instance().GetCheckLevelCfgById(_checkLevel);
  _maxStaffNum = 0;
  _jobDic = {};
  rewardMap = {};
  _allRewardIds.clear();
  if (!_checkCfg) return;

  const auto& jobs = _checkCfg->chef_num;
  // Pairs of job and number: {1, 2, 4, 1} gives a team of 3, with 2 for job 1 and 1 for job 4. A
  // lone last number is skipped.
  for (int i = 0; i + 1 < jobs.Count(); i += 2) {
    _maxStaffNum += jobs[i + 1];
    _jobDic[static_cast<JobType>(jobs[i])] = jobs[i + 1];
  }
  const auto& rewards = _checkCfg->reward;
  for (int i = 0; i + 1 < rewards.Count(); i += 2) {
    rewardMap[rewards[i]] = rewards[i + 1];
    _allRewardIds.push_back(rewards[i]);
  }
}

int CheckpointMgr::CurCount() const {
  int total = 0;
  for (const int dishId : GetCurCheckFoodIds()) {
    if (const auto dish = FoodManager::Instance().GetFoodData(dishId))
      total += GetStaffFoodScore(dish->SubType(), static_cast<float>(dish->Score()));
  }
  const StaffManager& roster = StaffManager::Instance();
  for (const int recordId : staffIds) {
    if (recordId <= 0) continue;
    if (const auto staff = roster.GetStaffData(recordId)) total += staff->Score();
  }
  return total;
}

// Each chef adds a share to the dish: shares of 0.25 and 0.5 turn a score of 101 into 1.75 * 101 =
// 176.75, cut to 176. The cut is made per dish, before CurCount adds.
int CheckpointMgr::GetStaffFoodScore(FoodSubType subType, float dishScore) const {
  const engine::List<int> chefs = _chefDic.Get(JobType::Chef);
  if (chefs.empty()) return static_cast<int>(dishScore);
  float bonus = 0;
  for (const int recordId : chefs) {
    if (const auto chef = StaffManager::Instance().GetStaffData(recordId))
      bonus += StaffManager::GetFoodScore(subType, 1, chef->StaffId(), chef->Level(), 0);
  }
  return static_cast<int>((bonus + 1) * dishScore);
}

engine::List<engine::Shared<StaffData>> CheckpointMgr::GetStaffList() const {
  engine::List<engine::Shared<StaffData>> candidates;
  for (const JobType job : _jobDic.Keys()) candidates.Append(StaffManager::Instance().GetStaffList(job));
  candidates.Sort([](const auto& a, const auto& b) { return a->Score() > b->Score(); });
  return candidates;
}

// Takes candidates in the order given, so a list from GetStaffList puts the best scores in. With
// one place for each of two jobs, scores of 90 and 80 in the first and 50 in the second give 90
// and 50.
void CheckpointMgr::InitStaffSelect(const engine::List<engine::Shared<StaffData>>& candidates) {
  staffIds.clear();
  _chefDic = {};
  for (const auto& staff : candidates) {
    if (staffIds.Count() >= _maxStaffNum) break;
    const JobType job = staff->JobType();
    if (!IsSelectedStaff(staff->Id()) && GetStaffJobNum(job) < GetMaxJobNum(job)) AddStaffSelected(staff->Id(), job);
  }
}

// Checks for a repeat but not for room, which the caller must test first. _chefDic holds the picks
// of any job, not chefs alone.
void CheckpointMgr::AddStaffSelected(int recordId, JobType job) {
  if (IsSelectedStaff(recordId)) return;
  staffIds.push_back(recordId);
  _chefDic[job].push_back(recordId);
}

// The job must be the one given on adding; otherwise the id stays in _chefDic and still fills a
// place there.
void CheckpointMgr::RemoveStaffSelected(int recordId, JobType job) {
  if (staffIds.empty()) return;
  staffIds.Remove(recordId);
  if (auto* picked = _chefDic.Find(job)) picked->Remove(recordId);
}

bool CheckpointMgr::IsMaxStaff(JobType job) const {
  if (staffIds.Count() >= _maxStaffNum) return true;
  const auto* picked = _chefDic.Find(job);
  return picked && picked->Count() >= GetMaxJobNum(job);
}

int CheckpointMgr::GetStaffIndex(int recordId) const { return staffIds.IndexOf(recordId) + 1; }

int CheckpointMgr::GetStaffJobNum(JobType job) const {
  const auto* picked = _chefDic.Find(job);
  return picked ? picked->Count() : 0;
}

engine::List<int> CheckpointMgr::GetCurCheckFoodIds() const {
  return _checkCfg ? _checkCfg->food : engine::List<int>{};
}

void CheckpointMgr::GetFoodDatas(engine::List<engine::Shared<FoodData>>& list) const {
  for (const int dishId : GetCurCheckFoodIds()) {
    if (const auto dish = FoodManager::Instance().GetFoodData(dishId)) list.push_back(dish);
  }
}

engine::List<engine::Shared<FoodData>> CheckpointMgr::GetCheckFoodDatas() {
  engine::List<engine::Shared<FoodData>> dishes;
  for (const int dishId : GetCurCheckFoodIds()) {
    if (!GameDataHelp::Instance().GetFoodConfigById(dishId)) continue;
    // The lookup makes an empty entry, filled on first use and shared after that, so the row is
    // checked before it.
    auto& dish = checkFoodMap[dishId];
    if (!dish) dish = engine::MakeShared<FoodData>(dishId);
    dishes.push_back(dish);
  }
  return dishes;
}

const CheckpointMgr::Verdict& CheckpointMgr::Judge(const engine::Shared<OrderForm>& order) {
  // A second showing of the result, after a jump away from it, must not pay the next checkpoint unplayed.
  if (verdict.order && verdict.order == order) return verdict;

  // Row and score are stored now, since SetCheckLevel below replaces _checkCfg. A score equal to
  // the target wins.
  verdict = {.order = order, .row = _checkCfg, .score = CurCount()};
  if (!_checkCfg) return verdict;
  verdict.won = verdict.score >= _checkCfg->target;
  if (!verdict.won) return verdict;

  PropsManager& props = PropsManager::Instance();
  for (int i = 0; i + 1 < _checkCfg->reward.Count(); i += 2)
    props.AddProps(_checkCfg->reward[i], _checkCfg->reward[i + 1]);
  TaskUtil::Send(TaskType::CleanStage);
  // Paying must come first: this call swaps in the next row, and its rewards would be paid
  // instead.
  SetCheckLevel(_checkLevel + 1);
  // The rewards and the next checkpoint reach the disk together, so that a kill now neither loses nor repeats them.
  GameData::Instance().SaveAll(/*isUpload=*/false);
  return verdict;
}
