/*
 * Counts purchases per pack, for good and for the current limit period. At the daily reset, each
 * pack listed as limited has its shop count and period count cleared, and then the list is
 * emptied.
 */
#include "data/save/sections/IapSections.h"

#include "data/save/GameData.h"
#include "engine/services/Clock.h"

void IapData::PayInfo::Describe(engine::Type<PayInfo>& type) {
  type.Field("historyPayTime", &PayInfo::historyPayTime)
      .Field("historyCount", &PayInfo::historyCount)
      .Field("payTime", &PayInfo::payTime)
      .Field("payCount", &PayInfo::payCount);
}

void IapData::PayInfo::AddPayCount(int count) {
  historyCount += count;
  payCount += count;
  payTime = engine::Clock::UnixMilliseconds();
  // Set by the first purchase only; a period reset leaves it alone.
  if (historyPayTime <= 0) historyPayTime = payTime;
}

void IapData::Describe(engine::Type<IapData>& type) { type.Base<GameDataEntity>().Field("data", &IapData::data); }

void IapData::AddBuyCount(const std::string& iapId, int count) {
  GetOrAdd(iapId).AddPayCount(count);
  SetDirty();
}

void IapData::ResetPayInfo(const std::string& iapId) {
  PayInfo* info = data.Find(iapId);
  if (!info) return;
  info->ClearResetData();
  SetDirty();
}

void IapLimitData::Describe(engine::Type<IapLimitData>& type) {
  type.Base<GameDataEntity>().Field("iapIds", &IapLimitData::iapIds);
}

void IapLimitData::AddIapId(const std::string& iapId, int limitTime) {
  // A pack shown again the same day keeps its first limit time and marks nothing.
  if (iapIds.TryAdd(iapId, limitTime)) SetDirty();
}

void IapLimitData::ResetLimitBuyCount() {
  for (const std::string& iapId : iapIds.Keys()) {
    GameData::Instance().ResetShopItemBuyCount(iapId);
    GameData::IapData()->ResetPayInfo(iapId);
  }
  // Emptied last, because the loop above takes its ids from this map.
  Store(iapIds, {});
}
