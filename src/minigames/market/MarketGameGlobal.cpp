/*
 * Copies the market's global settings out of the config table once, at construction, so a row not
 * loaded by then leaves zeros or empty lists.
 */
#include "minigames/market/MarketGameGlobal.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/MarketRows.h"

namespace {

engine::List<int> MarketGlobalRow(int id) {
  const auto row = GameDataHelp::Instance().GetSupermarketGlobalById(id);
  return row ? row->info : engine::List<int>{};
}

// A missing row and an empty one both give 0, so callers can't tell either from a configured 0.
int MarketGlobalFirst(int id) {
  const engine::List<int> info = MarketGlobalRow(id);
  return info.empty() ? 0 : info[0];
}

}  // namespace

MarketGameGlobal::MarketGameGlobal() {
  ShopItemId = MarketGlobalFirst(1);
  // Integer division drops the remainder: 2500 becomes 2, and anything under 1000 becomes 0.
  ShoppingCouponTime = MarketGlobalFirst(2) / 1000;
  ShoppingCouponAutoNum = MarketGlobalFirst(3);
  RefreshItem = MarketGlobalRow(4);
  StashLimit = MarketGlobalFirst(6);
  ShoppingCouponLimit = MarketGlobalFirst(7);
  AddMarketExp = MarketGlobalFirst(8);
  AutoRefreshShopTime = MarketGlobalFirst(9) / 1000;
  Items = MarketGlobalRow(10);
  DrinkNum = MarketGlobalFirst(11);
  MarketFixedItems = MarketGlobalRow(12);
  PrizeDrawCount = MarketGlobalRow(13);
  PrizeDrawMaxCount = MarketGlobalRow(14);
  PrizeDrawReward = MarketGlobalRow(15);
  ADGridOpenLevel = MarketGlobalFirst(16);
}
