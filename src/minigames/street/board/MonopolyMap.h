#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"
#include "minigames/street/board/MonopolyGrid.h"

#include <map>

class MonopolyItemBuilder;
struct MonopolyMapData;

// A street board: the ring of squares the token walks, and lookups of its squares by kind, cell and grid id.
class MonopolyMap : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyMap>& type);

  // Rebuilds the ring and binds every square to its record of `data`, each with a new item from the builder.
  void Init(engine::Ref<MonopolyItemBuilder> builder, engine::Shared<MonopolyMapData> data);
  // None when `index` is past the ring.
  engine::Ref<MonopolyGrid> GetMoveableGrid(int index) const;
  int MoveableGridsCount() const { return moveableGrids.Count(); }
  engine::Ref<MonopolyGrid> GetByIdMonopolyGrid(int gridId) const;
  // Every square gives its item back to the pool.
  void RecycleAllGridItems();
  // The index-th square of the first kind; for the debug controls.
  engine::Ref<MonopolyGrid> GetGridByCell(int index) const;
  void AddMoveableGrids(const engine::List<engine::Ref<MonopolyGrid>>& squares);
  const engine::List<engine::Ref<MonopolyGrid>>& Grids() const { return grids; }
  const engine::List<engine::Ref<MonopolyGrid>>& GridsOfType(MonopolyGrid::GridType type) const;
  engine::Ref<engine::Node> GetBranchStoreBtn() const { return branchStoreBtn; }
  engine::Ref<MonopolyItemBuilder> ItemBuilder() const { return itemBuilder; }
  engine::Shared<MonopolyMapData> MapData() const { return _mapData; }
  // While a boss can be fought the boss gate breathes, as the bar's Boss Battle button does, where the boss is taken
  // on; the street screen's boss ladder says when.
  void ShowBossDue(bool due);
  bool IsBossDueShown() const;

 protected:
  void Awake() override;

 private:
  engine::List<engine::Ref<MonopolyGrid>> originalGrids;
  engine::List<engine::Ref<MonopolyGrid>> grids;
  std::map<MonopolyGrid::GridType, engine::List<engine::Ref<MonopolyGrid>>> gridMap;
  std::map<int, engine::Ref<MonopolyGrid>> _gridCellMap;
  engine::List<engine::Ref<MonopolyGrid>> moveableGrids;
  engine::Ref<engine::Node> branchStoreBtn;
  engine::Ref<MonopolyItemBuilder> itemBuilder;
  engine::Shared<MonopolyMapData> _mapData;
  std::map<int, engine::Ref<MonopolyGrid>> _monopolyGridIdMap;
};
