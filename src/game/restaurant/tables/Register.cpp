/*
 * Makes the table components and the tableware known to the engine, each under a string equal to
 * its class name.
 */
#include "game/restaurant/tables/SceneItems.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableConfiguration.h"
#include "game/restaurant/tables/TableFoodTower.h"

void RegisterGameRestaurantTables() {
  engine::Register<SceneItemBowl>("SceneItemBowl");
  engine::Register<SceneItemFood>("SceneItemFood");
  engine::Register<Table>("Table");
  engine::Register<TableConfiguration>("TableConfiguration");
  engine::Register<TableFoodTower>("TableFoodTower");
}
