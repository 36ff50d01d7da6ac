#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct LotteryConfig;
}

// Draws prizes from the weighted groups of the lottery table.
class LotteryManager : public Korvel::Singleton<LotteryManager> {
 public:
  using Row = engine::Ptr<const Korvel::LotteryConfig>;

  // A prize that has been applied.
  struct Prize {
    RewardItemData record;
    bool isOwed = false;  // an item that the caller has yet to grant
  };

  // The rows of a group that can be drawn; null when it has none.
  engine::Ptr<const engine::List<Row>> GetLotteryConfigList(int subId) const { return lotteryListMap.Find(subId); }
  // Draws a row; null when the group has none.
  Row GetLotteryConfig(int subId) const;
  // Draws a prize and grants nothing. A group without rows is logged, and gives an empty record of type None.
  RewardItemData GetLotteryData(int subId) const;
  // Hires the staff member or researches the dish, and returns the line to show. Items and cards come back as type Item
  // and are the caller's to grant. So do the shards of someone already hired, but those are granted here.
  RewardItemData SetLotteryData(const RewardItemData& itemData) const { return Apply(itemData).record; }
  // SetLotteryData for callers that grant items: says whether the prize is still owed.
  Prize ApplyPrize(const RewardItemData& itemData) const { return Apply(itemData); }
  RewardItemData GetLottery(int subId) const { return Draw(subId).record; }
  // GetLottery for callers that grant items.
  Prize Draw(int subId) const { return Apply(GetLotteryData(subId)); }

 protected:
  void OnCreate() override;

 private:
  static Prize Apply(const RewardItemData& drawn);

  engine::OrderedMap<int, engine::List<Row>> lotteryListMap;
  engine::OrderedMap<int, int> lotteryProbabilityMap;  // the total weight of each group
};
