#pragma once

#include "data/save/SavedTypes.h"

class CompAttribute;
namespace Korvel {
struct PrivilegeConfig;
}

enum class ESpecialRightType : int {
  Commission = 1,
  DailyIapReward,
  CommissionFreeRefreshCount,
  CommissionReduceTimeRate,
  CommissionProbability,
  AdSkip,
  DailyPowerAddBuyCout,
  StoreProperty,
  StreetBattle,
  MarketCompound,
  MonopolyAutoPlay,
};

// The term of one privilege, by the device's clock.
struct SpecialRightsInfo {
  static void Describe(engine::Type<SpecialRightsInfo>& type);

  bool isEnd() const;
  int64_t GetEndTime() const { return payTime + int64_t{duration} * 1000; }
  // A term that has ended starts afresh.
  void AddDuration(int seconds);

  int id = 0;
  int duration = 0;     // seconds; below 1 is for good
  int64_t payTime = 0;  // when the term began, in Unix milliseconds
};

// The privileges that the player owns. Those that have ended stay, and count only for `GetRights` and `IsHaveRights`.
class SpecialRightsData {
 public:
  static void Describe(engine::Type<SpecialRightsData>& type);

  // Grants the privilege, or extends its term.
  void AddRights(int privilegeConfigId);
  void AddRights(const IntList& privilegeConfigIds);
  void RemoveRights(int privilegeConfigId);

  engine::Ptr<const SpecialRightsInfo> GetRights(int privilegeConfigId) const {
    return specialRights.Find(privilegeConfigId);
  }
  bool IsHaveRights(int privilegeConfigId) const { return specialRights.Contains(privilegeConfigId); }
  // Whether a privilege of the type that this item grants is active.
  bool IsHaveRightsByItemId(int itemId) const;
  bool IsHaveRightsByType(ESpecialRightType type) const { return !Active(type).empty(); }
  // The sum of the first values of the active privileges of that type.
  int GetValueByType(ESpecialRightType type) const;

  int GetCommissionCount() const { return GetValueByType(ESpecialRightType::Commission); }
  int GetCommissionFreeRefreshCount() const { return GetValueByType(ESpecialRightType::CommissionFreeRefreshCount); }
  int GetCommissionReduceTimeRate() const { return GetValueByType(ESpecialRightType::CommissionReduceTimeRate); }
  int GetDailyPowerAddBuyCout() const { return GetValueByType(ESpecialRightType::DailyPowerAddBuyCout); }
  bool GetIsMarketCompound() const { return GetValueByType(ESpecialRightType::MarketCompound) > 0; }
  bool GetMonopolyAutoPlay() const { return GetValueByType(ESpecialRightType::MonopolyAutoPlay) > 0; }
  // For each key, a refresh count and a weight.
  engine::OrderedMap<int, IntList> GetCommissionProbability() const;
  bool GetADSkip(int id) const { return AllValues(ESpecialRightType::AdSkip).Contains(id); }
  // What the privileges add to the restaurant's attributes.
  CompAttribute GetStoreProperty() const;
  IntList GetStreetBattleRate() const;

 private:
  engine::List<engine::Ptr<const Korvel::PrivilegeConfig>> Active(ESpecialRightType type) const;
  IntList AllValues(ESpecialRightType type) const;

  engine::OrderedMap<int, SpecialRightsInfo> specialRights;
};

// How often one commission privilege was bought in its period.
struct CommissionInfo {
  static void Describe(engine::Type<CommissionInfo>& type);
  void AddBuyCount();
  void ResetData() { *this = {.id = id}; }

  int id = 0;
  int buyCount = 0;
  int64_t payTime = 0;  // Unix milliseconds of the game clock
};

// The purchases of the commission screen's offers, by shop row.
class CommissionPrivilegeData {
 public:
  static void Describe(engine::Type<CommissionPrivilegeData>& type);

  engine::Ptr<CommissionInfo> Get(int shopConfigId) { return datas.Find(shopConfigId); }
  CommissionInfo& GetOrAdd(int shopConfigId);
  void Buy(int shopConfigId);
  int GetBuyCount(int shopConfigId) { return GetOrAdd(shopConfigId).buyCount; }
  // Whether the privilege that the row sells is active.
  bool IsHaveRights(int shopConfigId) const;
  void ResetDailyInfo();

 private:
  engine::OrderedMap<int, CommissionInfo> datas;
};
