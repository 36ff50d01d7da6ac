/*
 * Registers the looping strip, the path mover and its test component by name.
 */
#include "game/roles/movers/LoopMove.h"
#include "game/roles/movers/PathMover.h"

void RegisterGameRolesMovers() {
  engine::Register<LoopMove>("LoopMove");
  engine::Register<PathMover>("PathMover");
  engine::Register<TestRoleMove>("TestRoleMove");
}
