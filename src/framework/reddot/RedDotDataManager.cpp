/*
 * Keeps the red dot counters of shop, passes, gifts, commissions, staff and talents in step with
 * the game state. Init ties each rule to the events that can change its answer and then refreshes
 * them all. A rule ignores the event's number, works its condition out from saved data, managers
 * and configuration, and writes 1 or 0 to its counter through Set. Since nothing is added up,
 * running a rule twice does no harm.
 */
#include "framework/reddot/RedDotDataManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/GrowthRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/services/Clock.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeUtil.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskType.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/GameTime.h"

namespace {

using Core::RedDotListener;
using Id = RedDotFuncId;

// The three passes, whose counters follow their configuration ids.
constexpr int kStorePass = 1, kWorkerPass = 2, kStreetPass = 3;
// What a pass measures (PassportConfig.conditionType).
constexpr int kLevelCondition = 1, kStaffScoreCondition = 2, kStreetCondition = 3;
// The side button kind (BtnConfig.function) of an ad gift.
constexpr int kAdGiftButton = 4;

// Open in this run's unlock manager, or else in the saved feature record.
bool IsOpenAnywhere(FunctionOpenId feature) {
  // Either record is enough; the saved one is asked only when the first says no.
  return FunctionMgr::Instance().IsOpen(static_cast<int>(feature)) || FuncManager::Instance().IsOpen(feature);
}

void Set(Id id, bool isRed) { game::red().SetRed(id, isRed ? 1 : 0); }

int LiveConditionValue(int conditionType) {
  switch (conditionType) {
    case kLevelCondition: return LevelManager::Instance().PlayerLevel();
    case kStaffScoreCondition: return LevelManager::Instance().GetLevelScore(ScoreType::Staff);
    case kStreetCondition: return MonopolyMapMgr::Instance().GetMonopolyMapDataMapCount();
    // An unknown condition gives 0, which leaves the saved value to decide in SetPassportRed.
    default: return 0;
  }
}

}  // namespace

void RedDotDataManager::Init() {
  using Self = RedDotDataManager;
  // Binds a method to this object and pairs it with its event ids, so this manager must outlive
  // its listeners.
  const auto rule = [this](void (Self::*method)(int), engine::List<int> eventIds) {
    return RedDotListener{{this, method}, std::move(eventIds)};
  };
  const int funcOpen = MsgType::FuncOpen, payBuy = MsgType::PayHelpBuyEvent, pass = MsgType::PassportChange;
  const int level = MsgType::PlayerLevelChange;
  // The events mirror what each rule reads: the worker pass hears score changes because its live
  // value can be a staff score, and the passes hear purchases because paying opens a second row of
  // rewards. A rule that comes to read something new needs the matching event here, or its counter
  // goes stale.
  events.AddListeners({
      rule(&Self::ShopFuncOpen, {funcOpen}),
      rule(&Self::RandomShopDailyRewardObtain, {MsgType::StoreDailyReward}),
      rule(&Self::ShopMouthCardDailyRewardObtain, {MsgType::MouthCardResObtainReward, payBuy}),
      rule(&Self::ShopMouthCardRightsDailyRewardObtain, {MsgType::MouthCardRightsObtainReward, payBuy}),
      rule(&Self::VipDailyRewardObtain, {MsgType::VipDailyRewardChange}),
      rule(&Self::VipLevelRewardObtain, {MsgType::VipLevelChange, MsgType::VipObtainReward}),
      rule(&Self::GiftNewDayRewardObtain, {MsgType::GiftNewDataChange}),
      rule(&Self::PassportStoreRewardObtain, {pass, payBuy, level}),
      rule(&Self::PassportWorkerRewardObtain, {pass, payBuy, MsgType::PlayerScoreChange, level}),
      rule(&Self::PassportStreetRewardObtain, {pass, payBuy, MsgType::MonopolyGridOwnershipChange}),
      rule(&Self::AdGiftRewardObtain, {MsgType::AdGiftObtainReward, MsgType::AdGiftObtainDailyReward, funcOpen, level}),
      rule(&Self::CommissionTaskRewardObtain, {MsgType::GetCommissionTaskReward}),
      rule(&Self::CommissionTaskFuncOpen, {funcOpen}),
      rule(&Self::StaffWorkNonePos, {MsgType::StaffEmploy, MsgType::UnlockStaffPos, MsgType::AddNewStaff}),
      rule(&Self::TalentCanUpgrade, {MsgType::TalentPropChange}),
  });
  // Comes after the listeners are added, so that the counters are right before any event is sent.
  events.RefreshAll();
}

