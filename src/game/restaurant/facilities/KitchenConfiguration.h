#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "game/restaurant/facilities/Destination.h"

// Rounds through the kitchen that the map lays down for single staff members.
class KitchenConfiguration : public engine::Component {
 public:
  struct PresetPath {
    static void Describe(engine::Type<PresetPath>& type);

    int staffId = 0;
    engine::List<engine::Ref<Destination>> patrolPoints;
  };
  using PathMap = engine::OrderedMap<int, engine::Ptr<const PresetPath>>;

  static void Describe(engine::Type<KitchenConfiguration>& type);

  const PathMap& PresetPathMap();
  // Null when the staff member has none.
  engine::Ptr<const PresetPath> GetPresetPathByStaffId(int staffId) { return PresetPathMap().Get(staffId); }

 private:
  engine::List<PresetPath> presetPaths;
  PathMap presetPathMap;
};
