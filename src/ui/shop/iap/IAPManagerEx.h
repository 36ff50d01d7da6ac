#pragma once

#include <any>
#include <cstdint>

#include "engine/core/List.h"

namespace Korvel {
struct PurchaseConfig;
}

// What the shop's screens ask of packs: obtaining one, granting one, its bonus, its contents and its sale window.
class IAPManagerEx {
 public:
  // Obtains the pack with that PurchaseConfig id from the store and, once the store hands it over, delivers it by its
  // row's `payHandler`. `info` travels with the pack to its handler unread. An unknown id does nothing.
  static void Buy(int purchaseId, const std::any& info = {});

  // Grants a pack's contents directly, as the shop's handler does; for free packs. No points, counts or news.
  static void GetReward(const Korvel::PurchaseConfig& cfg, const engine::List<int>& otherRewards = {});
  // Whether the pack's bonus would come with it now.
  static bool CanGetBonus(const Korvel::PurchaseConfig& cfg);

  // The contents (or bonus) of a pack as item id, count, item id, count, ...
  static engine::List<int> GetIapReward(int purchaseId);
  static engine::List<int> GetIapBonusReward(int purchaseId);

  // Seconds left in the 72-hour sale window of the shop's once-a-day packs; negative once it has closed.
  static int64_t GetCountdownByPack();
  static bool IsOutLimitTimeByPack() { return GetCountdownByPack() < 0; }
};
