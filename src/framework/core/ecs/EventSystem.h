#pragma once

#include <typeindex>
#include <unordered_map>

#include "framework/core/ecs/ISystem.h"

namespace ECS {

// The listeners of one event class.
class EventHandler {
 public:
  // A target that is already listening keeps its first action. A negative position appends.
  void TryAdd(const IEventTarget* target, EventAction<IEvent> action, int sortPosition = -1);
  void Remove(const IEventTarget* target);
  void Clear() { listeners_.clear(); }

  // A listener's error is logged and the delivery goes on; so is the adding of a listener meanwhile.
  void HandleEvent(IEvent& event);

 private:
  struct Listener {
    const IEventTarget* target;
    EventAction<IEvent> action;
  };

  int IndexOf(const IEventTarget* target) const;

  engine::List<Listener> listeners_;
  engine::List<int> cursors_;  // for each delivery under way, the position of its next listener
};

// A world's own events, apart from the game's event bus.
class EventSystem : public ISystem {
 public:
  template <class T>
  void Add(const IEventTarget* target, EventAction<T> action, int sortPosition = -1) {
    Handler(typeid(T)).TryAdd(target, ForAnyEvent(std::move(action)), sortPosition);
  }
  template <class T>
  void Remove(const IEventTarget* target) {
    Remove(typeid(T), target);
  }
  void Remove(const std::type_info& event, const IEventTarget* target);
  // From every class of event.
  void Remove(const IEventTarget* target);

  template <class T>
  void Send() {
    Send(IEvent::Pop<T>());
  }
  // Delivers the event and returns it to the pool.
  void Send(IEvent* event);

  EventHandler& Handler(const std::type_info& event) { return _handlers[event]; }

 protected:
  void OnDestroy() override;

 private:
  std::unordered_map<std::type_index, EventHandler> _handlers;
};

}  // namespace ECS
