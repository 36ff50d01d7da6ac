/*
 * Limits the badge settings of every button to known values. The ids come from RedDotFuncId, so
 * renaming a counter there breaks the build here instead of leaving a stale number in the list.
 */
#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"
#include "framework/reddot/RedDotFuncId.h"

namespace content {

// A button's badge can only sum counters that some rule sets: any other id would leave it dark for ever.
void CheckRedDots(Checker& check) {
  using Id = RedDotFuncId;
  const auto buttons = check.Table<Korvel::BtnConfig>();
  // The list is kept by hand: a counter that gains a rule must be added here before a button may
  // use it. Its order has no meaning.
  buttons["redDotFuncIds"].OneOf({
      static_cast<int>(Id::RandomShopDailyRewardObtain),
      static_cast<int>(Id::ShopMouthCardDailyRewardObtain),
      static_cast<int>(Id::VipDailyRewardObtain),
      static_cast<int>(Id::VipLevelRewardObtain),
      static_cast<int>(Id::ShopFuncOpen),
      static_cast<int>(Id::ShopMouthCardRightDailyRewardObtain),
      static_cast<int>(Id::NoneReadOrGetMail),
      static_cast<int>(Id::GiftNewDayRewardObtain),
      static_cast<int>(Id::PassportStoreRewardObtain),
      static_cast<int>(Id::PassportWorkerRewardObtain),
      static_cast<int>(Id::PassportStreetRewardObtain),
      static_cast<int>(Id::AdGiftRewardObtain),
      static_cast<int>(Id::CommissionTaskRewardObtain),
      static_cast<int>(Id::CommissionTaskFuncOpen),
      static_cast<int>(Id::StaffWorkNone),
      static_cast<int>(Id::TalentCanUpgrade),
  });
  buttons["redDotAnyShow"].OneOf({0, 1});
}

}  // namespace content
