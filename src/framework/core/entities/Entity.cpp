/*
 * Runs an entity's life between pool and parent. Pop takes it from the pool, OnResume makes it
 * live again, and Destroy detaches it from updates, timers, parent and children before OnDestroy
 * runs and the pool gets it back. The disposed_ flag decides which of these steps still apply.
 * Parent and child links are changed in pairs, and the update agent with its type bits records
 * which module still lists the entity.
 */
#include "framework/core/entities/Entity.h"

#include "framework/core/ecs/World.h"
#include "framework/core/entities/IdGenerator.h"
#include "framework/core/pools/PoolData.h"

namespace Core {
namespace {

std::string TimeSourceName(const Test::UpdateModule& module) {
  return module.iTimeScale ? engine::TypeName(typeid(*module.iTimeScale)) : "";
}

}  // namespace

Entity* Entity::Pop(const std::type_info& type, Pool::Maker make) {
  return &dynamic_cast<Entity&>(*game::poolData().GetOrAddSpawn(type).Pop(make));
}

void Entity::OnResume() {
  isFromPool = true;
  disposed_ = false;
  if (_instanceId <= 0) _instanceId = IdGenerator::Instance().GenerateId();
}

void Entity::OnRecycle() { Destroy(false); }

void Entity::Destroy(bool cache) {
  // The flag is set before any other step, so a Destroy that comes back from OnDestroy, or an
  // OnRecycle on an entity already destroyed, returns here and nothing is torn down or pooled
  // twice.
  if (std::exchange(disposed_, true)) return;
  World* const global = World::Find();
  if (global) global->updateModule.RemoveUpdate(this);
  RemoveAllUpdate();
  if (global) global->timer.Cancel(Owner(this));
  // By the time OnDestroy runs, parent() is null and the child list is empty.
  LeaveParent();
  DestroyChildren();
  OnDestroy();
  if (_instanceId <= 0) {
    engine::Log::Error("Fetal Error:{} instanceId is Error:{}", engine::TypeName(typeid(*this)), _instanceId);
  }
  EndLeases();
  // An entity that was not resumed by the pool is never pushed into it, whatever `cache` says.
  if (cache && isFromPool) game::poolData().Push(this);
}

void Entity::SetParent(Entity& newParent) {
  if (&newParent == this) throw engine::Error(engine::TypeName(typeid(*this)) + " : cant set parent self");
  if (_parent == &newParent || (!_parent && newParent.disposed_)) return;
  LeaveParent();
  _parent = newParent;
  newParent._children.push_back(this);
  OnParentChange();
}

void Entity::LeaveParent() {
  if (_parent) _parent->_children.Remove(this);
  _parent = nullptr;
}

// A child's OnDestroy may destroy its siblings, so the list is read anew for each.
void Entity::DestroyChildren() {
  while (!_children.empty()) {
    Entity* child = _children.front();
    child->LeaveParent();
    child->Destroy();
  }
}

Entity* Entity::FindChild(const std::type_info& exactType, bool (*isKind)(Entity&), bool showLog) const {
  Entity* found = _children.Find([&](Entity* child) { return typeid(*child) == exactType; });
  // An exact match wins over an earlier derived one: with children Derived, Base, a search for
  // Base gives the second.
  if (!found && isKind) found = _children.Find([&](Entity* child) { return isKind(*child); });
  if (!found && showLog) engine::Log::Error("{} : 不存在，请检查是否添加了", engine::TypeName(exactType));
  return found;
}

void Entity::SetUpdateAgent(Test::UpdateModule& module, EUpdateType type) {
  if (_updateAgent && _updateAgent != &module) {
    throw engine::Error(fmt::format("Trying to set update agent is different from the update module. {} <-> {}",
                                    TimeSourceName(module), TimeSourceName(*_updateAgent)));
  }
  _updateAgent = module;
  _updateType |= static_cast<int>(type);
}

void Entity::RemoveUpdateAgent(const Test::UpdateModule& module, EUpdateType type) {
  // The module of a former life may take its item out long after another one has listed the entity.
  if (_updateAgent != &module) return;
  // An entity listed for two phases keeps its agent until both bits are cleared; only then may
  // another module take it.
  _updateType &= ~static_cast<int>(type);
  if (_updateType == 0) _updateAgent = nullptr;
}

void Entity::RemoveAllUpdate() {
  _updateType = 0;
  // The agent is cleared before the removals, so a RemoveUpdateAgent call made during them finds
  // no match and returns.
  if (const auto module = std::exchange(_updateAgent, nullptr)) {
    module->RemoveUpdate(this);
    module->RemoveLateUpdate(this);
    module->RemoveFixedUpdate(this);
  }
}

void EntityBehaviour::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) Refresh();
}

bool EntityBehaviour::enabledInHierarchy() const {
  return _enabled && (!parent() || parent().As<EntityBehaviour>()->enabledInHierarchy());
}

void EntityBehaviour::Refresh() {
  const bool running = enabledInHierarchy();
  // Hooks run only when the effective state changes: enabling an entity below a disabled parent
  // leaves it at false and calls nothing.
  if (std::exchange(_runtimeEnabled, running) != running) running ? OnEnable() : OnDisable();
}

}  // namespace Core
