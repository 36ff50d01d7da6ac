#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace engine {
class RectTransform;
}  // namespace engine

class MarketCellData;
class MarketGridUIGroup;
class MarketItemData;
class MarketUICell;

// A column and a row of the board; row 0 is the top one. Either is -1 off the board.
struct MarketCellPos {
  int x = -1;
  int y = -1;
  bool operator==(const MarketCellPos&) const = default;
};

// The board's cell area: it finds the shelves and cells that its layout holds and maps pointer positions onto them.
class MarketGridBuilder : public engine::Component {
 public:
  static void Describe(engine::Type<MarketGridBuilder>& type);

  // Measures the area as rows x cols equal cells and finds the shelves and cells (once per board).
  void Initialization(int rows, int cols);

  // Local coordinates from the middle of the area.
  MarketCellPos LocalPosToCellPos(float x, float y) const;
  // A point in design pixels from the screen's lower left corner.
  MarketCellPos ScreenPointToCellPos(engine::Vec2 point) const;

  // The board position of the cell at `index` of the layout's cells: its slot plus three per shelf of its row.
  static int CellIndexToPos(int index, int shelfId);

  engine::Ref<MarketGridUIGroup> GetMarketGridUIGroup(int index) const;
  const engine::List<engine::Ref<MarketUICell>>& CellList() const { return cellList; }
  const engine::List<engine::Ref<MarketGridUIGroup>>& MarketGridUIGroups() const { return marketGridUIGroups; }
  engine::Ref<MarketUICell> CellAt(int pos) const;

  // Binds every cell to the board's stack at its position (on MarketUIShowOnMatch): an open shelf's empty cell gets
  // a blank stack, so that goods can be dropped there; a locked one is bound to none. Running clears end first.
  void RefreshAllCell();
  // Ends every clear that is being played, each exactly once.
  void FinishAllClears();
  bool IsMarketGridUIGroupUnlock(int shelfId) const;
  // Hides every cell before the fly-in.
  void HideAllCellData();
  void ClearAllCellData();
  void OnPlayTipsScaleAnim(const engine::List<int>& positions);
  void OnStopTipsScaleAnim(const engine::List<int>& positions);
  // The first good of a stack with this id, or null.
  static engine::Shared<MarketItemData> GetItemData(const MarketCellData& stack, int id);
  // Blanks the first good of a stack with this id; false when it holds none.
  static bool SetItemDataBlank(const MarketCellData& stack, int id);

  // Cells made from `cellTemplate` instead of the layout's own, one for every stack, row by row. The board keeps the
  // cells of its layout; these are for a board whose layout brings none.
  void UpdateAllCell();
  void ClearAllCell();
  // The middle of cell (x, y) from the middle of the area; y counts up.
  engine::Vec2 CellToLocalPos(int x, int y) const;
  const engine::List<engine::Ref<MarketUICell>>& SpawnedCells() const { return cells; }

  int RowCount() const { return rowCount; }
  int ColCount() const { return colCount; }
  float CellWidth() const { return cellWidth; }
  float CellHeight() const { return cellHeight; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindViews();

  engine::Ref<engine::RectTransform> rectTrans;
  int rowCount = 0;
  int colCount = 0;
  float cellWidth = 0;
  float cellHeight = 0;
  float totalWidth = 0;
  float totalHeight = 0;
  bool viewsFound = false;
  engine::List<engine::Ref<MarketUICell>> cellList;
  std::map<int, engine::Ref<MarketGridUIGroup>> gridMap;
  std::map<int, engine::Ref<MarketUICell>> cellMap;
  engine::List<engine::Ref<MarketGridUIGroup>> marketGridUIGroups;
  std::string cellTemplate = "MarketCell";
  engine::List<engine::Ref<engine::Node>> cellPool;  // spawned cells put aside
  engine::List<engine::Ref<MarketUICell>> cells;
};
