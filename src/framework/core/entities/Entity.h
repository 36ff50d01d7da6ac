#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/Game.h"
#include "framework/core/Owner.h"
#include "framework/core/pools/PoolSpawn.h"
#include "framework/core/update/IUpdate.h"

namespace Core {

// The base of what lives in memory only, and comes and goes often. An entity is taken from the pool with Pop, may own
// child entities, and goes back with Destroy. It keeps its fields from one life to the next: reset them in OnDestroy.
class Entity : public engine::Object,
               public Pool::IObjectPool,
               public IObjectNull,
               public IUpdate,
               public ISetUpdateModule {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Never null. Keep it in a Ref, or in a Lease to notice when this life has ended.
  template <std::derived_from<Entity> T>
  static T* Pop() {
    return static_cast<T*>(Pop(typeid(T), &Pool::Make<T>));
  }
  static Entity* Pop(const std::type_info& type, Pool::Maker make = nullptr);

  // Ends the entity's updates and timers, destroys its children, calls OnDestroy and, with `cache`, returns it to the
  // pool. A second call does nothing.
  void Destroy(bool cache = true);
  // Destroys the entity in a variable, if there is one, and clears the variable.
  template <class Holder>
  requires requires(Holder holder) { holder->Destroy(); }
  static void Destroy(Holder& entity) {
    if (entity) entity->Destroy();
    entity = nullptr;
  }

  // The same in every life; -1 for an entity that did not come from the pool.
  int64_t InstanceId() const { return _instanceId; }
  bool IsDisposed() const { return disposed_; }
  bool IsNil() const override { return disposed_; }

  // For whoever sets the entity up; Pop calls neither.
  virtual void Awake() {}
  virtual void Start() {}
  void OnUpdate() override {}

  engine::Ref<Entity> parent() const { return _parent; }
  void SetParent(Entity& newParent);
  const engine::List<Entity*>& children() const { return _children; }
  int childCount() const { return _children.Count(); }

  // The child that Get finds, or a new one.
  template <class T>
  engine::Ref<T> Add() {
    const engine::Ref<T> found = Get<T>();
    return found ? found : AddIgnoreExist<T>();
  }
  template <class T>
  engine::Ref<T> Add(T* child) {
    child->SetParent(*this);
    return child;
  }
  template <class T>
  engine::Ref<T> AddIgnoreExist() {
    return Add(Pop<T>());
  }
  template <class T>
  engine::Ref<T> GetOrAdd() {
    return Add<T>();
  }

  // The first child of exactly type `T`, else the first that is a `T`.
  template <class T>
  engine::Ref<T> Get(bool showLog = false) const {
    const auto isKind = [](Entity& child) { return dynamic_cast<T*>(&child) != nullptr; };
    return dynamic_cast<T*>(FindChild(typeid(T), isKind, showLog));
  }
  template <class T>
  bool TryGet(engine::Ref<T>& child) const {
    return static_cast<bool>(child = Get<T>());
  }
  // Only a child of exactly type `T` counts.
  template <class T>
  bool IsContain() const {
    return FindChild(typeid(T), nullptr, false) != nullptr;
  }
  // Destroys the child that Get finds.
  template <class T>
  bool Remove() {
    Entity* child = dynamic_cast<Entity*>(Get<T>().Get());
    if (child) child->Destroy();
    return child != nullptr;
  }

  template <class T>
  engine::Ref<T> As() {
    return dynamic_cast<T*>(this);
  }

  void OnRecycle() override;
  void OnResume() override;
  // An entity is on the lists of one module at a time; a second one throws.
  void SetUpdateAgent(Test::UpdateModule& module, EUpdateType type) override;
  void RemoveUpdateAgent(const Test::UpdateModule& module, EUpdateType type) override;

  std::string name;

 protected:
  virtual void OnDestroy() {}
  virtual void OnParentChange() {}

  void DestroyChildren();
  void RemoveAllUpdate();

 private:
  Entity* FindChild(const std::type_info& exactType, bool (*isKind)(Entity&), bool showLog) const;
  void LeaveParent();

  int64_t _instanceId = -1;
  bool disposed_ = false;
  bool isFromPool = false;
  engine::Ref<Entity> _parent;
  engine::List<Entity*> _children;
  engine::Ref<Test::UpdateModule> _updateAgent;
  int _updateType = 0;  // EUpdateType bits
};

// An entity that can be switched off, and counts as off while any of its ancestors is.
class EntityBehaviour : public Entity {
 public:
  bool enabled() const { return _enabled; }
  // Children are not told.
  void SetEnabled(bool enabled);
  // Every ancestor must be an EntityBehaviour.
  bool enabledInHierarchy() const;

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  void OnParentChange() override { Refresh(); }

 private:
  void Refresh();

  bool _runtimeEnabled = false;
  bool _enabled = true;
};

// An entity that is told about the modules added to it.
class EntityModule : public Entity {
 public:
  virtual void OnAdd(Entity& /*module*/) {}
};

}  // namespace Core
