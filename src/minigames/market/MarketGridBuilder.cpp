/*
 * Ties the shelves and cells of the board's layout to the stacks held by MarketGameController.
 * Initialization measures the area and collects the views once; after that each
 * MarketUIShowOnMatch event ends the running clears and rebinds the cells. The n-th cell belongs
 * to the shelf at n / 3, so the layout must list its cells three to a shelf, in the order of the
 * shelves. Board positions are the keys by which the hint and the fly-in find a cell.
 * UpdateAllCell works apart from this, with a pool of cells made from a template.
 */
#include "minigames/market/MarketGridBuilder.h"

#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/scene/CameraEx.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"

#include <cmath>

void MarketGridBuilder::Describe(engine::Type<MarketGridBuilder>& type) {
  type.Base<Component>()
      .Field("rectTrans", &MarketGridBuilder::rectTrans)
      .Field("cellTemplate", &MarketGridBuilder::cellTemplate);
}

void MarketGridBuilder::Initialization(int rows, int cols) {
  rowCount = rows;
  colCount = cols;
  const engine::Ref<engine::RectTransform> rect = rectTrans ? rectTrans : GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->LocalRect().Size() : engine::Vec2();
  cellWidth = cols > 0 ? size.x / static_cast<float>(cols) : 0;
  cellHeight = rows > 0 ? size.y / static_cast<float>(rows) : 0;
  totalWidth = cellWidth * static_cast<float>(cols);
  totalHeight = cellHeight * static_cast<float>(rows);
  FindViews();
}

// Cells are found in the order of the layout; a shelf is whatever carries a shelf view and no cell view.
void MarketGridBuilder::FindViews() {
  // RefreshAllCell comes here as well, so an event that arrives before Initialization still finds
  // the views; the flag keeps shelves from being listed twice.
  if (viewsFound) return;
  viewsFound = true;
  cellList = GetNode().GetComponentsInChildren<MarketUICell>(true);
  int index = 0;
  for (const engine::Ref<MarketGridUIGroup>& shelf : GetNode().GetComponentsInChildren<MarketGridUIGroup>(true)) {
    if (shelf->GetComponent<MarketUICell>()) continue;
    gridMap[index++] = shelf;
    marketGridUIGroups.push_back(shelf);
  }
  for (int n = 0; n < cellList.Count(); ++n) {
    const auto shelf = GetMarketGridUIGroup(n / 3);
    if (shelf) cellMap[CellIndexToPos(n, shelf->Id())] = cellList[n];
  }
}

MarketCellPos MarketGridBuilder::LocalPosToCellPos(float x, float y) const {
  if (cellWidth <= 0 || cellHeight <= 0) return {};
  const float column = (x + totalWidth / 2) / cellWidth;
  const float row = (totalHeight / 2 - y) / cellHeight;
  MarketCellPos pos;
  // The range is tested before the cast, which cuts towards zero and would turn -0.5 into column
  // 0. With nine columns of width 100, x = -450 gives column 0, x = 449 gives 8 and x = 450 gives
  // -1. Column and row are judged apart, so one alone can be -1.
  pos.x = column < 0 || column >= static_cast<float>(colCount) ? -1 : static_cast<int>(column);
  pos.y = row < 0 || row >= static_cast<float>(rowCount) ? -1 : static_cast<int>(row);
  return pos;
}

MarketCellPos MarketGridBuilder::ScreenPointToCellPos(engine::Vec2 point) const {
  const engine::Ref<engine::RectTransform> rect = rectTrans ? rectTrans : GetComponent<engine::RectTransform>();
  if (!rect) return {};
  const engine::Vec3 local = CameraEx::ScreenToLocalPos(rect, point);
  // Local coordinates count from the pivot; the cells count from the middle of the rectangle.
  const engine::Vec2 centre = rect->LocalRect().Center();
  return LocalPosToCellPos(local.x - centre.x, local.y - centre.y);
}

// The column comes from the shelf's id, which counts from 1, and the row from the layout index,
// nine cells to a row. Index 13 on shelf 6 gives 1 + 3 * 2 + 9 * 1 = 16, the eighth column of the
// second row.
int MarketGridBuilder::CellIndexToPos(int index, int shelfId) {
  return index % 3 + 3 * ((shelfId - 1) % 3) + 9 * (index / 9);
}

engine::Ref<MarketGridUIGroup> MarketGridBuilder::GetMarketGridUIGroup(int index) const {
  const auto it = gridMap.find(index);
  return it == gridMap.end() ? engine::Ref<MarketGridUIGroup>() : it->second;
}

engine::Ref<MarketUICell> MarketGridBuilder::CellAt(int pos) const {
  const auto it = cellMap.find(pos);
  return it == cellMap.end() ? engine::Ref<MarketUICell>() : it->second;
}

void MarketGridBuilder::OnEnable() {
  game::event().Add(this, MsgType::MarketUIShowOnMatch, {this, &MarketGridBuilder::RefreshAllCell});
}

void MarketGridBuilder::OnDisable() { game::event().RemoveAll(this); }

void MarketGridBuilder::FinishAllClears() {
  for (const auto& shelf : marketGridUIGroups) {
    if (shelf) shelf->FinishClear();
  }
}

