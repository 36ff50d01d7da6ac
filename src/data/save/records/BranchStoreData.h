#pragma once

#include "data/save/SavedTypes.h"

// A branch store, its staff and what they have earned. Times are Unix seconds.
struct BranchStoreData {
  static void Describe(engine::Type<BranchStoreData>& type);

  int _cfgId = 0;
  IntList _workStaffIds;  // 0 is an empty slot
  int _startWorkTime = 0;
  int _getRewardTime = 0;
  int _allWorkTime = 0;
  IntList _totalRewards;  // pairs of item id and amount
  int _rewardCount = 0;
  int _maxRewardCount = 0;
  float ProfitRatio = 0;
  float HomologyStaffCount = 0;
  int CookStyleId = 0;
  int _level = 0;
  float _getRewardRatio = 0;
};
