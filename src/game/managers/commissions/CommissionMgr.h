#pragma once

#include "data/save/SavedTypes.h"
#include "data/save/records/CommissionData.h"
#include "framework/core/singletons/Singleton.h"

class StaffData;
namespace Korvel {
struct ContractsConfig;
}

// The commission settings of ContractsGlobalConfig, read once.
class CommissionGlobal : public Korvel::Singleton<CommissionGlobal> {
 public:
  CommissionGlobal();

  // Seconds. The refresh period, which is also how long after midnight UTC the first one ends.
  float AutoRefreshTime() const { return autoRefreshTime_; }
  // The seconds of a running commission that one diamond buys.
  float FastCompleteCost() const { return fastCompleteCost_; }
  // Pairs of item id and amount: the price of the first, second, ... paid refresh of the day.
  const IntList& RefreshCost() const { return refreshCost_; }
  // The commissions of the very first list.
  const IntList& InitRefreshCommission() const { return initRefreshCommission_; }

 private:
  float autoRefreshTime_ = 0;
  float fastCompleteCost_ = 0;
  IntList refreshCost_;
  IntList initRefreshCommission_;
};

// Commissions send staff away on timed jobs. The manager keeps the offers, the running and finished jobs, the staff
// bound to them and the periodic renewal of the offers; its lists are the save's own.
class CommissionMgr : public Korvel::Singleton<CommissionMgr> {
 public:
  using Commission = engine::Shared<CommissionData>;
  using Commissions = engine::List<Commission>;
  using Staffs = engine::List<engine::Shared<StaffData>>;

  // --- One commission ---
  static Commission NewCommissionData(int cfgId);
  static engine::Ptr<const Korvel::ContractsConfig> Cfg(const CommissionData& commission);
  // Seconds left until it completes; negative once passed.
  static int EndTime(const CommissionData& commission);
  // Its duration in whole seconds, after the working staff's skills and the privileges.
  static int TaskTime(const CommissionData& commission);
  // Larger shows first.
  static int Sort(const CommissionData& commission);
  // Sends the chosen staff; the caller then saves, rebuilds the busy list and tells the screens.
  static void GetTask(CommissionData& commission);
  // The player level that offers the row, with the privileges owned.
  static int UnlockLevel(const Korvel::ContractsConfig& row);
  static bool IsEligible(const Korvel::ContractsConfig& row);
  // The lowest player level that offers any row, with the privileges owned; the int's maximum when none ever does.
  static int FirstUnlockLevel();

  // --- The lists ---
  Commissions& CommissionDatas();
  Commissions& CommissionRefreshList();
  // The staff bound to running or finished commissions.
  const IntList& StaffList();
  // Unix seconds at which the refresh period ends; 0 until the first OnAutoRefresh.
  int64_t EndTime() const { return endTime_; }
  // Free and paid refreshes used today.
  int RefreshCount() const;

  // Renews the offers once the period has ended.
  void OnAutoRefresh();
  void RefreshCommissionList();
  // All but the collected, best first. The list is reused by the next call.
  const Commissions& GetCommissionList();
  // Who may still be chosen for the commission, best first. `needJobs` are the markings still short.
  Staffs GetStaffList(const IntList& needJobs, const CommissionData& commission);
  static int SortCount(const IntList& needJobs, const StaffData& staff, const CommissionData& commission);
  void SetStaffList();
  void OnSave();
  // Collects a completed commission: frees its staff, grants and shows the reward, and drops it from the list.
  void GetTaskReward(const Commission& commission);
  // Completes the running commissions whose time is up.
  void CheckTaskState();
  // Whether a completed commission waits to be collected: the commission button's badge.
  bool IsGetReward();
  void AddFixedCommissionList();
  void SetCommissionRefreshList();
  void AddCommissionDatas();

 private:
  // Drops the records whose row is gone, once a run.
  static Commissions& Checked(Commissions& saved, bool& isChecked);

  bool isListChecked_ = false;
  bool isRefreshListChecked_ = false;
  std::optional<IntList> staffList_;
  int64_t endTime_ = 0;
  Commissions shown_;
};
