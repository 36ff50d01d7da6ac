#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// A cell of a two-dimensional grid, by column and row.
struct CellCoordinate {
  int16_t x = 0;
  int16_t y = 0;

  CellCoordinate() = default;
  CellCoordinate(int cellX, int cellY) : x(static_cast<int16_t>(cellX)), y(static_cast<int16_t>(cellY)) {}

  static const CellCoordinate Invailid;

  bool IsZero() const { return x == 0 && y == 0; }
  void Reset() { x = y = 0; }
  void SetXY(int cellX, int cellY) {
    x = static_cast<int16_t>(cellX);
    y = static_cast<int16_t>(cellY);
  }
  std::string ToString() const { return "x:" + std::to_string(x) + "\ty:" + std::to_string(y); }

  friend bool operator==(CellCoordinate a, CellCoordinate b) = default;
};

inline const CellCoordinate CellCoordinate::Invailid{32767, 32767};

template <>
struct std::hash<CellCoordinate> {
  size_t operator()(CellCoordinate c) const noexcept {
    return std::hash<uint32_t>()((static_cast<uint32_t>(static_cast<uint16_t>(c.x)) << 16) |
                                 static_cast<uint16_t>(c.y));
  }
};

// What lies on a cell, as bits.
enum GridFlag : int { Water = 1, Parapet = 2, Wall = 4, Water_Parapet_Wall = 7 };

// One cell: its flags and the one thing attached to it (a pointer-like `Dynamic`, null when empty).
template <class Dynamic>
struct GridCell {
  int _flag = 0;
  Dynamic dynamic{};

  void AddFlag(int flag) { _flag |= flag; }
  bool HasFlag(int flag) const { return (_flag & flag) != 0; }
  void RemoveFlag(int flag) { _flag &= ~flag; }
  void ClearFlags() { _flag = 0; }
  // Free for `dynamicInfo` when nothing else stands on it and the flags let it pass: a mask of -1 wants no flag at
  // all, any other mask none of its bits.
  bool IsMoveable(int layerMask, const Dynamic& dynamicInfo) const {
    if (dynamic && !(dynamic == dynamicInfo)) return false;
    return layerMask == -1 ? _flag == 0 : (_flag & layerMask) == 0;
  }
};

// A rectangle of cells, row by row, with a place in the world: its centre lies at `OffsetInWorldSapce`.
template <class Dynamic>
class GridMap2D {
 public:
  using Cell = GridCell<Dynamic>;

  GridMap2D(int cols, int rows) : GridMap2D(cols, rows, 1.0f, 1.0f) {}
  GridMap2D(int cols, int rows, float length, float width)
      : RowCount(rows), ColCount(cols), cellLength(length), cellWidth(width) {
    InitAllCell();
  }

  int RowCount = 0;
  int ColCount = 0;
  std::vector<Cell> RawArray;
  float cellLength = 1;
  float cellWidth = 1;
  engine::Vec2 OffsetInWorldSapce{0, 0};

  void InitAllCell() { RawArray.assign(static_cast<size_t>(RowCount) * ColCount, Cell{}); }
  void Clear() {
    for (Cell& cell : RawArray) cell = Cell{};
  }

  // No range check: callers keep x and y inside.
  Cell& operator()(int x, int y) { return RawArray[static_cast<size_t>(x + y * ColCount)]; }
  const Cell& operator()(int x, int y) const { return RawArray[static_cast<size_t>(x + y * ColCount)]; }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < ColCount && y < RowCount; }
  Dynamic GetDynamicData(int x, int y) const { return Inside(x, y) ? (*this)(x, y).dynamic : Dynamic{}; }
  void SetDynamicData(int x, int y, Dynamic data) {
    if (Inside(x, y)) (*this)(x, y).dynamic = std::move(data);
  }
  void AddFlag(int x, int y, int flag) {
    if (Inside(x, y)) (*this)(x, y).AddFlag(flag);
  }
  void RemoveFlag(int x, int y, int flag) {
    if (Inside(x, y)) (*this)(x, y).RemoveFlag(flag);
  }
  bool IsMoveable(int x, int y, int layerMask, const Dynamic& dynamicInfo) const {
    return Inside(x, y) && (*this)(x, y).IsMoveable(layerMask, dynamicInfo);
  }

  float TotalLength() const { return cellLength * static_cast<float>(ColCount); }
  float TotalWidth() const { return cellWidth * static_cast<float>(RowCount); }

  engine::Vec2 CellToWorldSpacePos(int x, int y) const {
    const engine::Vec2 size{cellLength, cellWidth};
    const engine::Vec2 total{TotalLength(), TotalWidth()};
    return OffsetInWorldSapce + size * engine::Vec2(static_cast<float>(x), static_cast<float>(y)) + size / 2.0f -
           total / 2.0f;
  }
  // A point left of or below the grid gives -1; there is no upper bound, so callers test `Inside`.
  CellCoordinate WorldSpaceToCellPos(engine::Vec2 position) const {
    float x = (position.x - (OffsetInWorldSapce.x - TotalLength() / 2)) / cellLength;
    float y = (position.y - (OffsetInWorldSapce.y - TotalWidth() / 2)) / cellWidth;
    if (x < 0) x = -1;
    if (y < 0) y = -1;
    return CellCoordinate(static_cast<int>(x), static_cast<int>(y));
  }
};
