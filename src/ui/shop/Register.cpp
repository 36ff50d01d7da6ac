/*
 * Registers the shop's components with the engine, each under its class name as a string; the
 * month card tab has its own function, RegisterUiShopCards.
 */
#include "ui/shop/ShopPackDot.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/ShopStore.h"

void RegisterUiShop() {
  engine::Register<BuyItemUI>("BuyItemUI");
  engine::Register<ShopBuyItem>("ShopBuyItem");
  engine::Register<ShopPackDot>("ShopPackDot");
  engine::Register<ShopPanel>("ShopPanel");
  engine::Register<ShopPanelUI>("ShopPanelUI");
  engine::Register<ShopRecharge>("ShopRecharge");
  engine::Register<ShopStore>("ShopStore");
  engine::Register<ShopTab>("ShopTab");
}
