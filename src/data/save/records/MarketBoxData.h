#pragma once

#include "data/save/SavedTypes.h"

// The box that waits in the market.
struct MarketBoxData {
  static void Describe(engine::Type<MarketBoxData>& type);

  int64_t endTime = 0;  // Unix seconds; 0 once opened
  int cfgId = 0;
};
