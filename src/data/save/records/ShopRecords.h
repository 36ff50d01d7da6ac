#pragma once

#include "data/save/SavedTypes.h"

namespace Korvel {
struct ShopConfig;
struct VipConfig;
}  // namespace Korvel

// What a shop tab counts of its goods. Days are days of the year; -1 until the first reset.
struct ShopGoods {
  using Rows = engine::List<engine::Ptr<const Korvel::ShopConfig>>;

  int GetGoodsBuyCount(int shopConfigId) const { return goodsInfo.Get(shopConfigId); }
  void BuyGoods(int shopConfigId, int buyCount);
  // Lists these goods, with none bought.
  void ResetGoodsInfo(const Rows& rows);

  int day = -1;
  IntMap goodsInfo;
};

// The random store.
struct ShopStoreData : ShopGoods {
  static void Describe(engine::Type<ShopStoreData>& type);

  void BuyGoods(int shopConfigId, int buyCount);
  void ResetGoodsInfo(const Rows& rows);
  void SetObtainDailyReward();
  void ResetDailyInfo();

  bool isObtainDailyReward = false;
  int refreshCount = -1;  // the first refresh of a day makes it 0
};

// The food shop, whose limits last several days.
struct ShopFoodData : ShopGoods {
  static void Describe(engine::Type<ShopFoodData>& type);

  int GetDay();
  // Also across New Year.
  int DaysSinceReset() const;
  void ResetDailyInfo();
};

enum class EVipScoreType { Ad = 1, Pay };

// The VIP track.
struct ShopVipData {
  static void Describe(engine::Type<ShopVipData>& type);

  // The row of the next level, or of the last.
  engine::Ptr<const Korvel::VipConfig> cfg() const;
  // Points from ads have a daily cap.
  void AddVipExp(int addVipExp, EVipScoreType type);
  void SetVipLevel(int level);
  int GetVipExp() const { return curVipExp; }
  int GetVipLevel() const { return vipLevel; }
  void SetObtainDailyReward();
  bool IsObtain(int vipConfigId) const { return goodsInfo.Contains(vipConfigId); }
  void ObtainRewards(int vipConfigId);
  void ResetDailyInfo();

  int day = -1;
  bool isObtainDailyReward = false;
  IntMap goodsInfo;  // the levels whose reward was taken
  int dailyVipScore = 0;
  int curVipExp = 0;
  int vipLevel = 0;
};

struct ShopData {
  static void Describe(engine::Type<ShopData>& type);
  void ResetDailyInfo();

  ShopStoreData store;
  ShopVipData vip;
};
