#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/Polygon.h"

namespace engine {

// The ground as square cells, each open or blocked, grouped into islands that cannot be reached from one another.
// A cell is an index; a blocked rim surrounds the grid, so every open cell has all eight neighbours.
class WalkGrid {
 public:
  using Cell = int;

  WalkGrid() = default;
  // All blocked.
  WalkGrid(const Rect& area, float cellSize);

  // Decides the cells of `box` anew: open on any of the `floors`, unless within `clearance` of one of the `obstacles`.
  void Survey(const Rect& box, std::span<const Polygon> floors, std::span<const Polygon> obstacles, float clearance);

  int Width() const { return width_; }
  int CellCount() const { return static_cast<int>(open_.size()); }
  // A point outside the grid gives the nearest cell of the rim.
  Cell CellAt(Vec2 point) const;
  Vec2 CenterOf(Cell cell) const;

  bool IsWalkable(Cell cell) const { return island_[cell] != kNoIsland; }
  // The walkable cell nearest to a point; with `reachableFrom`, the nearest on that cell's island.
  std::optional<Cell> Nearest(Vec2 point, std::optional<Cell> reachableFrom = {}) const;
  // True when the straight line between two cells' centres touches only walkable cells.
  bool CanSee(Cell from, Cell to) const;

 private:
  static constexpr int kNoIsland = 0;

  template <class Visit>
  void ForCellsIn(const Rect& box, Visit visit);
  void FindIslands();
  std::vector<Cell> Flood(Cell seed, int island);

  Vec2 origin_;
  float cellSize_ = 1;
  int width_ = 1;
  int height_ = 1;
  std::vector<uint8_t> open_{false};
  std::vector<int> island_{kNoIsland};
};

}  // namespace engine
