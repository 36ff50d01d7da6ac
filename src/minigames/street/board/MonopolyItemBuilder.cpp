/*
 * Hands out pooled copies for the street board and takes them back, with a live list beside each
 * kind. A spawn makes the pools if need be, takes a copy, puts it under its layer, shows it and
 * lists it; a recycle hides it, returns it to its pool and drops it from the list. Square items
 * have a pool per template, and the id stamped on each copy leads it back to the right one.
 */
#include "minigames/street/board/MonopolyItemBuilder.h"

#include "data/save/records/StreetMapRecords.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/services/Random.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyItem.h"
#include "minigames/street/board/MonopolyPlayer.h"

namespace {

// Sets the parent before showing the copy, so it never appears outside its layer. Gives nothing
// when the pool does.
template <class T>
engine::Ref<T> Take(Korvel::UObjectPool<T>& pool, const engine::Ref<engine::Node>& parent) {
  const engine::Ref<T> copy = pool.Spawn();
  if (!copy) return {};
  if (parent) copy->GetNode().SetParent(parent);
  copy->GetNode().SetActive(true);
  return copy;
}

// Touches no live list: the callers keep theirs in step.
template <class T>
void Give(Korvel::UObjectPool<T>& pool, const engine::Ref<T>& copy) {
  if (!copy) return;
  copy->GetNode().SetActive(false);
  pool.Recycle(copy);
}

}  // namespace

void MonopolyItemBuilder::Describe(engine::Type<MonopolyItemBuilder>& type) {
  type.Base<Component>()
      .Field("itemsHolder", &MonopolyItemBuilder::itemsHolder)
      .Field("moveItemLayer", &MonopolyItemBuilder::moveItemLayer)
      .Field("enemyPlayerLayer", &MonopolyItemBuilder::enemyPlayerLayer)
      .Field("itemTemplates", &MonopolyItemBuilder::itemTemplates)
      .Required("moveItem", &MonopolyItemBuilder::moveItem)
      .Required("monopolyPlayer", &MonopolyItemBuilder::monopolyPlayer);
}

void MonopolyItemBuilder::Awake() { MakePools(); }

void MonopolyItemBuilder::MakePools() {
  // Awake and the spawn methods all come through here, so a spawn before Awake still finds its
  // pools and a later call makes none twice.
  if (_pooled) return;
  _pooled = true;
  for (const auto& itemTemplate : itemTemplates) {
    if (!itemTemplate) continue;
    itemTemplate->SetInsId(itemTemplate->InstanceId());
    itemsPoolMap[itemTemplate->InsId()].CreatePool(itemTemplate, 0, itemsHolder);
  }
  if (moveItem) _poolMoveItem.CreatePool(moveItem, 0, moveItemLayer);
  if (monopolyPlayer) _poolPlayerItem.CreatePool(monopolyPlayer, 0, enemyPlayerLayer);
}

engine::Ref<MonopolyItem> MonopolyItemBuilder::SpawnItem(int templateInsId) {
  MakePools();
  const auto pool = itemsPoolMap.find(templateInsId);
  if (pool == itemsPoolMap.end()) return {};
  const auto item = Take(pool->second, itemsHolder);
  if (!item) return {};
  // RecycleMonopolyItem looks the pool up by this id.
  item->SetInsId(templateInsId);
  items.push_back(item);
  return item;
}

engine::Ref<MonopolyItem> MonopolyItemBuilder::GetRandomItem() {
  if (itemTemplates.empty()) return {};
  // An empty slot in the templates can be drawn too, and then gives no item.
  const auto& chosen = itemTemplates[engine::Random::Side().Range(0, itemTemplates.Count())];
  return chosen ? SpawnItem(chosen->InstanceId()) : nullptr;
}

void MonopolyItemBuilder::RecycleMonopolyItem(engine::Ref<MonopolyItem> item) {
  if (!item) return;
  const auto pool = itemsPoolMap.find(item->InsId());
  if (pool != itemsPoolMap.end()) Give(pool->second, item);
  items.Remove(item);
}

engine::Ref<MonopolyMoveItem> MonopolyItemBuilder::SpawnMoveItem() {
  MakePools();
  const auto floater = Take(_poolMoveItem, moveItemLayer);
  if (floater) _moveItems.push_back(floater);
  return floater;
}

void MonopolyItemBuilder::RecycleMonopolyMoveItem(engine::Ref<MonopolyMoveItem> floater) {
  if (_moveItems.empty() || !floater) return;
  // Only a floater still on the live list goes on to the pool, so recycling one twice returns it
  // once.
  if (!_moveItems.Remove(floater)) return;
  Give(_poolMoveItem, floater);
}

void MonopolyItemBuilder::ClearAllMoveItemObjs() {
  // The live list is emptied first and the loop walks the old one.
  for (const auto& floater : std::exchange(_moveItems, {})) Give(_poolMoveItem, floater);
}

engine::Ref<MonopolyPlayer> MonopolyItemBuilder::SpawnPlayerItem(int layer) {
  MakePools();
  const auto figure = Take(_poolPlayerItem, enemyPlayerLayer);
  if (!figure) return {};
  figure->SetSortingOrder(layer);
  _playerItems.push_back(figure);
  return figure;
}

void MonopolyItemBuilder::RecycleMonopolyPlayerItem(engine::Ref<MonopolyPlayer> figure) {
  if (_playerItems.empty() || !figure) return;
  // Read before the figure goes back to the pool, as its square's record is still to be cleared.
  const int gridId = figure->GridId();
  if (_playerItems.Remove(figure)) Give(_poolPlayerItem, figure);
  if (const auto data = MonopolyMapMgr::Instance().OpenMapData()) {
    if (const auto square = data->GetMonopolyGridData(gridId)) square->RoleIdList().clear();
  }
}

void MonopolyItemBuilder::RecycleGridIndexMonopolyPlayerItem(int gridId) {
  // Walks a copy, because recycling removes from the live list. The id is matched one above the
  // figure's index: 5 finds the figure whose GridIdx is 4.
  for (const auto& figure : engine::List(_playerItems)) {
    if (figure && figure->GridIdx() + 1 == gridId) return RecycleMonopolyPlayerItem(figure);
  }
}

void MonopolyItemBuilder::ClearAllPlayerItemObjs() {
  for (const auto& figure : std::exchange(_playerItems, {})) Give(_poolPlayerItem, figure);
}

void MonopolyItemBuilder::ClearAllObjs() {
  for (const auto& item : engine::List(items)) RecycleMonopolyItem(item);
}

// Leaves the square items out, whatever its name suggests; ClearAllObjs recycles those alone.
void MonopolyItemBuilder::ClearAllItemObjs() {
  ClearAllMoveItemObjs();
  ClearAllPlayerItemObjs();
}
