#pragma once

#include "framework/core/Game.h"
#include "framework/core/ecs/ISystem.h"
#include "framework/core/update/UpdateModule.h"

namespace ECS {

// A system that stands for one list of its world's update module.
class UpdateListSystem : public ISystem {
 public:
  void SetUpdateModel(Core::Test::UpdateModule& module) { _module = module; }

 protected:
  engine::Ref<Core::Test::UpdateModule> _module;
};

// Calls its items' OnUpdate; the global one is game::update(). See UpdateAgent for the interval.
class UpdateSystem : public UpdateListSystem, public IUpdateSystem {
 public:
  template <class T>
  void Add(T* item, int interval = 0) {
    _module->AddUpdate(item, interval);
  }
  void Remove(const engine::Object* item) { _module->RemoveUpdate(item); }
  bool Contain(const engine::Object* item) const { return _module->ContainUpdate(item); }
  void Update() override { _module->UpdateItems(); }
};

// Calls its items' OnLateUpdate; the global one is game::lateUpdate().
class LateUpdateSystem : public UpdateListSystem, public ILateUpdateSystem {
 public:
  template <class T>
  void Add(T* item, int interval = 0) {
    _module->AddLateUpdate(item, interval);
  }
  void Remove(const engine::Object* item) { _module->RemoveLateUpdate(item); }
  bool Contain(const engine::Object* item) const { return _module->ContainLateUpdate(item); }
  void LateUpdate() override { _module->LateUpdateItems(); }
};

// Calls its items' OnFixedUpdate.
class FixedUpdateSystem : public UpdateListSystem, public IFixedUpdateSystem {
 public:
  template <class T>
  void Add(T* item, int interval = 0) {
    _module->AddFixedUpdate(item, interval);
  }
  void Remove(const engine::Object* item) { _module->RemoveFixedUpdate(item); }
  bool Contain(const engine::Object* item) const { return _module->ContainFixeUpdate(item); }
  void FixedUpdate() override { _module->FixedUpdateItems(); }
};

// Advances its world's timers, on that world's time.
class TimerSystem : public ISystem, public ILateUpdateSystem {
 public:
  void SetTimerManager(Core::Timer::TimerManager& timers);
  void LateUpdate() override;

 private:
  engine::Ref<Core::Timer::TimerManager> timerManager;
};

}  // namespace ECS
