#pragma once

#include <unordered_map>

#include "framework/core/Game.h"
#include "framework/core/Owner.h"
#include "framework/core/events/EventAction.h"
#include "framework/core/events/EventKey.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core::Event {

inline constexpr int kUnlimitedCalls = -1;

// One listener of one event.
struct EventInfo {
  bool IsRemoved() const { return count == 0 || !action || target.IsGone(); }

  Owner target;
  EventCall action;
  int priority = 0;
  int count = kUnlimitedCalls;  // calls left
};

// The listeners of one event, by ascending priority and then in the order they came.
class EventEntry {
 public:
  void Add(EventInfo listener);
  void RemoveAction(const EventCall& action);
  void RemoveTarget(const Owner& target);
  void RemoveAll();

  // Calls the listeners; what one of them throws ends the walk.
  void Send(const EventValues& values);
  // Drops the dead listeners, unless a send is still walking them. True when none is left.
  bool RemoveUnUsedItems();

  // Dead listeners count until they are dropped.
  int usedCount() const { return static_cast<int>(list.size()); }

 private:
  EventInfo* getEventInfo(const EventCall& action) const;
  void Sort();

  std::vector<std::unique_ptr<EventInfo>> list;
  int sending_ = 0;
  bool unsorted_ = false;
};

// The event bus, reached as game::event(). A send calls its listeners at once; they may add, remove and send.
class EventManager : public SingletonBase<EventManager> {
 public:
  // Adding an equal listener again only replaces its owner, priority and count. Lower priorities run first.
  template <class... Values>
  void Add(Owner target, EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0,
           int count = kUnlimitedCalls) {
    AddEvent(event, {target, std::move(action.call), priority, count});
  }
  template <class... Values>
  void Add(EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0, int count = kUnlimitedCalls) {
    AddEvent(event, {{}, std::move(action.call), priority, count});
  }
  template <class... Values>
  void AddOnce(Owner target, EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0) {
    AddEvent(event, {target, std::move(action.call), priority, 1});
  }
  template <class... Values>
  void AddOnce(EventKey<Values...> event, ListenerOf<Values...> action, int priority = 0) {
    AddEvent(event, {{}, std::move(action.call), priority, 1});
  }
  template <class... Values>
  void Remove(EventKey<Values...> event, ListenerOf<Values...> action) {
    RemoveEvent(event, action.call);
  }

  // A listener's error ends the send. It is logged when the event has values, and reaches the sender when it has none.
  template <class... Values>
  void Send(EventKey<Values...> event, std::type_identity_t<Values>... values) {
    Deliver(event, EventValues(std::tie(values...)));
  }

  // The same for plain numbers.
  void Add(Owner target, EventKey<> event, EventAction<> action, int priority = 0, int count = kUnlimitedCalls);
  void Add(EventKey<> event, EventAction<> action, int priority = 0, int count = kUnlimitedCalls);
  void AddOnce(Owner target, EventKey<> event, EventAction<> action, int priority = 0);
  void AddOnce(EventKey<> event, EventAction<> action, int priority = 0);
  void Remove(EventKey<> event, EventAction<> action);
  void Send(EventKey<> event);

  // Removes every listener that was added with this owner.
  void RemoveAll(Owner target);
  void Clear();

  // The event whose listeners are being called, for one that hears several; -1 outside a send.
  int CurrentId() const { return currentId_; }

  const EventEntry* GetEventEntry(int evtId) const;
  const std::unordered_map<int, EventEntry>& Entries() const { return events; }

 protected:
  void OnDispose() override { Clear(); }

 private:
  void AddEvent(int evtId, EventInfo listener);
  void RemoveEvent(int evtId, const EventCall& action);
  void Deliver(int evtId, const EventValues& values);

  std::unordered_map<int, EventEntry> events;
  int currentId_ = -1;
};

}  // namespace Core::Event
