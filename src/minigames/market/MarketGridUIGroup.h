#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class MarketUICell;

// One shelf of three cells: its frame, its lock and the goods that stand on it.
class MarketGridUIGroup : public engine::Component {
 public:
  static void Describe(engine::Type<MarketGridUIGroup>& type);

  int Id() const { return id; }
  bool IsSpecialGrid() const { return isSpecialGrid; }
  bool IsUnlock() const { return isUnlock; }
  const engine::List<engine::Ref<MarketUICell>>& Cells() const { return cellList; }

  // An open shelf shows its frame and goods; a closed one its lock, with the way to open it.
  void SetUnlockState(bool unlocked);

 private:
  int id = 0;
  engine::Ref<engine::Node> unlock;
  engine::Ref<engine::Node> box;
  engine::Ref<engine::Node> itemGroup;
  engine::Ref<engine::Label> lockTxt;
  engine::List<engine::Ref<MarketUICell>> cellList;
  bool isSpecialGrid = false;
  bool isUnlock = false;
  bool closeGridState = false;
};

// The node that holds a shelf's goods.
class MarketItemGroup : public engine::Component {
 public:
  static void Describe(engine::Type<MarketItemGroup>& type);

 private:
  engine::Ref<MarketGridUIGroup> marketGridUIGroup;
};