void MarketGridBuilder::RefreshAllCell() {
  FindViews();
  // This must come before SetUnlockState, which resets a shelf's clear flags: a clear still
  // running then would never send its MarketItemRemove.
  FinishAllClears();
  MarketGameController& controller = MarketGameController::Instance();
  controller.FinishAllClears();
  const engine::List<int>& open = controller.GetGridIds();
  const bool specialOpen = GameData::MarketData()->GetIsUnlockSpecialGrid();
  for (int n = 0; n < cellList.Count(); ++n) {
    const auto shelf = GetMarketGridUIGroup(n / 3);
    if (!shelf) continue;
    const int k = n % 3;
    const int s = shelf->Id();
    const bool unlocked = shelf->IsSpecialGrid() ? specialOpen : open.Contains(s);
    if (k == 0) shelf->SetUnlockState(unlocked);
    const int pos = CellIndexToPos(n, s);
    const CellCoordinate coordinate(k + 3 * ((s - 1) % 3), n / 9);
    engine::Shared<MarketCellData> data;
    if (unlocked) {
      data = controller.GetCellData(coordinate);
      // A stack that is present but empty counts as missing, and a blank one with id 0 is asked
      // for in its place.
      if (!data || data->items.empty()) data = controller.AddCellData(pos, 0);
    }
    cellList[n]->SetData(data);
    cellMap[pos] = cellList[n];
  }
  // A second pass, because SetBlockShow compares the stacks of a whole shelf and needs its cells
  // bound first.
  for (const auto& shelf : marketGridUIGroups) {
    if (shelf) shelf->SetBlockShow();
  }
}

bool MarketGridBuilder::IsMarketGridUIGroupUnlock(int shelfId) const {
  for (const auto& shelf : marketGridUIGroups) {
    if (shelf && shelf->Id() == shelfId) return shelf->IsUnlock();
  }
  return false;
}

void MarketGridBuilder::HideAllCellData() {
  for (const auto& cell : cellList) {
    if (cell) cell->HideIcon();
  }
}

// The stacks stay bound and the cells are not redrawn here; the next RefreshAllCell treats an
// emptied stack as missing.
void MarketGridBuilder::ClearAllCellData() {
  for (const auto& cell : cellList) {
    if (cell && cell->CellData()) cell->CellData()->items.clear();
  }
}

void MarketGridBuilder::OnPlayTipsScaleAnim(const engine::List<int>& positions) {
  for (const int pos : positions) {
    if (const auto cell = CellAt(pos)) cell->PlayTipsScaleAnim();
  }
}

// Needs the same list that OnPlayTipsScaleAnim was given, or cells outside it go on playing;
// positions without a cell are skipped.
void MarketGridBuilder::OnStopTipsScaleAnim(const engine::List<int>& positions) {
  for (const int pos : positions) {
    if (const auto cell = CellAt(pos)) cell->StopAnim();
  }
}

engine::Shared<MarketItemData> MarketGridBuilder::GetItemData(const MarketCellData& stack, int id) {
  for (const auto& item : stack.items) {
    if (item && item->id == id) return item;
  }
  return nullptr;
}

bool MarketGridBuilder::SetItemDataBlank(const MarketCellData& stack, int id) {
  const auto item = GetItemData(stack, id);
  // The item stays in the stack with id 0, so the stack keeps its depth and the other goods their
  // places.
  if (item) item->SetId(0);
  return item != nullptr;
}

// The second term moves from the cell's corner to its middle, the third from the area's corner to
// its middle. With nine columns of width 100, x = 0 gives 0 + 50 - 450 = -400.
engine::Vec2 MarketGridBuilder::CellToLocalPos(int x, int y) const {
  return engine::Vec2(cellWidth * static_cast<float>(x), cellHeight * static_cast<float>(y)) +
         engine::Vec2(cellWidth, cellHeight) / 2.0f - engine::Vec2(totalWidth, totalHeight) / 2.0f;
}

void MarketGridBuilder::UpdateAllCell() {
  // Putting the old cells aside first lets the loop below take them again, so a node is made only
  // when the pool is empty.
  ClearAllCell();
  const MarketGameController& controller = MarketGameController::Instance();
  for (int y = 0; y < rowCount; ++y) {
    for (int x = 0; x < colCount; ++x) {
      const auto stack = controller.GetCellData(CellCoordinate(x, y));
      if (!stack) continue;
      engine::Ref<engine::Node> node;
      if (!cellPool.empty()) {
        node = cellPool.back();
        cellPool.pop_back();
      } else {
        node = engine::Templates::Instantiate(cellTemplate, engine::Ref<engine::Node>(&GetNode()));
      }
      const auto cell = node ? node->GetComponent<MarketUICell>() : nullptr;
      if (!cell) continue;
      node->SetActive(true);
      const engine::Vec2 at = CellToLocalPos(x, y);
      node->SetLocalPosition(engine::Vec3(at.x, at.y, 0));
      cell->SetData(stack);
      cells.push_back(cell);
    }
  }
}

void MarketGridBuilder::ClearAllCell() {
  for (const auto& cell : cells) {
    if (!cell) continue;
    cell->SetData(nullptr);
    cell->GetNode().SetActive(false);
    cellPool.push_back(engine::Ref<engine::Node>(&cell->GetNode()));
  }
  cells.clear();
}
