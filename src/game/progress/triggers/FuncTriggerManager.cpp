/*
 * Turns a trigger id into its config row and offers the row to the receivers. Concurrent receivers
 * enter at once in Trigger, while exclusive ones run one at a time for the id at the front of
 * triggerQuene. runningTask and curTriggerIndex hold the place in that walk, and Finish moves it
 * on when the running receiver is done.
 */
#include "game/progress/triggers/FuncTriggerManager.h"

#include <algorithm>

#include "data/config/ConfigTables.h"

namespace Core {

void FuncTriggerManager::RegisterGameTriggers() {
  Register<TaskTrigger>();
  Register<GameStartTrigger>();
  Register<BattleEndTrigger>();
  Register<FuncOpenTrigger>();
  Add<WindowOpenTriggerReceiver>(/*isExclusive=*/true);
  Add<GuideTriggerReceiver>(/*isExclusive=*/true);
}

void FuncTriggerManager::Adopt(engine::Shared<ITriggerReceiver> receiver, bool isExclusive) {
  receiver->Init(*this);
  Receivers& receivers = isExclusive ? exclusiveItems : concurrentItems;
  receivers.push_back(std::move(receiver));
  receivers.Sort([](const auto& a, const auto& b) { return Sort(*a, *b) < 0; });
}

ITriggerReceiver* FuncTriggerManager::Find(const std::type_info& type) const {
  for (const Receivers* receivers : {&exclusiveItems, &concurrentItems}) {
    for (const auto& receiver : *receivers) {
      // Compares the exact type, so a receiver is not found by its base class.
      if (ITriggerReceiver& held = *receiver; typeid(held) == type) return &held;
    }
  }
  return nullptr;
}

void FuncTriggerManager::Trigger(int triggerId) {
  const TriggerRow row = game::cfg().FuncTriggerConfig()[triggerId];
  if (!row) return;
  // A feature that opens is announced by both of its keepers, and would fire its trigger twice: once waiting or
  // running is enough. Else the guide that the first brings would come again after the player put it off with "Later".
  if (std::find(triggerQuene.begin(), triggerQuene.end(), triggerId) != triggerQuene.end()) return;
  // Loops over a copy, so that a receiver may change the list from within EnterFunc.
  for (const auto& receiver : Receivers(concurrentItems)) {
    if (receiver->IsCanEnter(row)) receiver->EnterFunc(row);
  }
  triggerQuene.push_back(triggerId);
  TryTriggerNext();
}

void FuncTriggerManager::TryTriggerNext() {
  while (!runningTask && !triggerQuene.empty()) DoExclusiveItems(game::cfg().FuncTriggerConfig()[triggerQuene.front()]);
}

void FuncTriggerManager::DoExclusiveItems(TriggerRow row) {
  // Goes on from the stored index, not from 0. If receivers 0 and 2 of three accept the row, 0
  // enters, Finish moves the index to 1, 1 refuses and 2 enters; the next Finish makes it 3, and
  // the id is done.
  for (; curTriggerIndex < exclusiveItems.Count(); ++curTriggerIndex) {
    const auto receiver = exclusiveItems[curTriggerIndex];
    if (!receiver->IsCanEnter(row)) continue;
    // Set before entering, because Finish ignores any receiver but the running one, and this one
    // may be done within EnterFunc.
    runningTask = receiver.Get();
    return receiver->EnterFunc(row);
  }
  curTriggerIndex = 0;
  // The id leaves the queue only here, so Trigger drops repeats of it until its last receiver is
  // done.
  triggerQuene.pop_front();
}

void FuncTriggerManager::Finish(ITriggerReceiver& receiver) {
  if (receiver.GetState() != ETaskState::Done || runningTask.Get() != &receiver) return;
  runningTask = nullptr;
  ++curTriggerIndex;
  TryTriggerNext();
}

void FuncTriggerManager::OnDispose() {
  for (const auto& receiver : std::exchange(exclusiveItems, {})) receiver->Destroy();
  for (const auto& receiver : std::exchange(concurrentItems, {})) receiver->Destroy();
  for (const auto& [type, source] : std::exchange(triggers, {})) source->Destroy();
  runningTask = nullptr;
  curTriggerIndex = 0;
  triggerQuene.clear();
}

}  // namespace Core
