/*
 * Registers both managers with the engine under their class names.
 */
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/SuitManager.h"

void RegisterGameManagersFacilities() {
  engine::Register<FacilityInstanceManager>("FacilityInstanceManager");
  engine::Register<SuitManager>("SuitManager");
}
