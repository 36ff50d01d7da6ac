#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"

namespace Korvel {
struct SuperboxConfig;
}
struct MarketBoxData;

// The timed box that a clear on the market board can win. At most one waits at a time; it is opened by an ad or by
// paying its price, or goes when its time runs out.
class MarketBoxMgr : public Korvel::Singleton<MarketBoxMgr> {
 public:
  // Whether a box waits. With `isGetNewCfg` (a clear) and none waiting, rolls the level's chance of a new one.
  bool IsShowBox(bool isGetNewCfg);
  // The roll: a SuperboxConfig row by weight, or null.
  engine::Ptr<const Korvel::SuperboxConfig> GetMarketBoxConfig();

  // The saved box, or null.
  static engine::Shared<MarketBoxData> Box();
  static engine::Ptr<const Korvel::SuperboxConfig> BoxConfig(const MarketBoxData& box);
  // Seconds left; negative once it has gone.
  static int EndTime(const MarketBoxData& box);
  // 1 opens with an ad, 2 for a price.
  static int BoxOpenType(const MarketBoxData& box);

  // Grants the box's rewards in the reward pop-up and ends it.
  void GetReward();
  // The pay button: when the price is held, opens the box and then takes the price; false, with a toast, when not.
  bool PayAndOpen();
};
