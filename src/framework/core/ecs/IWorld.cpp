/*
 * Runs a world from its launcher's frame callbacks: each phase goes to a system manager, which
 * runs the systems that joined it. Open readies the launcher, AddBaseSystems fills the world, and
 * OnDestroy empties it but keeps the launcher for another Open. Components are listed by type, and
 * a system's `items` points at one of those lists.
 */
#include "framework/core/ecs/IWorld.h"

#include "engine/scene/Node.h"
#include "framework/core/TypeNames.h"
#include "framework/core/ecs/EntityManager.h"
#include "framework/core/ecs/EventSystem.h"

namespace ECS {
namespace {

// Far from the restaurant and from the interface.
constexpr engine::Vec2 kRootPosition{2000, 1000};
constexpr float kScaleTolerance = 1e-6f;

}  // namespace

void IWorld::Open() {
  destroyed_ = false;
  // A world opened again reuses its node and launcher.
  if (!_launcher) {
    root = engine::Node::Create("world_" + Core::ShortTypeName(typeid(*this)));
    root->KeepAcrossScenes();
    root->SetLocalPosition(kRootPosition);
    _launcher = root->AddComponent<WorldLauncher>();
    _launcher->SetWorld(*this);
  }
  _launcher->SetEnabled(true);
}

void IWorld::AddBaseSystems(const std::any& argument) {
  entity = AddSystem<EntityManager>();
  evt = AddSystem<EventSystem>();
  // The managers come before the update systems, since Install offers a system only to the
  // managers that are already there.
  _updateManager = AddSystemManager<UpdateManager>();
  _lateUpdateManager = AddSystemManager<LateUpdateManager>();
  _fixedUpdateManager = AddSystemManager<FixedUpdateManager>();
  update = AddSystem<UpdateSystem>();
  update->SetUpdateModel(updateModule);
  lateUpdate = AddSystem<LateUpdateSystem>();
  lateUpdate->SetUpdateModel(updateModule);
  AddSystem<TimerSystem>()->SetTimerManager(timer);
  // Comes last, so the context finds the base systems in place.
  _context->Init(argument);
}

void IWorld::AddFixedUpdateSystem() {
  fixedUpdate = AddSystem<FixedUpdateSystem>();
  fixedUpdate->SetUpdateModel(updateModule);
}

void IWorld::Install(ISystem& system) {
  for (const engine::Ref<ISystemManager>& manager : _systemManagers) manager->TryAdd(system);
  // The world, context and `items` are set before Awake, which may use them.
  system.SetWorld(*this, _context);
  if (const std::type_info* type = system.itemType()) system.items = &GetComponents(*type);
  system.Awake();
}

void IWorld::InstallManager(ISystemManager& manager) {
  _systemManagers.emplace_back(manager);
  manager.SetWorld(*this, _context);
  manager.Awake();
}

void IWorld::RemoveSystem(engine::Ref<ISystem> system) {
  if (!system) return;
  _systems.Remove(typeid(*system));
  for (const engine::Ref<ISystemManager>& manager : _systemManagers) manager->Remove(*system);
  system->Destroy();
}

void IWorld::InnerAddComponent(const std::type_info& type, IComponent& component) {
  // A type without a list is passed over.
  if (const auto list = _components.find(type); list != _components.end()) list->second.emplace_back(component);
  // An entry under a type other than the component's own is noted, so that RemoveComponent can
  // find that list as well.
  if (type != typeid(component)) _compTypes[typeid(component)].insert(type);
}

void IWorld::RemoveComponent(IComponent& component) {
  const auto removeFrom = [&](std::type_index type) {
    if (const auto list = _components.find(type); list != _components.end()) list->second.Remove(&component);
  };
  removeFrom(typeid(component));
  for (std::type_index other : _compTypes[typeid(component)]) removeFrom(other);
}

void IWorld::Update(float frameSeconds) {
  if (!_updateManager) return;
  // The scaled time is stored before the systems run, for them to read.
  deltaTime_ = Scaled(frameSeconds);
  _updateManager->Run(&IUpdateSystem::Update);
}

void IWorld::LateUpdate(float frameSeconds) {
  if (!_lateUpdateManager) return;
  fixedDeltaTime_ = Scaled(frameSeconds);
  _lateUpdateManager->Run(&ILateUpdateSystem::LateUpdate);
}

void IWorld::FixedUpdate() {
  if (_fixedUpdateManager) _fixedUpdateManager->Run(&IFixedUpdateSystem::FixedUpdate);
}

void IWorld::Pause() {
  // Disabling the launcher holds back the frame callbacks, and with them all three phases.
  if (!destroyed_) _launcher->SetEnabled(false);
}

void IWorld::Resume() {
  if (!destroyed_) _launcher->SetEnabled(true);
}

void IWorld::SetTimeScale(float scale) {
  _timeScale = scale;
  // The tolerance grows with scales above 1. A scale of 1.0000005 counts as unchanged, one of 1.01
  // as changed.
  isTimeScaleChanged = std::abs(scale - 1) >= kScaleTolerance * std::max(std::abs(scale), 1.0f);
}

void IWorld::OnDestroy() {
  if (destroyed_) return;
  // The context and systems go while the component lists and managers still exist.
  Core::Entity::Destroy(_context);
  _systems.Destroy();
  data.Destroy();
  _systemManagers.clear();
  // The lists are emptied but stay in the map under their types.
  for (auto& [type, list] : _components) list.clear();
  if (_launcher) _launcher->SetEnabled(false);
  destroyed_ = true;
  SetTimeScale(1);
  timer.Reset();
  update = nullptr;
  lateUpdate = nullptr;
  fixedUpdate = nullptr;
}

void WorldLauncher::Destroy() {
  if (_world) _world->Destroy();
  SetEnabled(false);
}

void WorldLauncher::Update() {
  // Hands over the engine's frame time; the world applies its own scale.
  if (_world) _world->Update(engine::Time::DeltaTime());
}

void WorldLauncher::LateUpdate() {
  if (_world) _world->LateUpdate(engine::Time::DeltaTime());
}

void WorldLauncher::FixedUpdate() {
  if (_world) _world->FixedUpdate();
}

}  // namespace ECS
