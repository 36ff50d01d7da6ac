#pragma once

#include "data/save/SavedTypes.h"
#include "engine/core/Ptr.h"

namespace Korvel {
struct BranchStoreConfig;
struct MapConfig;
}  // namespace Korvel
class StaffData;

// A branch store, its staff and what they have earned. Times are Unix seconds. The rules it carries live with the
// street's branch stores (minigames/street/branch/BranchStoreData.cpp); the fields up to `_getRewardRatio` are what
// the save keeps, the rest is rebuilt at every start.
struct BranchStoreData {
  static void Describe(engine::Type<BranchStoreData>& type);

  BranchStoreData() = default;
  // A store that has no saved state: an empty slot for each entry of `work_unlock`.
  explicit BranchStoreData(int cfgId);

  // At start-up: the posted staff (the roster is up by then), the slots' jobs, the cap, the bonus.
  void Init();
  engine::Ptr<const Korvel::BranchStoreConfig> Cfg() const;
  engine::Ptr<const Korvel::MapConfig> MapCfg() const;
  int CfgId() const { return _cfgId; }
  // Stores have one level.
  int Level() const { return 1; }
  // Open once the street map that the row names is complete.
  bool IsUnlock() const;
  bool IsMaxReward() const { return _rewardCount >= _maxRewardCount; }
  float IncomeInterval() const;
  int HangUpMaxTime() const;
  int RewardCount() const { return _rewardCount; }
  int MaxRewardCount() const { return _maxRewardCount; }
  const IntList& WorkStaffIds() const { return _workStaffIds; }
  // The job that each slot asks for; 0 is any job.
  const IntList& WorkStaffJobs() const { return _workStaffJobs; }
  // Whether slot `index` can take staff at the store's level.
  bool IsSlotOpen(int index) const;
  // Cash waiting to be collected.
  int PendingCash() const;

  // Puts `staffId` (0 empties) into slot `index`; an index past the end appends. Reports the store's filled slots.
  void SetWork(int staffId, int index);
  // Empties the first slot that holds `staffId`.
  void OnDisStaff(int staffId);
  // The same-character bonus: the character with most staff here, and the bonus its count earns.
  void SetProfitRatio();
  // What one income step pays: the staff's scores with the bonus, plus the row's base.
  int StaffBaseScore() const;
  // Cash a minute.
  int RewardScore() const;
  // One income tick: credits the whole intervals since the last one, up to the cap.
  void UpdateReward();
  void AddReward(int rewardNum);
  // After a collection: nothing pending, and the clock runs on (or starts anew when it stood at the cap).
  void RestReward();
  // The roster records of the filled slots, in slot order.
  void GetWorkStaffDataList(engine::List<engine::Shared<StaffData>>& list) const;

  int _cfgId = 0;
  IntList _workStaffIds;  // 0 is an empty slot
  int64_t _startWorkTime = 0;
  int64_t _getRewardTime = 0;
  int _allWorkTime = 0;
  IntList _totalRewards;  // pairs of item id and amount
  int _rewardCount = 0;
  int _maxRewardCount = 0;
  float ProfitRatio = 0;  // percent
  float HomologyStaffCount = 0;
  int CookStyleId = 0;
  int _level = 0;
  float _getRewardRatio = 0;

 private:
  void InitWorkStaffIds();
  void InitRewardCount();

  mutable engine::Ptr<const Korvel::BranchStoreConfig> _cfg;
  IntList _workStaffJobs;
  IntMap _workStaffCountMap;
};
