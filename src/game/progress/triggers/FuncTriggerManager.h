#pragma once

#include <deque>
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"
#include "game/progress/triggers/FuncTriggers.h"
#include "game/progress/triggers/TriggerReceivers.h"

namespace Core {

// Turns game events into guides and queued windows without two of them fighting for the screen. Concurrent receivers
// get a trigger at once. Exclusive ones get it in turn, one running at a time, while later triggers wait in line.
class FuncTriggerManager : public SingletonBase<FuncTriggerManager>, public IFuncTriggerManager {
 public:
  // The sources and receivers that the game uses.
  void RegisterGameTriggers();

  // Starts a source; one of each type.
  template <std::derived_from<IFuncTrigger> T>
  void Register() {
    if (triggers.TryAdd(typeid(T), engine::MakeShared<T>())) triggers.At(typeid(T))->Init(*this);
  }
  // The receiver of that type, which is made if there is none.
  template <std::derived_from<ITriggerReceiver> T>
  engine::Ref<T> Add(bool isExclusive) {
    if (!Get<T>()) Adopt(engine::MakeShared<T>(), isExclusive);
    return Get<T>();
  }
  template <class T>
  engine::Ref<T> Get() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  // Below 0 when `a` goes first, which is the one with the higher sort id.
  static int Sort(const ITriggerReceiver& a, const ITriggerReceiver& b) { return b.GetSortId() - a.GetSortId(); }

  // An id without a row is ignored.
  void Trigger(int triggerId) override;
  // The running receiver is done: the trigger goes on to the next.
  void Finish(ITriggerReceiver& receiver);
  // Offers the waiting triggers until a receiver takes one.
  void TryTriggerNext();
  engine::Ref<ITriggerReceiver> GetPlayingFunc() const { return runningTask; }

 protected:
  void OnDispose() override;

 private:
  using Receivers = engine::List<engine::Shared<ITriggerReceiver>>;

  void Adopt(engine::Shared<ITriggerReceiver> receiver, bool isExclusive);
  ITriggerReceiver* Find(const std::type_info& type) const;
  void DoExclusiveItems(TriggerRow row);

  Receivers exclusiveItems;
  Receivers concurrentItems;
  std::deque<int> triggerQuene;  // the first is the one being offered
  engine::Ref<ITriggerReceiver> runningTask;
  int curTriggerIndex = 0;  // the exclusive receiver whose turn it is
  engine::OrderedMap<std::type_index, engine::Shared<IFuncTrigger>> triggers;
};

}  // namespace Core
