#pragma once

#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "framework/core/ecs/IComponent.h"

namespace ECS {

// A numbered thing in a world: a set of components, one of each type. Its EntityManager makes and destroys it.
class Entity_ECS : public engine::Object {
 public:
  // The component of that type, or a new one, which is entered in the world's list and woken.
  template <class T>
  engine::Ref<T> Add() {
    if (const engine::Ref<T> held = Get<T>()) return held;
    T* component = Core::Entity::Pop<T>();
    Attach(*component);
    return component;
  }

  // Only a component of exactly type `T` counts.
  template <class T>
  engine::Ref<T> Get() const {
    return _comps.Get(typeid(T)).template As<T>();
  }
  template <class T>
  bool TryGet(engine::Ref<T>& component) const {
    return static_cast<bool>(component = Get<T>());
  }
  template <class T>
  bool IsContain() const {
    return _comps.Contains(typeid(T));
  }
  // The same, else the first component that is a `T`.
  template <class T>
  engine::Ref<T> GetInAll() const {
    if (IsContain<T>()) return Get<T>();
    for (const auto& [type, component] : _comps) {
      if (const engine::Ref<T> found = component.template As<T>()) return found;
    }
    return {};
  }

  template <class T>
  bool Remove() {
    return IsContain<T>() && Remove(*_comps.At(typeid(T)));
  }
  bool Remove(IComponent& component);

  // Destroys the components and, with `cache`, returns the entity to the pool.
  void Destroy(bool cache = true);

  // A copy, in the order they were attached.
  engine::List<engine::Ref<IComponent>> comps() const { return _comps.Values(); }
  int childCount() const { return _comps.Count(); }

  virtual void InitBaseComponents() { ts = Add<TransformComponent>(); }
  virtual void Awake() {}

  int id = 0;
  engine::Ref<TransformComponent> ts;
  engine::Ref<IWorld> world;
  engine::Ref<IContext> context;
  std::string name;

 protected:
  virtual void OnDestroy() {}
  void DestroyChildren();

 private:
  void Attach(IComponent& component);

  engine::OrderedMap<std::type_index, engine::Ref<IComponent>> _comps;
};

}  // namespace ECS
