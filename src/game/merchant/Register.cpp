/*
 * Makes the shop type known to the engine by name.
 */
#include "game/merchant/TravellingMerchantShop.h"

void RegisterGameMerchant() { engine::Register<TravellingMerchantShop>("TravellingMerchantShop"); }
