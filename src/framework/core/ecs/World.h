#pragma once

#include "framework/core/ecs/IWorld.h"

class World;

class WorldContext : public ECS::IContextT<World> {};

// The global world: its lists and timers are game::update(), game::lateUpdate() and game::timer().
class World : public ECS::IWorldT<WorldContext> {
 public:
  // Made and woken on first use.
  static World& Instance();
  // Null until then.
  static World* Find();

 protected:
  void OnDestroy() override;

 private:
  // The world may end before other nodes do, whose hooks still take themselves off its lists.
  ECS::UpdateSystem stoppedUpdate_;
  ECS::LateUpdateSystem stoppedLateUpdate_;
};
