/*
 * Registers the month card tab's class with the engine.
 */
#include "ui/shop/cards/ShopMouthCard.h"

void RegisterUiShopCards() { engine::Register<ShopMouthCard>("ShopMouthCard"); }
