#pragma once

#include "data/save/SavedTypes.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"

namespace Korvel {
struct BranchStoreConfig;
struct StaffFettersConfig;
}  // namespace Korvel
struct BranchStoreData;

// The stores that the street knows by number.
namespace BranchStoreId {
inline constexpr int Branch1 = 1;
inline constexpr int Branch2 = 2;
}  // namespace BranchStoreId

// The street's branch stores: each opens with a finished street map, takes staff into its slots and earns cash on a
// fixed interval from their scores, up to the street's hang-up limit, until the player collects it all at once.
class BranchStoreMgr : public Korvel::Singleton<BranchStoreMgr> {
 public:
  using StorePtr = engine::Shared<BranchStoreData>;
  using StoreTable = engine::OrderedMap<int, StorePtr>;

  // Once at game start, after the roster: the saved stores (new ones for new rows), then a tick every 180 frames.
  void Init();
  StorePtr GetBranchStoreData(int id) const { return _branchMap ? _branchMap->Get(id) : nullptr; }
  // In the order they were added.
  const engine::List<StorePtr>& GetBranchStoreDataList() const { return _branchDataList; }
  // The open stores; the list is overwritten by the next call.
  const engine::List<StorePtr>& GetBranchStoreDataUnlockList();
  // Whether an open store has reached its cap.
  bool IsMaxReward() const;
  // Pending earnings of all stores by item; the map is overwritten by the next call.
  const IntMap& GetRewardMap();
  // Pending cash of all stores.
  int PendingCash();
  // Cash a minute of all stores.
  int GetGoldNum() const;
  // Pays out everything pending, times `rate` (an ad's multiplier), and shows it.
  void GetBranchStoreReward(float rate);
  void RestReward();
  // Takes the staff member out of whichever slot holds them.
  void OnDisStaff(int staffId);
  void OnSave();
  // A street map was completed.
  void OnBranchUpLevel() { ++_level; }
  int Level() const { return _level; }
  // The staff panel for that store, open or not; nothing for an id without a store.
  void OnOpenBranchIdPanel(int branchId);
  int GetBranchScore();
  // The posted staff's branch skill of `skillType` (a BranchStoreSkillType), over all stores or store `branchId`.
  int GetBranchStoreAttrVal(int skillType, int branchId) const;
  const engine::OrderedMap<int, engine::Ptr<const Korvel::BranchStoreConfig>>& BranchCfgMap();

  // The income tick of all stores; every 180 frames, and for tests.
  void UpdateReward();
  void OnUpdate() { UpdateReward(); }

 private:
  void AddStore(const StorePtr& store);

  SavedMap<int, StorePtr> _branchMap;
  engine::List<StorePtr> _branchDataList;
  engine::List<StorePtr> _branchDataUnlockList;
  engine::OrderedMap<int, engine::Ptr<const Korvel::BranchStoreConfig>> _branchCfgMap;
  int _level = 0;
  IntMap _rewardMap;
  bool _ticking = false;
};

// The same-character bonuses of the branch stores, by `character_id`.
class BranchStaffFettersCenter {
 public:
  // Logs an error and gives null for a character without a row.
  static engine::Ptr<const Korvel::StaffFettersConfig> GetStaffFettersConfig(int characterId);
};
