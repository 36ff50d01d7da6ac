#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Label;
class Node;
}  // namespace engine

class MarketUICell;

// One shelf of three cells: its frame, its lock and the goods that stand on it. An open shelf hears every landing
// (MarketCheckMatch) and clears itself when its three fronts are equal goods: the shelf's clip
// "A_MarketShelfClear" squeezes the goods away, calls PlayScaleAnimEnd (the goods go) and then RefreshGridUI (the
// cells are drawn again and MarketItemRemove tells the board).
class MarketGridUIGroup : public engine::Component {
 public:
  static void Describe(engine::Type<MarketGridUIGroup>& type);

  int Id() const { return id; }
  bool IsSpecialGrid() const { return isSpecialGrid; }
  bool IsUnlock() const { return isUnlock; }
  // A clear of this shelf is being played.
  bool IsClearing() const { return closeGridState; }
  const engine::List<engine::Ref<MarketUICell>>& Cells() const { return cellList; }

  // An open shelf shows its frame and goods; a closed one its lock, with the way to open it. The special shelf
  // stands on the board only while the board is stuck.
  void SetUnlockState(bool unlocked);
  // The markers of a deeper stack show on all three cells when any of them holds more than one good.
  void SetBlockShow();
  void CheckMatch();
  // Draws the three cells again from their stacks.
  void SetCellData();
  // The end of the clear: the goods go, with a burst on each cell.
  void RemoveItemId();
  // After the clear: the cells are drawn again and the board hears of it.
  void RefreshGridUI();
  // Ends a running clear at once: its animation stops, and its end and its refresh each run once.
  void FinishClear();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ClipPlayer> ScaleAnim();

  int id = 0;
  engine::Ref<engine::Node> unlock;
  engine::Ref<engine::Node> box;
  engine::Ref<engine::Node> itemGroup;
  engine::Ref<engine::Label> lockTxt;
  engine::List<engine::Ref<MarketUICell>> cellList;
  engine::Ref<engine::ClipPlayer> scaleAnim;
  bool isSpecialGrid = false;
  bool isUnlock = false;
  bool closeGridState = false;
  bool clearEnded = false;
};

// The node that holds a shelf's goods; the shelf's clear clip plays on it and its events reach the shelf.
class MarketItemGroup : public engine::Component {
 public:
  static void Describe(engine::Type<MarketItemGroup>& type);

  void PlayScaleAnimEnd();
  void RefreshGridUI();

 private:
  engine::Ref<MarketGridUIGroup> marketGridUIGroup;
};
