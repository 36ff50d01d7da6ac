/*
 * Binds the data names of a table model to the component's fields, with the four staff points and
 * the seats required; foodNodes may be empty, and TableFoodTower then deals no plates.
 */
#include "game/restaurant/tables/TableConfiguration.h"

#include "game/restaurant/facilities/Destination.h"

void TableConfiguration::Describe(engine::Type<TableConfiguration>& type) {
  type.Base<Component>()
      .Required("cashPoint", &TableConfiguration::cashPoint)
      .Required("orderPoint", &TableConfiguration::orderPoint)
      .Required("cleanPoint", &TableConfiguration::cleanPoint)
      .Required("serveFood", &TableConfiguration::serveFood)
      .Required("seats", &TableConfiguration::seats)
      .Field("bowlNodes", &TableConfiguration::bowlNodes)
      .Field("foodNodes", &TableConfiguration::foodNodes);
}
