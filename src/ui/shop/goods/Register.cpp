/*
 * Registers the cells and panels of the shop's goods with the engine, each under a string equal to
 * its class name. The string is written apart from the type, so renaming a class alone leaves the
 * registered name as it was.
 */
#include "ui/shop/goods/PropBuyButton.h"
#include "ui/shop/goods/ShopAdItem.h"
#include "ui/shop/goods/ShopFoodPanel.h"
#include "ui/shop/goods/ShopGoodsPanels.h"
#include "ui/shop/goods/ShopSpecialItem.h"

void RegisterUiShopGoods() {
  engine::Register<PropBuyButton>("PropBuyButton");
  engine::Register<ShopAdItem>("ShopAdItem");
  engine::Register<ShopDiamondPanel>("ShopDiamondPanel");
  engine::Register<ShopFoodItem>("ShopFoodItem");
  engine::Register<ShopFoodPanel>("ShopFoodPanel");
  engine::Register<ShopFoodPanelUI>("ShopFoodPanelUI");
  engine::Register<ShopMoneyPanel>("ShopMoneyPanel");
  engine::Register<ShopSpecialItem>("ShopSpecialItem");
  engine::Register<ShopTiliPanel>("ShopTiliPanel");
  engine::Register<ShopZhaopinPanel>("ShopZhaopinPanel");
}
