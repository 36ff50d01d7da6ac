/*
 * Makes the global world on first use and, once it is destroyed, replaces its update lists with
 * members that work on updateModule.
 */
#include "framework/core/ecs/World.h"

World& World::Instance() {
  if (World* made = Find()) return *made;
  World& world = engine::PerRun<World>();
  world.Awake<WorldContext>();
  return world;
}

World* World::Find() { return engine::FindPerRun<World>(); }

void World::OnDestroy() {
  IWorld::OnDestroy();
  stoppedUpdate_.SetUpdateModel(updateModule);
  stoppedLateUpdate_.SetUpdateModel(updateModule);
  update = stoppedUpdate_;
  lateUpdate = stoppedLateUpdate_;
}
