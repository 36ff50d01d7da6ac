/*
 * Makes the kitchen's components known to the engine, each under a string equal to its class name.
 * KitchenStation has no entry, since it is abstract and cannot be created by itself.
 */
#include "game/restaurant/kitchen/CashRegister.h"
#include "game/restaurant/kitchen/ChoppingTable.h"
#include "game/restaurant/kitchen/Cooktop.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/ServingTable.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/restaurant/kitchen/WineCabinet.h"

using engine::Register;

void RegisterGameRestaurantKitchen() {
  Register<CashRegister>("CashRegister");
  Register<ChoppingTable>("ChoppingTable");
  Register<CookHelper>("CookHelper");
  Register<Cooktop>("Cooktop");
  Register<KitchenManager>("KitchenManager");
  Register<ServingTable>("ServingTable");
  Register<WashSink>("WashSink");
  Register<WineCabinet>("WineCabinet");
}
