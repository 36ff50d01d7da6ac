#pragma once

#include "framework/core/events/EventManager.h"

// Listening in an owner's name: its listeners fall silent when it is gone, and one RemoveAll ends them.
namespace Core::EntityEx {

template <class... Values>
void AddEvent(Owner owner, EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0,
              int count = Event::kUnlimitedCalls) {
  game::event().Add(owner, event, std::move(action), priority, count);
}

template <class... Values>
void AddEventOnce(Owner owner, EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0) {
  game::event().AddOnce(owner, event, std::move(action), priority);
}

// A listener is known by its delegate alone, whoever owns it.
template <class... Values>
void Remove(Owner /*owner*/, EventKey<Values...> event, ListenerOf<Values...> action) {
  game::event().Remove(event, std::move(action));
}

inline void RemoveAll(Owner owner) { game::event().RemoveAll(owner); }

}  // namespace Core::EntityEx

// Panels listen in the same way.
namespace BaseUIEx = Core::EntityEx;
