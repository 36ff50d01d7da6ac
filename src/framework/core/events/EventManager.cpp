#include "framework/core/events/EventManager.h"

#include "engine/core/Log.h"

namespace Core::Event {
namespace {

// Gives a variable another value until the end of the scope.
class ScopedValue {
 public:
  ScopedValue(int& variable, int value) : variable_(variable), before_(std::exchange(variable, value)) {}
  ~ScopedValue() { variable_ = before_; }

 private:
  int& variable_;
  int before_;
};

// The delegate stays, so that a listener which is removed and added within one send keeps its place and is not called
// a second time.
void Kill(EventInfo& listener) {
  listener.count = 0;
  listener.target = {};
}

}  // namespace

void EventEntry::Add(EventInfo listener) {
  // An event that is never sent would otherwise collect the listeners of everything that has come and gone.
  if (sending_ == 0) std::erase_if(list, [](const auto& info) { return info->count == 0 || !info->action; });

  if (EventInfo* known = getEventInfo(listener.action)) {
    unsorted_ |= known->priority != listener.priority;
    if (known->count == 0) {
      // Its call may be the one that is running, which must not use up the new count. So a new record takes its place.
      known->action = nullptr;
      const auto place = std::find_if(list.begin(), list.end(), [&](const auto& info) { return info.get() == known; });
      list.insert(place, std::make_unique<EventInfo>(std::move(listener)));
    } else {
      *known = std::move(listener);
    }
  } else {
    const auto runsEarlier = [&](const auto& info) { return info->priority <= listener.priority; };
    const auto place = std::find_if(list.rbegin(), list.rend(), runsEarlier).base();
    list.insert(place, std::make_unique<EventInfo>(std::move(listener)));
  }
  Sort();
}

void EventEntry::RemoveAction(const EventCall& action) {
  if (EventInfo* known = getEventInfo(action)) Kill(*known);
}

void EventEntry::RemoveTarget(const Owner& target) {
  for (const auto& info : list) {
    if (info->target == target) Kill(*info);
  }
}

void EventEntry::RemoveAll() {
  for (const auto& info : list) Kill(*info);
}

void EventEntry::Send(const EventValues& values) {
  Sort();
  const ScopedValue depth(sending_, sending_ + 1);
  for (size_t i = 0; i < list.size(); ++i) {
    EventInfo& listener = *list[i];
    if (!listener.IsRemoved()) listener.action(values);
    if (listener.count > 0) --listener.count;
    // During a send the list only grows, so the listener has at most been pushed back.
    while (list[i].get() != &listener) ++i;
  }
}

bool EventEntry::RemoveUnUsedItems() {
  if (sending_ > 0) return false;
  std::erase_if(list, [](const auto& info) { return info->IsRemoved(); });
  return list.empty();
}

EventInfo* EventEntry::getEventInfo(const EventCall& action) const {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& info) { return info->action == action; });
  return found == list.end() ? nullptr : found->get();
}

void EventEntry::Sort() {
  if (sending_ > 0 || !std::exchange(unsorted_, false)) return;
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void EventManager::Add(Owner target, EventKey<> event, EventAction<> action, int priority, int count) {
  AddEvent(event, {target, std::move(action.call), priority, count});
}

void EventManager::Add(EventKey<> event, EventAction<> action, int priority, int count) {
  AddEvent(event, {{}, std::move(action.call), priority, count});
}

void EventManager::AddOnce(Owner target, EventKey<> event, EventAction<> action, int priority) {
  Add(target, event, std::move(action), priority, 1);
}

void EventManager::AddOnce(EventKey<> event, EventAction<> action, int priority) {
  Add(event, std::move(action), priority, 1);
}

void EventManager::Remove(EventKey<> event, EventAction<> action) { RemoveEvent(event, action.call); }

void EventManager::Send(EventKey<> event) { Deliver(event, EventValues(std::tuple<>())); }

void EventManager::RemoveAll(Owner target) {
  if (!target.IsSet()) return;
  for (auto& [id, entry] : events) entry.RemoveTarget(target);
}

void EventManager::Clear() {
  for (auto entry = events.begin(); entry != events.end();) {
    entry->second.RemoveAll();
    entry = entry->second.RemoveUnUsedItems() ? events.erase(entry) : std::next(entry);
  }
}

const EventEntry* EventManager::GetEventEntry(int evtId) const {
  const auto found = events.find(evtId);
  return found == events.end() ? nullptr : &found->second;
}

void EventManager::AddEvent(int evtId, EventInfo listener) { events[evtId].Add(std::move(listener)); }

void EventManager::RemoveEvent(int evtId, const EventCall& action) {
  if (const auto found = events.find(evtId); found != events.end()) found->second.RemoveAction(action);
}

void EventManager::Deliver(int evtId, const EventValues& values) {
  const auto found = events.find(evtId);
  if (found == events.end()) return;
  EventEntry& entry = found->second;
  try {
    const ScopedValue current(currentId_, evtId);
    entry.Send(values);
  } catch (const std::exception& error) {
    if (values.IsEmpty()) throw;
    engine::Log::Write(engine::LogKind::Exception,
                       fmt::format("send Error eventId:{} {}e:{} ", evtId, values.ToString(), error.what()));
  }
  if (entry.RemoveUnUsedItems()) events.erase(evtId);
}

}  // namespace Core::Event
