#pragma once

#include "data/save/SavedTypes.h"

enum class EPassportRewardType { None = 0, Normal = 2, Advance = 4 };

// The player's state on one pass. Times are Unix milliseconds of the device's clock.
struct PassportInfo {
  static void Describe(engine::Type<PassportInfo>& type);

  // Also restarts the pass's time.
  void SetOpen(bool open);
  bool IsEnd() const;
  bool isPayed() const { return payTime > 0; }
  void SetPayed();
  void SetCondition(int value) { conditionValue = std::max(conditionValue, value); }
  // An advanced reward takes a paid pass.
  void SetObtain(int passportRewardConfigId, EPassportRewardType type);
  bool IsObtain(int passportRewardConfigId, EPassportRewardType type) const;
  bool IsAllObtain(EPassportRewardType type) const;

  int id = 0;
  int64_t endTime = 0;  // 0 is never
  bool isOpen = false;
  bool isAutoShow = true;
  IntMap rewardStates;  // the type bits taken of each reward row
  int64_t payTime = -1;
  int conditionValue = 0;
};

// All passes. Asking about one makes its record.
struct PassportData {
  static void Describe(engine::Type<PassportData>& type);

  engine::Ptr<PassportInfo> Get(int passportId) { return passports.Find(passportId); }
  PassportInfo& GetOrAdd(int passportId);
  void SetIsAutoShow(int passportId, bool isAutoShow);
  void SetIsOpen(int passportId, bool isOpen);
  void SetEndTime(int passportId, int64_t endTime);
  void ObtainReward(int passportId, int passportRewardConfigId, EPassportRewardType type);
  void SetPayed(int passportId);
  // Progress only rises.
  void SetCondition(int passportId, int value);

  bool IsOpen(int passportId) { return GetOrAdd(passportId).isOpen; }
  bool IsObtain(int passportId, int rewardId, EPassportRewardType type) {
    return GetOrAdd(passportId).IsObtain(rewardId, type);
  }
  int64_t GetEndTime(int passportId) { return GetOrAdd(passportId).endTime; }
  int GetConditionValue(int passportId) { return GetOrAdd(passportId).conditionValue; }
  bool IsPay(int passportId) { return GetOrAdd(passportId).isPayed(); }

  engine::OrderedMap<int, PassportInfo> passports;
};
