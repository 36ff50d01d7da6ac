/*
 * Describes the tables behind selling and rewarding: shop goods, gift packs, purchases,
 * privileges, VIP levels and ad placements. A gift pack reaches its contents in steps, from
 * `recharge` to PurchaseConfig rows, from `iapItemId` to PurchaseItemConfig rows, and from there
 * to an item id.
 */
#include "data/config/rows/ShopRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void ShopConfig::Describe(engine::Type<ShopConfig>& type) {
  type.Field("id", &ShopConfig::id)
      .Field("type", &ShopConfig::type)
      .Field("item", &ShopConfig::item)
      .Field("cost", &ShopConfig::cost)
      .Field("discount", &ShopConfig::discount)
      .Field("unlock", &ShopConfig::unlock)
      .Field("weight", &ShopConfig::weight)
      .Field("limit", &ShopConfig::limit)
      .Field("dailyre", &ShopConfig::dailyre);
}

// `type` and `sub` together identify a pack, so two rows that share both cannot be told apart by
// that lookup. For a pop-up, `recharge` must stay as long as `reward`, since the two match one to
// one.
void GiftConfig::Describe(engine::Type<GiftConfig>& type) {
  type.Field("id", &GiftConfig::id)
      .Field("name", &GiftConfig::name)
      .Field("type", &GiftConfig::type)
      .Field("sub", &GiftConfig::sub)
      .Field("time", &GiftConfig::time)
      .Field("reward", &GiftConfig::reward)
      .Field("recharge", &GiftConfig::recharge)
      .Field("preposition", &GiftConfig::preposition)
      .Field("titleimg", &GiftConfig::titleimg)
      .Field("icoimg", &GiftConfig::icoimg)
      .Field("open", &GiftConfig::open)
      .Field("pop_up", &GiftConfig::pop_up)
      .Field("btn", &GiftConfig::btn)
      .Field("daily", &GiftConfig::daily)
      .Field("limit", &GiftConfig::limit)
      .Field("discount", &GiftConfig::discount);
}

// `iapItemId` and `num` match by position: 4, 9 beside 10, 1 grants ten of entry 4 and one of
// entry 9. Those entries are PurchaseItemConfig ids, not item ids. Because `iapId` is also the key
// of the saved counters, changing it for an existing pack detaches the counts that players already
// have.
void PurchaseConfig::Describe(engine::Type<PurchaseConfig>& type) {
  type.Field("id", &PurchaseConfig::id)
      .Field("iapId", &PurchaseConfig::iapId)
      .Field("iapItemId", &PurchaseConfig::iapItemId)
      .Field("num", &PurchaseConfig::num)
      .Field("bonusKey", &PurchaseConfig::bonusKey)
      .Field("bonusItemId", &PurchaseConfig::bonusItemId)
      .Field("bonusNum", &PurchaseConfig::bonusNum)
      .Field("bonusEndTime", &PurchaseConfig::bonusEndTime)
      .Field("starLevel", &PurchaseConfig::starLevel)
      .Field("vipPoint", &PurchaseConfig::vipPoint)
      .Field("payType", &PurchaseConfig::payType)
      .Field("payHandler", &PurchaseConfig::payHandler)
      .Field("dailyReward", &PurchaseConfig::dailyReward);
}

void PurchaseItemConfig::Describe(engine::Type<PurchaseItemConfig>& type) {
  type.Field("id", &PurchaseItemConfig::id)
      .Field("itemId", &PurchaseItemConfig::itemId)
      .Field("itemType", &PurchaseItemConfig::itemType)
      .Field("name", &PurchaseItemConfig::name)
      .Field("icon", &PurchaseItemConfig::icon);
}

void PrivilegeConfig::Describe(engine::Type<PrivilegeConfig>& type) {
  type.Field("id", &PrivilegeConfig::id)
      .Field("type", &PrivilegeConfig::type)
      .Field("value", &PrivilegeConfig::value)
      .Field("time", &PrivilegeConfig::time);
}

// The id runs one ahead of the level, so level 0 is the row with id 1, and a lookup by level must
// add 1 first.
void VipConfig::Describe(engine::Type<VipConfig>& type) {
  type.Field("id", &VipConfig::id)
      .Field("level", &VipConfig::level)
      .Field("exp", &VipConfig::exp)
      .Field("reward", &VipConfig::reward)
      .Field("daily", &VipConfig::daily);
}

// `reward` has two layouts, and the numbers alone do not say which applies. As a multiplier, a
// single entry of 15000 means 1.5 times, whereas item pairs need an even number of entries.
void ADConfig::Describe(engine::Type<ADConfig>& type) {
  type.Field("id", &ADConfig::id)
      .Field("type", &ADConfig::type)
      .Field("reward", &ADConfig::reward)
      .Field("limit", &ADConfig::limit)
      .Field("time", &ADConfig::time)
      .Field("diamond", &ADConfig::diamond)
      .Field("vipPoint", &ADConfig::vipPoint);
}

}  // namespace Korvel