bool RedDotDataManager::DailyCanBuy(const std::string& iapId) {
  // The daily purchase is looked up under its own key, the product id with a suffix.
  const int64_t bought = GameData::Instance().GetShopItemBuyTimeTs(iapId + "_daily");
  // Compares calendar dates, not 24 hours: something bought at 23:50 can be bought again at 00:10.
  return GameTime::GetDateTime(bought).Date() != GameTime::Now().Date();
}

void RedDotDataManager::ShopFuncOpen(int) { Set(Id::ShopFuncOpen, IsOpenAnywhere(FunctionOpenId::Shop)); }

// Also red while the shop is closed: the shop button needs both this and ShopFuncOpen.
void RedDotDataManager::RandomShopDailyRewardObtain(int) {
  const bool isTaken = GameData::Instance().shop().store.isObtainDailyReward;
  // Of the four combinations, only an open shop with its reward taken switches this off.
  Set(Id::RandomShopDailyRewardObtain, !(IsOpenAnywhere(FunctionOpenId::Shop) && isTaken));
}

void RedDotDataManager::ShopMouthCardDailyRewardObtain(int) {}

void RedDotDataManager::ShopMouthCardRightsDailyRewardObtain(int) {}

void RedDotDataManager::VipDailyRewardObtain(int) {
  Set(Id::VipDailyRewardObtain, !GameData::Instance().shop().vip.isObtainDailyReward);
}

void RedDotDataManager::VipLevelRewardObtain(int) {
  const ShopVipData& vip = GameData::Instance().shop().vip;
  // Lower levels count too: at VIP level 3, an untaken reward of level 1 keeps the dot on.
  const bool isDue = Korvel::ConfigMgr::GetAll<Korvel::VipConfig>().Any(
      [&](const auto& row) { return row->level <= vip.GetVipLevel() && !vip.IsObtain(row->id); });
  Set(Id::VipLevelRewardObtain, isDue);
}

// The newbie gift pays one day's reward a calendar day (UTC) from the day it was paid.
void RedDotDataManager::GiftNewDayRewardObtain(int) {
  const GiftNewbieData& gift = GameData::Instance().giftNewbie();
  const GiftNewbieInfo& info = gift.giftNewbieInfo;
  // The counter is cleared explicitly, so an earlier red does not linger.
  if (!info.isPayed()) return Set(Id::GiftNewDayRewardObtain, false);
  const int days = TimeUtil::GetCrossDayUnix(info.payTime, engine::Clock::UnixMilliseconds());
  // Reward days count from 1. On the day of payment no day has been crossed, so day 1 is looked
  // up; two days later it is day 3. Only the current day is asked about, so an earlier day left
  // untaken does not light the dot.
  Set(Id::GiftNewDayRewardObtain, !gift.IsObtain(days + 1));
}

void RedDotDataManager::PassportStoreRewardObtain(int) { SetPassportRed(kStorePass, Id::PassportStoreRewardObtain); }

void RedDotDataManager::PassportWorkerRewardObtain(int) { SetPassportRed(kWorkerPass, Id::PassportWorkerRewardObtain); }

void RedDotDataManager::PassportStreetRewardObtain(int) { SetPassportRed(kStreetPass, Id::PassportStreetRewardObtain); }

