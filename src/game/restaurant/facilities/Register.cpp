/*
 * Makes the components of the map's facilities known to the engine, each under its class name.
 * PortalGate and Seat come with the header of Destination, and SeatConfiguration with that of
 * WaitPew, so they have no include of their own.
 */
#include "game/restaurant/facilities/Destination.h"
#include "game/restaurant/facilities/DynamicGridObstacle.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/restaurant/facilities/KitchenConfiguration.h"
#include "game/restaurant/facilities/Placeholder.h"
#include "game/restaurant/facilities/WaitPew.h"

void RegisterGameRestaurantFacilities() {
  engine::Register<Destination>("Destination");
  engine::Register<DynamicGridObstacle>("DynamicGridObstacle");
  engine::Register<FacilityInstance>("FacilityInstance");
  engine::Register<KitchenConfiguration>("KitchenConfiguration");
  engine::Register<Placeholder>("Placeholder");
  engine::Register<PortalGate>("PortalGate");
  engine::Register<Seat>("Seat");
  engine::Register<SeatConfiguration>("SeatConfiguration");
  engine::Register<WaitPew>("WaitPew");
}
