#pragma once

#include "engine/core/List.h"
#include "framework/core/singletons/Singleton.h"

// The market's constants, read once from the SupermarketGlobal rows.
class MarketGameGlobal : public Korvel::Singleton<MarketGameGlobal> {
 public:
  MarketGameGlobal();

  int ShopItemId = 4;             // the power item that picks and clears spend
  int ShoppingCouponTime = 0;     // seconds per regeneration step
  int ShoppingCouponAutoNum = 0;  // power per step
  engine::List<int> RefreshItem;  // item, count: the shown price of a shelf refresh
  int StashLimit = 0;             // unused
  int ShoppingCouponLimit = 0;    // the cap of regeneration, the starting stock and the ad refill
  int AddMarketExp = 0;           // experience per clear
  int AutoRefreshShopTime = 0;    // seconds until a used-up board is dealt again
  engine::List<int> Items;        // element 0: the research item shown on the market screen
  int DrinkNum = 0;               // daily rewards of drink goods
  engine::List<int> MarketFixedItems;
  engine::List<int> PrizeDrawCount;  // unused
  engine::List<int> PrizeDrawMaxCount;
  engine::List<int> PrizeDrawReward;
  int ADGridOpenLevel = 0;  // unused
};
