#pragma once

#include <string>

#include "framework/core/singletons/SingletonBase.h"
#include "framework/reddot/RedDotManager.h"

// The rules behind the counters 100 to 141: each reads the game and sets its counter to 0 or 1, at the game's start,
// at each day change, and whenever one of the events that can change its answer is sent. The mail counter is the
// mailbox's own.
class RedDotDataManager : public SingletonBase<RedDotDataManager> {
 public:
  // Binds the rules to their events and runs each of them.
  void Init();
  // Runs every rule once for each of its events.
  void RefreshAll() const { events.RefreshAll(); }

  // Whether the daily purchase stored under the pack's id falls on a day before today.
  static bool DailyCanBuy(const std::string& iapId);

  // The rules, by the counter each of them sets. They ignore the event that woke them.
  void ShopFuncOpen(int evtId);
  void RandomShopDailyRewardObtain(int evtId);
  // The month cards keep their own tab markers; these two counters stay at 0.
  void ShopMouthCardDailyRewardObtain(int evtId);
  void ShopMouthCardRightsDailyRewardObtain(int evtId);
  void VipDailyRewardObtain(int evtId);
  void VipLevelRewardObtain(int evtId);
  void GiftNewDayRewardObtain(int evtId);
  void PassportStoreRewardObtain(int evtId);
  void PassportWorkerRewardObtain(int evtId);
  void PassportStreetRewardObtain(int evtId);
  // Today's gift or a reached task of an open ad gift waits to be claimed.
  void AdGiftRewardObtain(int evtId);
  void CommissionTaskRewardObtain(int evtId);
  void CommissionTaskFuncOpen(int evtId);
  void StaffWorkNonePos(int evtId);
  void TalentCanUpgrade(int evtId);

 protected:
  void OnDispose() override { events.Reset(); }

 private:
  // Sets `id` from the reward rows of pass `passportId`; leaves it alone while the save has no record of that pass.
  static void SetPassportRed(int passportId, RedDotFuncId id);

  Core::RedDotEvent events;
};
