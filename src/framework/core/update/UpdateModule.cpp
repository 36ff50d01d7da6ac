/*
 * Runs lists of objects whose calls may add, remove or destroy items during the pass. Removing
 * only marks a place, and the next pass to reach it takes it out. Places live in a deque and are
 * reused through a spare list, so pointers to them stay valid while the lists change.
 */
#include "framework/core/update/UpdateModule.h"

#include "engine/core/Log.h"

namespace Core {

void IUpdateEntity::Update() {
  // With interval 2 the count starts at 1: pass 1 raises it to 2, pass 2 calls and resets it to 0,
  // and the next call is on pass 5.
  if (curCount < intervalFrame) {
    ++curCount;
    return;
  }
  updateAction(*target);
  curCount = 0;
}

UpdateAgent::UpdateAgent(Test::UpdateModule& module, EUpdateType type) : _manager(module), _updateType(type) {}

void UpdateAgent::AddAction(engine::Object* target, IUpdateEntity::Action action, int interval) {
  if (!target) return;
  IUpdateEntity* known = Find(target);
  IUpdateEntity& item = known ? *known : Append(*target);
  item.updateAction = action;
  // Adding an item again before a pass has taken it out cancels its removal.
  item.isMarkRemove = false;
  item.intervalFrame = interval;
  item.curCount = 1;
  if (auto* tracking = dynamic_cast<ISetUpdateModule*>(target)) tracking->SetUpdateAgent(_manager, _updateType);
}

void UpdateAgent::Remove(const engine::Object* target) {
  if (IUpdateEntity* item = Find(target)) item->isMarkRemove = true;
}

void UpdateAgent::Update() {
  engine::Guard("UpdateAgent Update ", [this] {
    // The size is read anew each time, so an item added during the pass is still reached in it.
    // After TakeOut the index stays, as the next item has moved into that place.
    for (size_t i = 0; i < items.size();) {
      if (items[i]->isMarkRemove || !items[i]->life.IsAlive()) {
        TakeOut(i);
      } else {
        items[i++]->Update();
      }
    }
  });
}

void UpdateAgent::Destroy() {
  spare_.insert(spare_.end(), items.begin(), items.end());
  items.clear();
  map.clear();
}

// A new object may stand at the address of a destroyed one whose place is still listed.
IUpdateEntity* UpdateAgent::Find(const engine::Object* target) const {
  const auto found = map.find(target);
  return found != map.end() && found->second->life.IsAlive() ? found->second : nullptr;
}

IUpdateEntity& UpdateAgent::Append(engine::Object& target) {
  if (spare_.empty()) spare_.push_back(&storage_.emplace_back());
  IUpdateEntity& item = *items.emplace_back(spare_.back());
  spare_.pop_back();
  item = {.target = &target, .life = target.GetLife()};
  map[&target] = &item;
  return item;
}

void UpdateAgent::TakeOut(size_t index) {
  IUpdateEntity* item = spare_.emplace_back(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  // The address may by now belong to a newer object with its own place, whose entry must stay.
  if (const auto entry = map.find(item->target); entry != map.end() && entry->second == item) map.erase(entry);
  // A destroyed target must not be touched, not even by the cast below.
  if (!item->life.IsAlive()) return;
  if (auto* tracking = dynamic_cast<ISetUpdateModule*>(item->target))
    tracking->RemoveUpdateAgent(_manager, _updateType);
}

void Test::UpdateModule::Destroy() {
  _updateAgent.Destroy();
  _lateUpdateAgent.Destroy();
  _fixedUpdateAgent.Destroy();
  iTimeScale = nullptr;
}

}  // namespace Core
