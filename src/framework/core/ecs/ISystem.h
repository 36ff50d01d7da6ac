#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/ecs/IEvent.h"
#include "framework/core/entities/Entity.h"

namespace ECS {

class IComponent;
class IContext;
class IWorld;

using ComponentList = engine::List<engine::Ref<IComponent>>;

// A system joins each phase of its world whose interface it has.
class IUpdateSystem {
 public:
  virtual void Update() = 0;

 protected:
  ~IUpdateSystem() = default;
};

class ILateUpdateSystem {
 public:
  virtual void LateUpdate() = 0;

 protected:
  ~ILateUpdateSystem() = default;
};

class IFixedUpdateSystem {
 public:
  virtual void FixedUpdate() = 0;

 protected:
  ~IFixedUpdateSystem() = default;
};

// One concern of a world. A world holds at most one system of each type.
class ISystem : public Core::Entity, public IEventTarget {
 public:
  void SetWorld(IWorld& owner, engine::Ref<IContext> ownerContext);
  engine::Ref<IWorld> world() const { return _world; }
  engine::Ref<IContext> context() const { return _context; }

  // The type of the components that the system wants to find in `items`, if any.
  virtual const std::type_info* itemType() const { return nullptr; }
  virtual bool enabled() const { return _enabled; }
  virtual void SetEnabled(bool enabled) { _enabled = enabled; }

  // A negative position appends the listener.
  template <class T>
  void AddEvent(EventAction<T> action, int sortPosition = -1) {
    Listen(typeid(T), ForAnyEvent(std::move(action)), sortPosition);
  }
  template <class T>
  void RemoveEvent() {
    StopListening(typeid(T));
  }

  engine::Ptr<ComponentList> items;

 protected:
  void RemoveEvents();
  void OnDestroy() override { RemoveEvents(); }

 private:
  void Listen(const std::type_info& event, EventAction<IEvent> action, int sortPosition);
  void StopListening(const std::type_info& event);

  engine::Ref<IWorld> _world;
  engine::Ref<IContext> _context;
  bool _enabled = true;
};

}  // namespace ECS
