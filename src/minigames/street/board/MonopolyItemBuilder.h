#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/UObjectPool.h"

#include <map>

class MonopolyItem;
class MonopolyMoveItem;
class MonopolyPlayer;

// The pools of the board: square items (one pool per template), reward floaters and enemy figures. Nothing on the
// board is made or destroyed while it is played.
class MonopolyItemBuilder : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyItemBuilder>& type);

  const engine::List<engine::Ref<MonopolyItem>>& ItemTemplates() const { return itemTemplates; }
  // None when no pool was made from that template.
  engine::Ref<MonopolyItem> SpawnItem(int templateInsId);
  // A template chosen at random, spawned from its pool.
  engine::Ref<MonopolyItem> GetRandomItem();
  void RecycleMonopolyItem(engine::Ref<MonopolyItem> item);
  engine::Ref<MonopolyMoveItem> SpawnMoveItem();
  void RecycleMonopolyMoveItem(engine::Ref<MonopolyMoveItem> moveItem);
  void ClearAllMoveItemObjs();
  engine::Ref<MonopolyPlayer> SpawnPlayerItem(int layer);
  // Also empties the enemy list of the figure's square in the open map's record.
  void RecycleMonopolyPlayerItem(engine::Ref<MonopolyPlayer> player);
  void RecycleGridIndexMonopolyPlayerItem(int gridId);
  // The squares' enemy lists stay.
  void ClearAllPlayerItemObjs();
  void ClearAllObjs();
  void ClearAllItemObjs();
  const engine::List<engine::Ref<MonopolyPlayer>>& PlayerItems() const { return _playerItems; }
  const engine::List<engine::Ref<MonopolyItem>>& Items() const { return items; }
  const engine::List<engine::Ref<MonopolyMoveItem>>& MoveItems() const { return _moveItems; }

 protected:
  void Awake() override;

 private:
  void MakePools();

  engine::Ref<engine::Node> itemsHolder, moveItemLayer, enemyPlayerLayer;
  engine::List<engine::Ref<MonopolyItem>> itemTemplates;
  engine::Ref<MonopolyMoveItem> moveItem;
  engine::Ref<MonopolyPlayer> monopolyPlayer;
  engine::List<engine::Ref<MonopolyItem>> items;
  std::map<int, Korvel::UObjectPool<MonopolyItem>> itemsPoolMap;
  engine::List<engine::Ref<MonopolyMoveItem>> _moveItems;
  Korvel::UObjectPool<MonopolyMoveItem> _poolMoveItem;
  engine::List<engine::Ref<MonopolyPlayer>> _playerItems;
  Korvel::UObjectPool<MonopolyPlayer> _poolPlayerItem;
  bool _pooled = false;
};
