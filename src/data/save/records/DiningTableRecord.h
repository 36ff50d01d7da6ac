#pragma once

#include "engine/core/List.h"
#include "engine/core/Type.h"

// A table that was in use when the game was left: who sat at it and how far their meal had come, so that the next
// start finds them at the same step.
struct DiningTableRecord {
  static void Describe(engine::Type<DiningTableRecord>& type) {
    type.Field("region", &DiningTableRecord::region)
        .Field("index", &DiningTableRecord::index)
        .Field("groupId", &DiningTableRecord::groupId)
        .Field("state", &DiningTableRecord::state)
        .Field("dishes", &DiningTableRecord::dishes)
        .Field("bill", &DiningTableRecord::bill);
  }

  bool operator==(const DiningTableRecord&) const = default;

  int region = 0;            // RestaurantRegion
  int index = 0;             // the table's place among the tables of its region
  int groupId = 0;           // CustomerGroupConfig id; 0 once the guests have paid and gone
  int state = 0;             // OrderState
  engine::List<int> dishes;  // every dish and drink ordered, by id, a copy each
  int bill = 0;              // the number of its bill once the order is placed; 0 before, and in older saves
};
