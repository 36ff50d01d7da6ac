#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A level of the market. Row n is level n.
struct SupermarketLevel : ConfigRow<SupermarketLevel> {
  static constexpr std::string_view kName = "SupermarketLevel";
  static void Describe(engine::Type<SupermarketLevel>& type);

  int exp = 0;                              // experience to leave it
  engine::List<int> refresh_goods_num;      // kinds of goods taken from each library
  engine::List<int> refresh_goods_library;  // RefreshLibrary ids
  engine::List<int> unlock;                 // shelves that open at this level
  int same = 0;                             // kinds per deal, each dealt three times
  int blank = 0;                            // empty places in the first layer
  engine::List<int> fixed_grid;             // a fixed deal, used for the first `fixed_count` deals
  engine::List<int> research_need;          // the second is the count of research items shown as needed
  ItemPairs Refresh;                        // what fills the replenishment bar
  int fixed_count = 0;
  int point = 0;                  // extra research items per match
  engine::List<int> unlock_food;  // dishes shown as new
  int prop = 0;                   // chance of a box, in 1/10000
  engine::List<int> box_id;       // SuperboxConfig ids
};

// A pool of market goods. Row n has id n.
struct RefreshLibrary : ConfigRow<RefreshLibrary> {
  static constexpr std::string_view kName = "RefreshLibrary";
  static void Describe(engine::Type<RefreshLibrary>& type);

  engine::List<int> refresh_goods;  // CommodityConfig ids
  engine::List<int> refresh_goods_weight;
};

// A kind of goods on the market's shelves. Row n has id n.
struct CommodityConfig : ConfigRow<CommodityConfig> {
  static constexpr std::string_view kName = "CommodityConfig";
  static void Describe(engine::Type<CommodityConfig>& type);

  int name = 0;  // not a text: 1 marks a drink
  std::string icon;
  engine::List<int> getItem;    // SupermarketConfig ids that a match can yield
  engine::List<int> getweight;  // weight of each
  std::string precious;         // effect on its cell; may be empty
};

// What a match in the market yields. Row n has id n.
struct SupermarketConfig : ConfigRow<SupermarketConfig> {
  static constexpr std::string_view kName = "SupermarketConfig";
  static void Describe(engine::Type<SupermarketConfig>& type);

  int name = 0;              // not a text: 1 marks a drink
  std::string icon;          // unused
  int getItem = 0;           // item id
  engine::List<int> getNum;  // least and most count
  int limitmax = 0;          // most per day
  engine::List<int> reward;  // an extra item: id, count, 1 to show it flying
};

// A constant of the market, by EnumMarketGlobal. Row n has id n.
struct SupermarketGlobal : ConfigRow<SupermarketGlobal> {
  static constexpr std::string_view kName = "SupermarketGlobal";
  static void Describe(engine::Type<SupermarketGlobal>& type);

  engine::List<int> info;
};

// A box that turns up in the market.
struct SuperboxConfig : ConfigRow<SuperboxConfig> {
  static constexpr std::string_view kName = "SuperboxConfig";
  static void Describe(engine::Type<SuperboxConfig>& type);

  ItemPairs reward;
  int type = 0;  // 1 opens with an ad, 2 for `param`
  ItemPairs param;
  int quality = 0;  // draw weight
  int time = 0;     // seconds until it goes
};

// One draw of the market's slot machine; the last row repeats.
struct MarketLotteryConfig : ConfigRow<MarketLotteryConfig> {
  static constexpr std::string_view kName = "MarketLotteryConfig";
  static void Describe(engine::Type<MarketLotteryConfig>& type);

  ItemPairs cost;             // empty is free
  engine::List<int> lottery;  // pairs, one per cell: lottery group, weight
};

}  // namespace Korvel
