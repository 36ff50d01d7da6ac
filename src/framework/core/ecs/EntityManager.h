#pragma once

#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/ecs/ISystem.h"
#include "framework/core/pools/PoolData.h"

namespace ECS {

// Is told about a world's entities, to keep its own view of them.
class ISubEntityManager {
 public:
  virtual void OnAddEntity(Entity_ECS& /*entity*/, int /*kind*/) {}
  virtual void OnRemoveEntity(Entity_ECS& /*entity*/) {}
  // The world is ending; its entities went without OnRemoveEntity.
  virtual void OnClear() {}

 protected:
  ~ISubEntityManager() = default;
};

// Makes, numbers and destroys a world's entities.
class EntityManager : public ISystem {
 public:
  using Entities = engine::OrderedMap<int, engine::Ref<Entity_ECS>>;

  template <std::derived_from<Entity_ECS> T>
  engine::Ref<T> Create(int kind = 0) {
    T* entity = game::poolData().Pop<T>();
    Enter(*entity, kind);
    return entity;
  }
  engine::Ref<Entity_ECS> Get(int id) const { return _items.Get(id); }
  const Entities& items() const { return _items; }

  void Destroy(int id);
  void Destroy(const Entity_ECS& entity) { Destroy(entity.id); }

  void AddSubManager(ISubEntityManager& manager);

 protected:
  void OnDestroy() override;

 private:
  void Enter(Entity_ECS& entity, int kind);
  template <class Notice>
  void TellSubManagers(Notice notice);

  Entities _items;
  engine::List<engine::Ref<ISubEntityManager>> subEntityManagers;
  int _entityId = 0;
};

}  // namespace ECS
