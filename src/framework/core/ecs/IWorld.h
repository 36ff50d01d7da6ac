#pragma once

#include <any>
#include <set>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "framework/core/ecs/EntityDict.h"
#include "framework/core/ecs/SystemManager.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/core/update/UpdateSystem.h"

namespace ECS {

class EntityManager;
class EventSystem;
class WorldLauncher;

// Systems, entities, update lists and timers that run together at their own speed. A destroyed world can wake again.
class IWorld : public Core::IFrameworkModule, public Core::ITimeScale {
 public:
  // Adds the context and the base systems, then hands `argument` to the context's Init.
  template <class Context>
  void Awake(const std::any& argument = {}) {
    Open();
    _context = AddSystem<Context>();
    AddBaseSystems(argument);
  }
  using IFrameworkModule::Awake;
  void Destroy() override { OnDestroy(); }
  bool isDestroyed() const { return destroyed_; }

  // A type that the world already holds is only returned.
  template <class T>
  engine::Ref<T> AddSystem() {
    if (const engine::Ref<T> held = GetSystem<T>()) return held;
    const engine::Ref<T> system = _systems.Add<T>();
    Install(*system);
    return system;
  }
  template <class T>
  engine::Ref<T> AddSystemManager() {
    T* manager = Core::Entity::Pop<T>();
    InstallManager(*manager);
    return manager;
  }
  void AddFixedUpdateSystem();
  template <class T>
  engine::Ref<T> GetSystem() const {
    return _systems.Get<T>();
  }

  // The live list of a component type. Only components attached after the first call are entered in it.
  ComponentList& GetComponents(const std::type_info& type) { return _components[type]; }
  template <class T>
  ComponentList& GetComponents() {
    return GetComponents(typeid(T));
  }
  void InnerAddComponent(const std::type_info& type, IComponent& component);
  void RemoveComponent(IComponent& component);

  void Update(float frameSeconds);
  void LateUpdate(float frameSeconds);
  void FixedUpdate();
  // Stops and continues all three phases.
  void Pause();
  void Resume();

  void SetTimeScale(float scale);
  float timeScale() const override { return _timeScale; }
  float deltaTime() const override { return deltaTime_; }
  float fixedDeltaTime() const override { return fixedDeltaTime_; }

  engine::Ref<IContext> context() const { return _context; }

  engine::Ref<engine::Node> root;  // the parent of the world's nodes
  engine::Ref<EntityManager> entity;
  engine::Ref<EventSystem> evt;
  engine::Ref<UpdateSystem> update;
  engine::Ref<LateUpdateSystem> lateUpdate;
  engine::Ref<FixedUpdateSystem> fixedUpdate;
  Core::Timer::TimerManager timer;
  EntityDict data;
  Core::Test::UpdateModule updateModule;  // its lists outlast Destroy

 protected:
  virtual void OnDestroy();
  void RemoveSystem(engine::Ref<ISystem> system);

 private:
  void Open();
  void AddBaseSystems(const std::any& argument);
  void Install(ISystem& system);
  void InstallManager(ISystemManager& manager);
  float Scaled(float seconds) const { return isTimeScaleChanged ? seconds * _timeScale : seconds; }

  bool isTimeScaleChanged = false;
  float _timeScale = 1;
  float deltaTime_ = 0;
  float fixedDeltaTime_ = 0;
  bool destroyed_ = false;
  engine::Ref<WorldLauncher> _launcher;
  engine::Ref<IContext> _context;
  std::unordered_map<std::type_index, ComponentList> _components;
  std::unordered_map<std::type_index, std::set<std::type_index>> _compTypes;  // the other lists that a type is in
  EntityDict _systems;
  engine::List<engine::Ref<ISystemManager>> _systemManagers;
  engine::Ref<UpdateManager> _updateManager;
  engine::Ref<LateUpdateManager> _lateUpdateManager;
  engine::Ref<FixedUpdateManager> _fixedUpdateManager;
};

// A world's first system: it holds what the others share, and adds them.
class IContext : public ISystem {
 public:
  virtual void Init(const std::any& /*argument*/) {}

  template <class T>
  void AddSystem() {
    world()->AddSystem<T>();
  }
};

// A world and a context that know each other's type.
template <class Context>
class IWorldT : public IWorld {
 public:
  engine::Ref<Context> context() const { return IWorld::context().template As<Context>(); }
};

template <class OwnWorld>
class IContextT : public IContext {
 public:
  engine::Ref<OwnWorld> world() const { return IContext::world().template As<OwnWorld>(); }
};

// Passes the engine's phases to a world, and destroys that world with its node.
class WorldLauncher : public engine::Component {
 public:
  void SetWorld(IWorld& world) { _world = world; }
  // Destroys the world and switches itself off.
  void Destroy();

 protected:
  void OnDestroy() override { Destroy(); }

 private:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  engine::Ref<IWorld> _world;
};

}  // namespace ECS
