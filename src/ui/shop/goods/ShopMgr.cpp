/*
 * Builds the pop-up names and icons once, on the first call, and returns the same table
 * afterwards. None, Staff and Dish have no entry, so lookups must allow for a miss.
 */
#include "ui/shop/goods/ShopMgr.h"

const engine::OrderedMap<ShopMgr::RewardType, ShopMgr::RewardUIData>& ShopMgr::IconPathMap() {
  static const engine::OrderedMap<RewardType, RewardUIData> map = [] {
    engine::OrderedMap<RewardType, RewardUIData> kinds;
    kinds[RewardType::Gold] = {30000, "Ui/Icon/Item/UI_Icon_Item_chaopiao_01"};
    kinds[RewardType::Diamond] = {30001, "Ui/Icon/Item/UI_Icon_Item_zuanshi_01"};
    kinds[RewardType::Power] = {30003, "Ui/Icon/Item/UI_Icon_Item_tili_01"};
    return kinds;
  }();
  return map;
}
