/*
 * Numbers entities, keeps them by id and passes their coming and going to the sub managers. An
 * entity is in the map before its components are made, and out of it before it is destroyed.
 */
#include "framework/core/ecs/EntityManager.h"

namespace ECS {

template <class Notice>
void EntityManager::TellSubManagers(Notice notice) {
  for (int i = 0; i < subEntityManagers.Count(); ++i) {
    if (subEntityManagers[i]) notice(*subEntityManagers[i]);
  }
}

// The world must be set before InitBaseComponents, which enters components in its lists. Sub
// managers hear of the entity before it has its transform.
void EntityManager::Enter(Entity_ECS& entity, int kind) {
  entity.id = ++_entityId;
  entity.world = world();
  entity.context = context();
  _items[entity.id] = entity;
  TellSubManagers([&](ISubEntityManager& manager) { manager.OnAddEntity(entity, kind); });
  entity.InitBaseComponents();
  entity.Awake();
}

void EntityManager::Destroy(int id) {
  const engine::Ref<Entity_ECS> entity = Get(id);
  // An unknown id, or a nested call for the same entity, ends here.
  if (!_items.Remove(id)) return;
  TellSubManagers([&](ISubEntityManager& manager) { manager.OnRemoveEntity(*entity); });
  entity->Destroy();
}

void EntityManager::AddSubManager(ISubEntityManager& manager) {
  if (!subEntityManagers.Contains(&manager)) subEntityManagers.emplace_back(manager);
}

void EntityManager::OnDestroy() {
  // One entity's end may be another's, so each leaves the map before it goes.
  for (const int id : _items.Keys()) {
    const engine::Ref<Entity_ECS> entity = Get(id);
    if (_items.Remove(id)) entity->Destroy();
  }
  TellSubManagers([](ISubEntityManager& manager) { manager.OnClear(); });
  subEntityManagers.clear();
  _entityId = 0;
}

}  // namespace ECS
