/*
 * Registers the restaurant's components and states under text names; those of the two states equal
 * the names of the RestaurantState values.
 */
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/RestaurantStates.h"

void RegisterGameRestaurant() {
  engine::Register<PraiseManager>("PraiseManager");
  engine::Register<Restaurant>("Restaurant");
  engine::Register<RestaurantClosedState>("RestaurantClosedState");
  engine::Register<RestaurantConfiguration>("RestaurantConfiguration");
  engine::Register<RestaurantOpeningState>("RestaurantOpeningState");
}
