/*
 * Counts purchases in the shop tabs and runs the VIP track. The random store and the food shop
 * share the counting of ShopGoods, but the store starts over with each ResetDailyInfo, while the
 * food shop first checks whether its own period has passed. VIP points enter through AddVipExp,
 * which turns them into levels. The reset and reward methods change the record before they send
 * their event, so listeners find the new state.
 */
#include "data/save/records/ShopRecords.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameDataEntity.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeUtil.h"
#include "online/GameTime.h"
#include "online/analytics/Analytics.h"

namespace {

constexpr int kFoodShop = 3;  // a shop row's type

// The food shop counts its periods in the game's days, which turn at the game's midnight with its day change.
int GameDayOfYear() { return GameTime::Now().DayOfYear(); }

// The row count serves as the highest level, which holds while the row ids run from 1 without
// gaps.
int TopVipLevel() { return Korvel::ConfigMgr::Instance().GetConfigSize<Korvel::VipConfig>(); }

// With 10 rows, levels 9 and 10 both give row 10, so the lookup stays within the table.
engine::Ptr<const Korvel::VipConfig> RowAfter(int vipLevel) {
  return Korvel::ConfigMgr::Get<Korvel::VipConfig>(std::min(vipLevel + 1, TopVipLevel()));
}

}  // namespace

void ShopGoods::BuyGoods(int shopConfigId, int buyCount) {
  goodsInfo[shopConfigId] += buyCount;
  MarkProgressChanged();
}

void ShopGoods::ResetGoodsInfo(const Rows& rows) {
  goodsInfo.clear();
  for (const auto row : rows) goodsInfo[row->id] = 0;
  MarkProgressChanged();
}

void ShopStoreData::Describe(engine::Type<ShopStoreData>& type) {
  type.Field("day", &ShopStoreData::day)
      .Field("isObtainDailyReward", &ShopStoreData::isObtainDailyReward)
      .Field("goodsInfo", &ShopStoreData::goodsInfo)
      .Field("refreshCount", &ShopStoreData::refreshCount);
}

void ShopStoreData::BuyGoods(int shopConfigId, int buyCount) {
  ShopGoods::BuyGoods(shopConfigId, buyCount);
  Analytics::game_randomshop_buy(shopConfigId);
}

void ShopStoreData::ResetGoodsInfo(const Rows& rows) {
  // Raised ahead of the base call, so that its MarkProgressChanged comes after both changes.
  ++refreshCount;
  ShopGoods::ResetGoodsInfo(rows);
}

void ShopStoreData::SetObtainDailyReward() {
  StoreProgress(isObtainDailyReward, true);
  game::event().Send(MsgType::StoreDailyReward);
}

// Assigning a fresh record also empties goodsInfo and puts refreshCount back to -1.
void ShopStoreData::ResetDailyInfo() {
  *this = {};
  StoreProgress(day, TimeUtil::GetTotalDay());
  game::event().Send(MsgType::StoreDailyReward);
}

void ShopFoodData::Describe(engine::Type<ShopFoodData>& type) {
  type.Field("day", &ShopFoodData::day).Field("goodsInfo", &ShopFoodData::goodsInfo);
}

int ShopFoodData::GetDay() {
  // The first call fixes the start of the period; later ones return the stored day.
  if (day < 0) StoreProgress(day, GameDayOfYear());
  return day;
}

// With day 360 and today 5, seven days back is 29 December, and a previous year of 365 days gives
// 5 + 365 - 360 = 10.
int ShopFoodData::DaysSinceReset() const {
  const int today = GameDayOfYear();
  if (today >= day) return today - day;
  // Counted back from today's number, this lands in the previous year.
  const int lastYear = GameTime::Now().AddDays(-today - 2).Year();
  return today + engine::DateTime::DaysInYear(lastYear) - day;
}

void ShopFoodData::ResetDailyInfo() {
  constexpr int kSecondsPerDay = 86400;
  const auto goods =
      Korvel::ConfigMgr::GetAll<Korvel::ShopConfig>().Find([](auto row) { return row->type == kFoodShop; });
  // A dailyre of 259200 seconds makes a period of 3 days; a call before that changes nothing.
  // Without a food row the period is 1 day.
  if (DaysSinceReset() < (goods ? goods->dailyre / kSecondsPerDay : 1)) return;
  goodsInfo.clear();
  StoreProgress(day, GameDayOfYear());
}

void ShopVipData::Describe(engine::Type<ShopVipData>& type) {
  type.Field("day", &ShopVipData::day)
      .Field("isObtainDailyReward", &ShopVipData::isObtainDailyReward)
      .Field("goodsInfo", &ShopVipData::goodsInfo)
      .Field("dailyVipScore", &ShopVipData::dailyVipScore)
      .Field("curVipExp", &ShopVipData::curVipExp)
      .Field("vipLevel", &ShopVipData::vipLevel);
}

engine::Ptr<const Korvel::VipConfig> ShopVipData::cfg() const { return RowAfter(vipLevel); }

void ShopVipData::AddVipExp(int addVipExp, EVipScoreType type) {
  if (type == EVipScoreType::Ad) {
    // With a cap of 100 and 90 points already had from ads today, 30 more count as 10.
    addVipExp = std::min(addVipExp, GlobalCfg::dailyVipMax() - dailyVipScore);
    if (addVipExp <= 0) return;
    dailyVipScore += addVipExp;
  }
  // curVipExp holds the points within the current level, as each step up takes off the next row's
  // exp. From level 0, 350 points against rows that ask 100, 200 and 300 reach level 2 with 50
  // left. At the top level the points pile up, and the clamp keeps them within int.
  curVipExp = engine::ClampToInt(int64_t{curVipExp} + addVipExp);
  int level = vipLevel;
  while (level < TopVipLevel() && curVipExp >= RowAfter(level)->exp) curVipExp -= RowAfter(level++)->exp;
  SetVipLevel(level);
  MarkProgressChanged();
}

// A gain of several levels at once sends one event, and an unchanged level sends none.
void ShopVipData::SetVipLevel(int level) {
  if (std::exchange(vipLevel, level) != level) game::event().Send(MsgType::VipLevelChange);
}

void ShopVipData::SetObtainDailyReward() {
  StoreProgress(isObtainDailyReward, true);
  game::event().Send(MsgType::VipDailyRewardChange);
}

// IsObtain looks for the key alone, so the entry itself marks the reward as taken.
void ShopVipData::ObtainRewards(int vipConfigId) { StoreProgress(goodsInfo[vipConfigId], 1); }

// The level, its points and the level rewards already taken outlast the day.
void ShopVipData::ResetDailyInfo() {
  isObtainDailyReward = false;
  dailyVipScore = 0;
  StoreProgress(day, TimeUtil::GetTotalDay());
  game::event().Send(MsgType::VipDailyRewardChange);
}

void ShopData::Describe(engine::Type<ShopData>& type) {
  type.Field("store", &ShopData::store).Field("vip", &ShopData::vip);
}

void ShopData::ResetDailyInfo() {
  store.ResetDailyInfo();
  vip.ResetDailyInfo();
}
