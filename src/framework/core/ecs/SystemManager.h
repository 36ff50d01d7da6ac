#pragma once

#include "framework/core/ecs/ISystem.h"
#include "framework/core/ecs/SortList.h"

namespace ECS {

// Is offered every system that its world gets.
class ISystemManager : public ISystem {
 public:
  virtual void TryAdd(ISystem& system) = 0;
  virtual bool Remove(ISystem& system) = 0;
};

// Keeps the systems that have the interface `Phase`.
template <class Phase>
class ISystemManagerT : public ISystemManager {
 public:
  void TryAdd(ISystem& system) override {
    if (dynamic_cast<Phase*>(&system)) systems.SortAdd(&system);
  }
  bool Remove(ISystem& system) override { return systems.Remove(&system); }

  // Runs the enabled systems. One of them may destroy the world, and with it the rest.
  void Run(void (Phase::*step)()) {
    for (int i = 0; i < systems.Count(); ++i) {
      ISystem* system = systems[i].Get();
      if (system && system->enabled()) (dynamic_cast<Phase&>(*system).*step)();
    }
  }

  SortList<ISystem> systems;
};

class UpdateManager : public ISystemManagerT<IUpdateSystem> {};
class LateUpdateManager : public ISystemManagerT<ILateUpdateSystem> {};
class FixedUpdateManager : public ISystemManagerT<IFixedUpdateSystem> {};

}  // namespace ECS
