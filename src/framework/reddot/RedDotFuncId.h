/*
 * Gives names to the counter numbers that badges list and rules set, and passes those names to the
 * engine. A number without a name can be cast to the type, as IRedDotEntity does with -1 to start
 * out without a counter.
 */
#pragma once

#include "engine/core/TextCodec.h"

// What a badge can stand for. Any other number works as well; those below 1 are never counted.
enum class RedDotFuncId {
  // The border of the real counters: a badge skips ids at or below it when it sums.
  none = 0,
  RandomShopDailyRewardObtain = 100,
  ShopMouthCardDailyRewardObtain = 101,
  VipDailyRewardObtain = 102,
  VipLevelRewardObtain = 103,
  ShopFuncOpen = 104,
  ShopMouthCardRightDailyRewardObtain = 105,
  NoneReadOrGetMail = 106,
  GiftNewDayRewardObtain = 120,
  PassportStoreRewardObtain = 121,
  PassportWorkerRewardObtain = 122,
  PassportStreetRewardObtain = 123,
  AdGiftRewardObtain = 124,
  CommissionTaskRewardObtain = 130,
  CommissionTaskFuncOpen = 131,
  StaffWorkNone = 140,
  TalentCanUpgrade = 141,
};
ENGINE_ENUM_NAMES(RedDotFuncId, none, RandomShopDailyRewardObtain, ShopMouthCardDailyRewardObtain, VipDailyRewardObtain,
                  VipLevelRewardObtain, ShopFuncOpen, ShopMouthCardRightDailyRewardObtain, NoneReadOrGetMail,
                  GiftNewDayRewardObtain, PassportStoreRewardObtain, PassportWorkerRewardObtain,
                  PassportStreetRewardObtain, AdGiftRewardObtain, CommissionTaskRewardObtain, CommissionTaskFuncOpen,
                  StaffWorkNone, TalentCanUpgrade)
