#pragma once

#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "framework/core/entities/Entity.h"

namespace ECS {

// At most one entity of each type, in the order they came.
class EntityDict {
 public:
  // The entity of that type, or a new one.
  template <class T>
  engine::Ref<T> Add() {
    if (!Get<T>()) items[typeid(T)] = Core::Entity::Pop<T>();
    return Get<T>();
  }
  template <class T>
  engine::Ref<T> Get() const {
    return static_cast<T*>(items.Get(typeid(T)).Get());
  }

  // These leave the entity alive.
  template <class T>
  bool Remove() {
    return Remove(typeid(T));
  }
  bool Remove(const std::type_info& type) { return items.Remove(type); }

  // Destroys every entity, the oldest first.
  void Destroy();

 private:
  engine::OrderedMap<std::type_index, engine::Lease<Core::Entity>> items;
};

}  // namespace ECS
