#include "framework/core/ecs/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/pools/PoolData.h"

namespace ECS {

void EventHandler::TryAdd(const IEventTarget* target, EventAction<IEvent> action, int sortPosition) {
  if (listeners_.Any([target](const Listener& listener) { return listener.target == target; })) return;
  listeners_.Insert(sortPosition < 0 ? listeners_.Count() : sortPosition, {target, std::move(action), ++lastSerial_});
}

void EventHandler::Remove(const IEventTarget* target) {
  listeners_.RemoveIf([target](const Listener& listener) { return listener.target == target; });
}

void EventHandler::HandleEvent(IEvent& event) {
  const int countAtStart = listeners_.Count();
  for (int i = 0; i < listeners_.Count(); ++i) {
    const int64_t called = listeners_[i].serial;
    const auto name = [&] { return fmt::format("listener {} of {}", called, engine::TypeName(typeid(event))); };
    try {
      listeners_[i].action(event);
      if (listeners_.Count() > countAtStart) throw engine::Error("不允许在 监听中回调中添加新监听 ：" + name());
    } catch (const std::exception& error) {
      engine::Log::Write(engine::LogKind::Exception,
                         fmt::format("{} method:[HandleEvent] action:{}", error.what(), name()));
    }
    // The walk goes on behind the listener, wherever it stands now, or at the place that it left.
    const auto isCalled = [called](const Listener& listener) { return listener.serial == called; };
    const auto found = std::find_if(listeners_.begin(), listeners_.end(), isCalled);
    i = found == listeners_.end() ? i - 1 : static_cast<int>(found - listeners_.begin());
  }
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
  game::poolData().Push(event);
}

// The handlers themselves stay: a listener may be destroying the world from inside one of them.
void EventSystem::OnDestroy() {
  for (auto& [event, handler] : _handlers) handler.Clear();
}

}  // namespace ECS
