/*
 * Registers the pack widgets by name with the engine, one call per type.
 */
#include "ui/shop/iap/IAPItem.h"

void RegisterUiShopIap() {
  engine::Register<IAPItem>("IAPItem");
  engine::Register<IAPNormalCell>("IAPNormalCell");
  engine::Register<IAPNormalList>("IAPNormalList");
  engine::Register<ShopPurchaseItem>("ShopPurchaseItem");
}
