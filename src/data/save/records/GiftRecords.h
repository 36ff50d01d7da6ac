#pragma once

#include "data/save/SavedTypes.h"

namespace Korvel {
struct GiftConfig;
}

enum class RewardState { NotBuy = 0, NotObtain = 0, CanObtain = 1, Obtained = 1 };

// One level of the newbie gift: paid once, and collected on three days.
struct GiftNewbieInfo {
  static void Describe(engine::Type<GiftNewbieInfo>& type);

  bool isPayed() const { return payTime > 0; }
  void SetPayed();
  void SetDayState(int day, RewardState state) { rewardStates[day] = state; }
  bool IsAllObtain() const;

  int id = 0;
  engine::OrderedMap<int, bool> autoShowFunc;  // the features whose opening has shown the panel
  engine::OrderedMap<int, RewardState> rewardStates;
  int64_t payTime = -1;
};

// The chain of newbie gifts.
struct GiftNewbieData {
  static void Describe(engine::Type<GiftNewbieData>& type);

  void SetLevel(int newLevel);
  // Once all of this level is collected.
  void SetNextLevel();
  bool IsObtain(int day) const { return giftNewbieInfo.rewardStates.Get(day) == RewardState::Obtained; }
  void ObtainReward(int day);
  void SetPayed();
  bool IsAutoShowed(int funcId) const { return giftNewbieInfo.autoShowFunc.Get(funcId); }
  void SetIsAutoShowed(int funcId, bool isAutoShow);
  // The open state is not stored; this only marks the record.
  void SetIsOpen(bool isOpen);
  bool IsLevelValid() const { return static_cast<bool>(GetLevelCfg()); }
  // Null past the end of the chain.
  engine::Ptr<const Korvel::GiftConfig> GetLevelCfg() const;

  int level = 1;
  GiftNewbieInfo giftNewbieInfo;
};

// One limited offer.
struct GiftPopInfo {
  static void Describe(engine::Type<GiftPopInfo>& type);

  int id = 0;
  int64_t endTime = 0;   // Unix milliseconds of the device's clock
  int obtainIndex = -1;  // the reward that was taken
  bool isOpen = false;
  bool isAutoShow = true;
};

// The pop-up offers. An offer's time starts when it is first touched.
struct GiftPopData {
  static void Describe(engine::Type<GiftPopData>& type);

  engine::Ptr<GiftPopInfo> Get(int giftId) { return gifts.Find(giftId); }
  GiftPopInfo& GetOrAdd(int giftId);
  void SetIsAutoShow(int giftId, bool isAutoShow);
  void SetIsOpen(int giftId, bool isOpen);
  void SetEndTime(int giftId, int64_t endTime);
  void ObtainReward(int giftId, int index);
  int GetObtainIndex(int giftId) const { return gifts.Get(giftId).obtainIndex; }

  engine::OrderedMap<int, GiftPopInfo> gifts;
};

// The packs of the street's gift block, whose limits last as long as the street's main task.
struct GiftBlockData {
  static void Describe(engine::Type<GiftBlockData>& type);

  void SetTime(int start, int end);
  void AddIapId(const std::string& iapId);
  // Given the window of the street's main task: when it is a new one, takes it over and resets the limits.
  bool CheckStartTimeIsChange(int taskStart, int taskEnd);
  void ResetLimitBuyCount();

  int startTime = 0;
  int endTime = 0;
  engine::OrderedMap<std::string, bool> iapIds;
};
