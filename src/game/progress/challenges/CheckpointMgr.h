#pragma once

#include "data/save/SavedTypes.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/staff/StaffData.h"

namespace Korvel {
struct LevelConfig;
}
class FoodData;
class OrderForm;

// The stage challenge in hand: the checkpoint the player has reached, the dishes and jobs it asks for, the team picked
// for it, and the score that the judges compare with its target. Winning moves on to the next checkpoint.
class CheckpointMgr : public Korvel::Singleton<CheckpointMgr> {
 public:
  using JobType = StaffData::StaffJobType;
  using Row = engine::Ptr<const Korvel::LevelConfig>;

  // What the judges made of one visit. It is worked out once per order, and shown again unchanged.
  struct Verdict {
    engine::Shared<OrderForm> order;
    Row row;  // the checkpoint that was played
    int score = 0;
    bool won = false;
  };

  int CheckLevel() const { return _checkLevel; }
  // Below 2 it becomes 1. The id is saved, and the lists are built anew from its row; without a row they are empty.
  void SetCheckLevel(int level);
  // Null past the last checkpoint.
  Row CheckCfg() const { return _checkCfg; }

  int CurCount() const;
  // A dish's score with the picked chefs.
  int GetStaffFoodScore(FoodSubType subType, float dishScore) const;

  // --- The team ---
  // Every owned staff of a wanted job, highest score first.
  engine::List<engine::Shared<StaffData>> GetStaffList() const;
  // Clears the picks, then picks the best of each job up to the wanted counts.
  void InitStaffSelect(const engine::List<engine::Shared<StaffData>>& candidates);
  void AddStaffSelected(int recordId, JobType job);
  void RemoveStaffSelected(int recordId, JobType job);
  bool IsSelectedStaff(int recordId) const { return staffIds.Contains(recordId); }
  // The team is full, or the job has all it wants.
  bool IsMaxStaff(JobType job) const;
  // 1-based; 0 when not picked.
  int GetStaffIndex(int recordId) const;
  int GetStaffJobNum(JobType job) const;
  int GetMaxJobNum(JobType job) const { return _jobDic.Get(job); }
  engine::List<JobType> GetJobTypeList() const { return _jobDic.Keys(); }
  int GetStaffIdCount() const { return staffIds.Count(); }
  const engine::List<int>& StaffIds() const { return staffIds; }
  int MaxStaffNum() const { return _maxStaffNum; }

  // --- Dishes and rewards ---
  int GetRewardNum(int itemId) const { return rewardMap.Get(itemId); }
  const engine::List<int>& GetAllRewardIds() const { return _allRewardIds; }
  engine::List<int> GetCurCheckFoodIds() const;
  // Appends the owned dishes of the checkpoint.
  void GetFoodDatas(engine::List<engine::Shared<FoodData>>& list) const;
  // What the judges are served: every dish of the checkpoint at its first level, owned or not.
  engine::List<engine::Shared<FoodData>> GetCheckFoodDatas();

  // --- Judging ---
  // The first call for an order judges it: a win pays the rewards, reports the stage and moves on. Later calls for the
  // same order give that verdict again and change nothing.
  const Verdict& Judge(const engine::Shared<OrderForm>& order);
  const Verdict& LastVerdict() const { return verdict; }

 protected:
  void OnCreate() override;

 private:
  int _maxStaffNum = 0;
  int _checkLevel = 1;
  Row _checkCfg;
  engine::OrderedMap<JobType, int> _jobDic;
  engine::OrderedMap<JobType, engine::List<int>> _chefDic;
  engine::List<int> staffIds;
  engine::OrderedMap<int, int> rewardMap;
  engine::List<int> _allRewardIds;
  Verdict verdict;
  engine::OrderedMap<int, engine::Shared<FoodData>> checkFoodMap;
};
