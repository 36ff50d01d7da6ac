#pragma once

#include "engine/core/Ptr.h"

namespace Korvel {
struct GiftConfig;
}

// The global settings that are read once, at start.
class GlobalCfg {
 public:
  static void LoadCfg();
  // The most VIP points that ads can earn in a day; 0 until loaded.
  static int dailyVipMax();
};

class GiftConfigHelp {
 public:
  // The first gift of that kind and stage. Null, with a warning, when there is none.
  static engine::Ptr<const Korvel::GiftConfig> GetGift(int type, int subType);
};
