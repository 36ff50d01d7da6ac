/*
 * Lists the kitchen's preset paths for the engine and indexes them by staffId on demand.
 */
#include "game/restaurant/facilities/KitchenConfiguration.h"

void KitchenConfiguration::PresetPath::Describe(engine::Type<PresetPath>& type) {
  type.Field("staffId", &PresetPath::staffId).Field("patrolPoints", &PresetPath::patrolPoints);
}

void KitchenConfiguration::Describe(engine::Type<KitchenConfiguration>& type) {
  type.Base<Component>().Field("presetPaths", &KitchenConfiguration::presetPaths);
}

const KitchenConfiguration::PathMap& KitchenConfiguration::PresetPathMap() {
  // The first call fills the map. Its entries point into presetPaths, so that list must not change
  // while they are in use.
  if (presetPathMap.Count() != presetPaths.Count()) {
    presetPathMap.clear();
    for (const PresetPath& path : presetPaths) presetPathMap.TryAdd(path.staffId, &path);
  }
  return presetPathMap;
}
