/*
 * Registers the patrol manager by name, as a component.
 */
#include "game/roles/patrol/PatrolManager.h"

void RegisterGameRolesPatrol() { engine::Register<PatrolManager>("PatrolManager"); }
