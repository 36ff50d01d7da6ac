#pragma once

#include "data/save/SavedTypes.h"

enum class CommissionState { NotDispatched, Dispatched, Completed, RewardClaimed };

// A timed job that staff can be sent on. Times are Unix seconds.
struct CommissionData {
  static void Describe(engine::Type<CommissionData>& type);

  int64_t taskStartTime = 0;
  int cfgId = 0;
  int64_t endTime = 0;
  CommissionState taskState{};
  IntList staffList;
};
