#pragma once

#include <any>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TextCodec.h"
#include "framework/core/singletons/Singleton.h"

namespace Korvel {

// Messages keyed by a value of `T`, such as an enumeration. Listeners are called from the lowest priority up, and
// among equals the newest first.
template <class T>
class MsgCenter : public Singleton<MsgCenter<T>> {
 public:
  using Arguments = engine::List<std::any>;
  using EventListenerDelegate = engine::Delegate<void(T, const Arguments&)>;

  // The listeners of one key.
  class Info {
   public:
    int Find(const EventListenerDelegate& func) const {
      const auto found = std::find_if(funcs.begin(), funcs.end(), [&](const Entry& e) { return e.func == func; });
      return found == funcs.end() ? -1 : static_cast<int>(found - funcs.begin());
    }

    // A listener that is there already keeps its place and priority, and stays even if it was about to go.
    void Add(const EventListenerDelegate& func, int priority) {
      if (const int index = Find(func); index >= 0) {
        funcs[index].isRemoving = false;
        return;
      }
      const auto isBefore = [=](const Entry& entry) { return entry.priority < priority; };
      funcs.insert(std::partition_point(funcs.begin(), funcs.end(), isBefore), {func, priority});
    }

    // During a call the listener falls silent at once, and goes when the call has ended.
    void Remove(const EventListenerDelegate& func) {
      const int index = Find(func);
      if (index < 0) return;
      if (isExecute) {
        funcs[index].isRemoving = true;
      } else {
        funcs.RemoveAt(index);
      }
    }

    void Clear() { funcs.clear(); }

    // Reaches the listeners that were there when it began. One that throws ends the call.
    void Call(T type, const Arguments& arguments) {
      isExecute = true;
      for (const Entry& entry : engine::List<Entry>(funcs)) {
        const int index = Find(entry.func);
        if (index >= 0 && !funcs[index].isRemoving) entry.func(type, arguments);
      }
      isExecute = false;
      funcs.RemoveIf([](const Entry& entry) { return entry.isRemoving; });
    }

   private:
    struct Entry {
      EventListenerDelegate func;
      int priority = 0;
      bool isRemoving = false;
    };

    engine::List<Entry> funcs;
    bool isExecute = false;
  };

  void Add(T type, const EventListenerDelegate& listener, int priority = 0) {
    if (!listener.IsSet()) return engine::Log::Error("registerObserver: listener不能为空");
    notifications[type].Add(listener, priority);
  }

  void Remove(T type, const EventListenerDelegate& listener) {
    if (!listener.IsSet()) return engine::Log::Error("removeObserver: listener不能为空");
    if (Info* info = notifications.Find(type)) info->Remove(listener);
  }

  void RemoveAll() {
    for (auto& [type, info] : notifications) info.Clear();
  }

  // What a listener throws reaches the sender, nested in an error that names the key.
  void SendMsg(T type, const Arguments& arguments = {}) {
    try {
      if (Info* info = notifications.Find(type)) info->Call(type, arguments);
    } catch (const std::exception& error) {
      const std::string message = fmt::format("Error dispatching event{}: {} ", engine::ToText(type), error.what());
      std::throw_with_nested(engine::Error(message));
    }
  }

 private:
  engine::OrderedMap<T, Info> notifications;
};

}  // namespace Korvel
