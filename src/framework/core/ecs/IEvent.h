#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/pools/IObjectPool.h"
#include "framework/core/pools/PoolSpawn.h"

namespace ECS {

// An event inside one world. Its class is its identity, and it goes back to the pool once it is delivered.
class IEvent : public engine::Object, public Core::Pool::IObjectPool {
 public:
  template <std::derived_from<IEvent> T>
  static T* Pop() {
    return static_cast<T*>(Pop(typeid(T), &Core::Pool::Make<T>));
  }

 private:
  static IEvent* Pop(const std::type_info& type, Core::Pool::Maker make);
};

// The player wants to skip the battle.
class BattleSkip : public IEvent {};

template <class T>
using EventAction = engine::Delegate<void(T&)>;

// Lets a listener of one event class stand among those of any.
template <class T>
EventAction<IEvent> ForAnyEvent(EventAction<T> action) {
  return [action = std::move(action)](IEvent& event) { action(static_cast<T&>(event)); };
}

// What listens to a world's events, with at most one listener for each class.
class IEventTarget {
 protected:
  ~IEventTarget() = default;
};

}  // namespace ECS
