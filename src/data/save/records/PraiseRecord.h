#pragma once

#include "engine/core/Type.h"

// A review that a guest has left.
struct PraiseRecord {
  static void Describe(engine::Type<PraiseRecord>& type) {
    type.Field("cfgId", &PraiseRecord::cfgId)
        .Field("foodId", &PraiseRecord::foodId)
        .Field("customerId", &PraiseRecord::customerId)
        .Field("time", &PraiseRecord::time);
  }

  int cfgId = 0;       // PraiseInfoConfig id
  int foodId = 0;      // 0 when it is about no dish
  int customerId = 0;  // 0 when it has no author
  std::string time;    // UTC
};