void RedDotDataManager::SetPassportRed(int passportId, RedDotFuncId id) {
  const engine::Ptr<PassportInfo> info = GameData::Instance().passportData().Get(passportId);
  // Without a saved record the counter keeps its last value.
  if (!info) return;
  const auto cfg = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(passportId);
  // The higher of the saved and the live value counts. With 12 saved and 9 live, a reward with
  // target 10 is still reached. A missing configuration row makes the live value 0, so the saved
  // one stands as long as it is not negative.
  const int reached = std::max(info->conditionValue, cfg ? LiveConditionValue(cfg->conditionType) : 0);
  const bool isPaid = info->isPayed();
  const bool isDue = Korvel::ConfigMgr::GetAll<Korvel::PassportRewardConfig>().Any([&](const auto& row) {
    if (row->passport != passportId || row->target > reached) return false;
    // Each reached row holds a normal reward and, for a paid pass, an advanced one. A row whose
    // normal reward is taken is no longer due on an unpaid pass, but becomes due again once the
    // pass is paid.
    return !info->IsObtain(row->id, EPassportRewardType::Normal) ||
           (isPaid && !info->IsObtain(row->id, EPassportRewardType::Advance));
  });
  Set(id, isDue);
}

void RedDotDataManager::AdGiftRewardObtain(int) {
  ADGiftData& gifts = *GameData::ADGiftData();
  const auto isDue = [&](const Korvel::ActivityConfig& row) {
    const ADGiftInfo& info = gifts._infos.Get(row.id);
    const auto button = Korvel::ConfigMgr::Get<Korvel::BtnConfig>(row.button);
    // The gift must be open, neither closed for good nor ended, and shown by a button of the ad
    // gift kind. The button is tested for null before its function is read.
    if (!info.isOpen || info.foreverClose || info.isEnd() || !button || button->function != kAdGiftButton) return false;
    // An untaken daily reward is enough by itself, so the tasks are not looked at. A row without a
    // daily reward goes on to them.
    if (!row.daily_reward.empty() && !info.dailyReward) return true;
    return Korvel::ConfigMgr::Instance().FindConfigArray<Korvel::ActivityTaskConfig>(row.id).Any([&](const auto& task) {
      // A task is due when its reward is not yet taken and its progress has reached the target:
      // with target 5, progress 5 is enough.
      return !info.IsObtained(task->id) && gifts.GetTaskData(row.id, static_cast<TaskType>(task->type)) >= task->target;
    });
  };
  Set(Id::AdGiftRewardObtain,
      Korvel::ConfigMgr::GetAll<Korvel::ActivityConfig>().Any([&](const auto& row) { return row && isDue(*row); }));
}

void RedDotDataManager::CommissionTaskRewardObtain(int) {
  Set(Id::CommissionTaskRewardObtain, CommissionMgr::Instance().IsGetReward());
}

void RedDotDataManager::CommissionTaskFuncOpen(int) {
  Set(Id::CommissionTaskFuncOpen, IsOpenAnywhere(FunctionOpenId::Commission));
}

void RedDotDataManager::StaffWorkNonePos(int) { Set(Id::StaffWorkNone, StaffManager::Instance().IsHaveNoneWork()); }

// A talent at its highest level needs no card (NeedCardNum is 0 there), so it is left out.
void RedDotDataManager::TalentCanUpgrade(int) {
  const PropsManager& props = PropsManager::Instance();
  const bool isDue = TalentMgr::Instance().TalentDatas().Values().Any([&](const auto& talent) {
    // Without the IsMax test, holding 0 cards would meet a need of 0 and the dot would stay on for
    // good.
    if (!talent->IsGet() || talent->IsMax()) return false;
    const auto row = talent->TalentConfig();
    // Holding exactly the needed number is enough; a talent without a configuration row is passed
    // over.
    return row && props.GetPropsCount(row->cardid) >= talent->NeedCardNum();
  });
  Set(Id::TalentCanUpgrade, isDue);
}
