/*
 * Delivers a world's events to the listeners of their exact class. Each delivery keeps a cursor in
 * its handler, which adding and removing adjust, so listeners may leave, or send the same event
 * again, in the middle of one.
 */
#include "framework/core/ecs/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/pools/PoolData.h"

namespace ECS {

void EventHandler::TryAdd(const IEventTarget* target, EventAction<IEvent> action, int sortPosition) {
  if (IndexOf(target) >= 0) return;
  const int index = sortPosition < 0 ? listeners_.Count() : sortPosition;
  listeners_.Insert(index, {target, std::move(action)});
  // With the next listener at 2, an insertion at 1 moves the cursor to 3; one at 2 leaves it, and
  // the newcomer is called next.
  for (int& next : cursors_) next += index < next;
}

void EventHandler::Remove(const IEventTarget* target) {
  const int index = IndexOf(target);
  if (index < 0) return;
  listeners_.RemoveAt(index);
  // If listener 0 removes itself while it runs, the cursor goes from 1 back to 0, where its
  // successor now stands.
  for (int& next : cursors_) next -= index < next;
}

int EventHandler::IndexOf(const IEventTarget* target) const {
  for (int i = 0; i < listeners_.Count(); ++i) {
    if (listeners_[i].target == target) return i;
  }
  return -1;
}

void EventHandler::HandleEvent(IEvent& event) {
  const int countAtStart = listeners_.Count();
  for (cursors_.push_back(0); cursors_.back() < listeners_.Count();) {
    // The cursor moves on before the call, as Remove counts on it.
    const int index = cursors_.back()++;
    const auto name = [&] { return fmt::format("listener {} of {}", index, engine::TypeName(typeid(event))); };
    try {
      listeners_[index].action(event);
      // Thrown only to reach the log below; the new listener stays.
      if (listeners_.Count() > countAtStart) throw engine::Error("不允许在 监听中回调中添加新监听 ：" + name());
    } catch (const std::exception& error) {
      engine::Log::Write(engine::LogKind::Exception,
                         fmt::format("{} method:[HandleEvent] action:{}", error.what(), name()));
    }
  }
  cursors_.pop_back();
}

void EventSystem::Remove(const std::type_info& event, const IEventTarget* target) {
  if (const auto found = _handlers.find(event); found != _handlers.end()) found->second.Remove(target);
}

void EventSystem::Remove(const IEventTarget* target) {
  for (auto& [event, handler] : _handlers) handler.Remove(target);
}

void EventSystem::Send(IEvent* event) {
  if (!event) return;
  if (const auto found = _handlers.find(typeid(*event)); found != _handlers.end()) found->second.HandleEvent(*event);
  // An event without listeners goes back to the pool too.
  game::poolData().Push(event);
}

// The handlers themselves stay: a listener may be destroying the world from inside one of them.
void EventSystem::OnDestroy() {
  for (auto& [event, handler] : _handlers) handler.Clear();
}

}  // namespace ECS
