/*
 * Describes the market tables, whose rows refer to one another by plain ids. A market level lists
 * RefreshLibrary ids, a library lists CommodityConfig ids, and a commodity lists the
 * SupermarketConfig rows that a match can yield, which finally name an item. Renumbering a row in
 * one table therefore means updating the table that points at it.
 */
#include "data/config/rows/MarketRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// `refresh_goods_num` and `refresh_goods_library` go together by position: 3, 2 beside 7, 8 takes
// three kinds from library 7 and two from library 8. With `same` at 4, a deal holds 4 * 3 = 12
// pieces of those kinds.
void SupermarketLevel::Describe(engine::Type<SupermarketLevel>& type) {
  type.Field("id", &SupermarketLevel::id)
      .Field("exp", &SupermarketLevel::exp)
      .Field("refresh_goods_num", &SupermarketLevel::refresh_goods_num)
      .Field("refresh_goods_library", &SupermarketLevel::refresh_goods_library)
      .Field("unlock", &SupermarketLevel::unlock)
      .Field("same", &SupermarketLevel::same)
      .Field("blank", &SupermarketLevel::blank)
      .Field("fixed_grid", &SupermarketLevel::fixed_grid)
      .Field("research_need", &SupermarketLevel::research_need)
      .Field("Refresh", &SupermarketLevel::Refresh)
      .Field("fixed_count", &SupermarketLevel::fixed_count)
      .Field("point", &SupermarketLevel::point)
      .Field("unlock_food", &SupermarketLevel::unlock_food)
      .Field("prop", &SupermarketLevel::prop)
      .Field("box_id", &SupermarketLevel::box_id);
}

void RefreshLibrary::Describe(engine::Type<RefreshLibrary>& type) {
  type.Field("id", &RefreshLibrary::id)
      .Field("refresh_goods", &RefreshLibrary::refresh_goods)
      .Field("refresh_goods_weight", &RefreshLibrary::refresh_goods_weight);
}

// `getItem` is a list of SupermarketConfig ids here, but a single item id in SupermarketConfig
// itself.
void CommodityConfig::Describe(engine::Type<CommodityConfig>& type) {
  type.Field("id", &CommodityConfig::id)
      .Field("name", &CommodityConfig::name)
      .Field("icon", &CommodityConfig::icon)
      .Field("getItem", &CommodityConfig::getItem)
      .Field("getweight", &CommodityConfig::getweight)
      .Field("precious", &CommodityConfig::precious);
}

// `getNum` holds a range, so 2, 5 stands for two to five of the item.
void SupermarketConfig::Describe(engine::Type<SupermarketConfig>& type) {
  type.Field("id", &SupermarketConfig::id)
      .Field("name", &SupermarketConfig::name)
      .Field("icon", &SupermarketConfig::icon)
      .Field("getItem", &SupermarketConfig::getItem)
      .Field("getNum", &SupermarketConfig::getNum)
      .Field("limitmax", &SupermarketConfig::limitmax)
      .Field("reward", &SupermarketConfig::reward);
}

// `info` is a list even for a constant that is one number, so the reader of a row has to know from
// its id how many entries to expect.
void SupermarketGlobal::Describe(engine::Type<SupermarketGlobal>& type) {
  type.Field("id", &SupermarketGlobal::id).Field("info", &SupermarketGlobal::info);
}

void SuperboxConfig::Describe(engine::Type<SuperboxConfig>& type) {
  type.Field("id", &SuperboxConfig::id)
      .Field("reward", &SuperboxConfig::reward)
      .Field("type", &SuperboxConfig::type)
      .Field("param", &SuperboxConfig::param)
      .Field("quality", &SuperboxConfig::quality)
      .Field("time", &SuperboxConfig::time);
}

// In `lottery`, 5, 30, 6, 70 describes two cells: group 5 with weight 30 and group 6 with weight
// 70.
void MarketLotteryConfig::Describe(engine::Type<MarketLotteryConfig>& type) {
  type.Field("id", &MarketLotteryConfig::id)
      .Field("cost", &MarketLotteryConfig::cost)
      .Field("lottery", &MarketLotteryConfig::lottery);
}

}  // namespace Korvel
