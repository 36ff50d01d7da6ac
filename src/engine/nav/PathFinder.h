#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/nav/WalkGrid.h"

namespace engine {

// Finds ways across a grid: A*, pulled straight wherever one corner can see a later one. Staff walk the same few ways
// all day, so it remembers what it found.
class PathFinder {
 public:
  explicit PathFinder(const WalkGrid& grid) : grid_(grid) {}

  // The corners of the way, without `from`. It ends at `to`, or at the nearest point that can be reached; a walker
  // that stands on blocked ground first steps off it. Empty when there is nowhere to go.
  std::vector<Vec2> Find(Vec2 from, Vec2 to);

  // To be called when the grid has changed.
  void Forget() { known_.clear(); }

 private:
  using Cell = WalkGrid::Cell;

  struct Visit {
    uint32_t search = 0;  // the other fields hold only for this search
    int cost = 0;
    Cell next = 0;
    bool closed = false;
  };
  struct Candidate {
    int estimate;
    Cell cell;
  };

  const std::vector<Cell>& Corners(Cell start, Cell goal);
  void Search(Cell start, Cell goal);
  void Offer(Cell cell, Cell next, int cost, Cell start);
  std::vector<Cell> Straighten(Cell start, Cell goal) const;

  const WalkGrid& grid_;
  uint32_t search_ = 0;
  std::vector<Visit> visits_;
  std::vector<Candidate> frontier_;
  std::unordered_map<int64_t, std::vector<Cell>> known_;
};

}  // namespace engine
