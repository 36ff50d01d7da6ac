/*
 * Keeps the counters by id and the badges by instance id, and links them: each counter above 0 in
 * number also lists the badges that show it. A change goes to the counter first, then to the store
 * of silenced counters, then to the listed badges, which read both back through the manager.
 * RedDotEvent stands apart from this and ties rules to the event bus, so that an event makes a
 * rule run.
 */
#include "framework/reddot/RedDotManager.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventManager.h"

Core::RedDotManager& game::red() { return Core::RedDotManager::Instance(); }

namespace Core {

using engine::Ref;

void RedDotInfo::AddRedItem(Ref<IRedDotItem> item) {
  // TryAdd keeps the first entry, so a badge that names the same counter twice is refreshed once
  // per change.
  if (funcId > RedDotFuncId::none) items.TryAdd(item->GetInstanceId(), item);
}

void RedDotInfo::UpdateItems() const {
  for (const Ref<IRedDotItem>& item : items.Values()) {
    if (!item || !item->IsValid() || engine::Guard("Red dot", [&] { item->UpdateRedState(); })) continue;
    std::string notes;
    for (const std::string& note : testList) notes += note + "\n";
    engine::Log::Error("RedDotItem Crash Error key:{}", item->GetInstanceId());
    engine::Log::Error("RedDotItem Crash Error name:{}", notes);
    engine::Log::Error("RedDotItem Crash Error name:{}", item->GetName());
  }
}

engine::List<std::string> RedDotInfo::GetItemsName() const {
  engine::List<std::string> names;
  for (const auto& [id, item] : items) {
    if (item) names.push_back(item->GetName());
  }
  return names;
}

void RedDotManager::AddRed(RedDotFuncId functionId, int count, bool updateView) {
  if (count <= 0) return;
  GetRedInfo(functionId).AddRed(count);
  // Has to precede the refresh: badges leave out silenced counters, so they would otherwise redraw
  // without this one.
  manualHideRed->AddRed(functionId);
  if (updateView) GetRedInfo(functionId).UpdateItems();
}

void RedDotManager::SetRed(RedDotFuncId functionId, int count, bool updateView) {
  RedDotInfo& info = GetRedInfo(functionId);
  // An equal count also leaves the silence in place: a silenced counter at 1 that is set to 1
  // stays silent, while setting it to 2 wakes it in the default store.
  if (info.count == count) return;
  info.SetRedCount(count);
  manualHideRed->SetRed(functionId);
  if (updateView) info.UpdateItems();
}

void RedDotManager::RemoveRed(RedDotFuncId functionId, int count) {
  if (count <= 0) return;
  GetRedInfo(functionId).RemoveRed(count);
  manualHideRed->RemoveRed(functionId);
  GetRedInfo(functionId).UpdateItems();
}

void RedDotManager::ResetRed(RedDotFuncId functionId) {
  if (GetRedInfo(functionId).count <= 0) return;
  GetRedInfo(functionId).Clear();
  // Lifts the silence and also redraws the badges, so the count must be 0 by now.
  SetManualHide(functionId, false);
}

void RedDotManager::ResetAllRedDotCount() {
  for (auto& [id, info] : redInfos) info.Clear();
  // Badges are hidden directly rather than recomputed, so their OnValueChange is not raised. They
  // stay registered and react to the next change.
  for (const Ref<IRedDotItem>& item : redItems.Values()) {
    if (item) item->Hide();
  }
  manualHideRed->Dispose();
}

void RedDotManager::SetManualHide(RedDotFuncId functionId, bool isHide, bool updateView) {
  manualHideRed->SetManualHide(functionId, isHide);
  if (updateView) GetRedInfo(functionId).UpdateItems();
}

void RedDotManager::SetRedDotManualHide(std::unique_ptr<IRedDotManualHide> store) {
  // Null brings back the default store, so the pointer that the other methods use unchecked is not
  // empty. Silences held by the old store are not carried over.
  manualHideRed = store ? std::move(store) : std::make_unique<RedDotManualHide>();
}

RedDotInfo& RedDotManager::GetRedInfo(RedDotFuncId functionId) {
  RedDotInfo& info = redInfos[functionId];
  // An entry made by the lookup above starts with id 0, and a counter with that id refuses badges.
  info.funcId = functionId;
  return info;
}

void RedDotManager::AddRedItem(Ref<IRedDotItem> item) {
  if (!item || !item->IsValid() || !redItems.TryAdd(item->GetInstanceId(), item)) return;
  GetRedInfo(item->GetFunctionId()).AddRedItem(item);
  for (const RedDotFuncId id : item->GetFunctionIds()) GetRedInfo(id).AddRedItem(item);
  item->UpdateRedState();
}

void RedDotManager::RemoveRedItem(const IRedDotItem& item) {
  // A badge that is not registered ends here, so a repeated call changes nothing.
  if (!redItems.Remove(item.GetInstanceId())) return;
  GetRedInfo(item.GetFunctionId()).RemoveRedItem(item);
  for (const RedDotFuncId id : item.GetFunctionIds()) GetRedInfo(id).RemoveRedItem(item);
}

void RedDotManager::ShowRedInEditor() {
  itemList = redItems.Values();
  infoList = redInfos.Values().Where([](const RedDotInfo& info) { return info.funcId > RedDotFuncId::none; });
}

void RedDotEvent::AddListeners(const engine::List<RedDotListener>& listeners) {
  RemoveListeners();
  for (const RedDotListener& listener : listeners) {
    // Events {5, 0, 7} give two callbacks, one passing 5 and one passing 7. A rule without a
    // positive id is not bound, and RefreshAll does not run it either.
    for (const int id : listener.eventIds.Where([](int candidate) { return candidate > 0; })) {
      game::event().Add(this, id, calls_.emplace_back([method = listener.method, id] { method(id); }));
    }
  }
}

void RedDotEvent::RemoveListeners() {
  game::event().RemoveAll(this);
  calls_.clear();
}

void RedDotEvent::RefreshAll() const {
  // Walks a copy, so a rule may rebind or remove the listeners while the loop runs.
  for (const engine::Callback& call : engine::List(calls_)) call();
}

}  // namespace Core
