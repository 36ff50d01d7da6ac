#pragma once

#include "data/save/GameDataEntity.h"

// How often each pack was bought: ever, and in the period of its limit.
class IapData : public Section<IapData> {
 public:
  // Times are Unix milliseconds of the device's clock.
  struct PayInfo {
    static void Describe(engine::Type<PayInfo>& type);
    void AddPayCount(int count);
    void ClearResetData() { payTime = payCount = 0; }

    int64_t historyPayTime = 0;  // of the first purchase
    int historyCount = 0;
    int64_t payTime = 0;
    int payCount = 0;
  };

  static void Describe(engine::Type<IapData>& type);

  PayInfo& GetOrAdd(const std::string& iapId) { return data[iapId]; }
  int GetHistoryBuyCount(const std::string& iapId) const { return data.Get(iapId).historyCount; }
  int GetBuyCount(const std::string& iapId) const { return data.Get(iapId).payCount; }
  void AddBuyCount(const std::string& iapId, int count);
  void ResetPayInfo(const std::string& iapId);

  engine::OrderedMap<std::string, PayInfo> data;
};

// The packs with a daily limit that the shop has shown today.
class IapLimitData : public Section<IapLimitData> {
 public:
  static void Describe(engine::Type<IapLimitData>& type);

  void AddIapId(const std::string& iapId, int limitTime);
  void ResetLimitBuyCount();
  void OnDailyResetData() override { ResetLimitBuyCount(); }

  engine::OrderedMap<std::string, int> iapIds;
};
