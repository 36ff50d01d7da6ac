/*
 * Registers the VIP tab and its level cell by name.
 */
#include "ui/shop/vip/ShopVip.h"

void RegisterUiShopVip() {
  engine::Register<ShopVip>("ShopVip");
  engine::Register<ShopVipCell>("ShopVipCell");
}
