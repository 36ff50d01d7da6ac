/*
 * Binds the column names of the item and lottery tables to struct members, so that engine::Type
 * can reach a field by its name.
 */
#include "data/config/rows/ItemRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// The member pointer carries the column's C++ type, so changing a member's type changes what its
// column must hold, while renaming a member leaves the column name in the string as it was. `id`
// is not declared in ItemConfig but inherited through ConfigRow.
void ItemConfig::Describe(engine::Type<ItemConfig>& type) {
  type.Field("id", &ItemConfig::id)
      .Field("res", &ItemConfig::res)
      .Field("name", &ItemConfig::name)
      .Field("quality", &ItemConfig::quality)
      .Field("itemType", &ItemConfig::itemType)
      .Field("info", &ItemConfig::info)
      .Field("sale", &ItemConfig::sale)
      .Field("award", &ItemConfig::award)
      .Field("lotteryId", &ItemConfig::lotteryId)
      .Field("food", &ItemConfig::food)
      .Field("facility", &ItemConfig::facility)
      .Field("value", &ItemConfig::value)
      .Field("value2", &ItemConfig::value2)
      .Field("show", &ItemConfig::show)
      .Field("use", &ItemConfig::use)
      .Field("way", &ItemConfig::way)
      .Field("substitute", &ItemConfig::substitute);
}

// `subid` is a member of LotteryConfig itself, apart from the inherited `sub_id` that some other
// row types describe.
void LotteryConfig::Describe(engine::Type<LotteryConfig>& type) {
  type.Field("id", &LotteryConfig::id)
      .Field("subid", &LotteryConfig::subid)
      .Field("type", &LotteryConfig::type)
      .Field("itemid", &LotteryConfig::itemid)
      .Field("staffid", &LotteryConfig::staffid)
      .Field("foodid", &LotteryConfig::foodid)
      .Field("foodrange", &LotteryConfig::foodrange)
      .Field("cardid", &LotteryConfig::cardid)
      .Field("itemnum", &LotteryConfig::itemnum)
      .Field("weights", &LotteryConfig::weights);
}

}  // namespace Korvel
