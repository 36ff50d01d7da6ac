/*
 * Turns polygons into a grid of cells and answers walking questions from it. A new grid is wholly
 * blocked; Survey opens and blocks cells by testing their centres, then has FindIslands label
 * connected open cells through Flood. Nearest and CanSee read those labels, not the open flags, so
 * a changed flag takes effect only once the islands are found again.
 */
#include "engine/nav/WalkGrid.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr double kMaxCells = 16e6;
// A gap between pieces of furniture that is smaller than this, in square units, would only trap whoever stepped in.
constexpr float kSmallestIsland = 0.75f;

}  // namespace

// The origin lies one cell below the area's corner to make room for the rim: 2 units at a cell
// size of 0.5 make 4 + 2 = 6 columns, of which 1 to 4 cover the area.
WalkGrid::WalkGrid(const Rect& area, float cellSize) : origin_(area.min - cellSize), cellSize_(cellSize) {
  const Vec2 cells = glm::ceil(glm::max(area.Size(), 0.0f) / cellSize) + 2.0f;
  // Phrased as a negation so that a NaN fails too, and tested before the counts become ints.
  if (!(cellSize > 0 && cells.x * cells.y <= kMaxCells))
    throw Error("The path graph's cells are too small for its area");
  width_ = ToInt(cells.x);
  height_ = ToInt(cells.y);
  open_.assign(width_ * height_, false);
  island_.assign(open_.size(), kNoIsland);
}

template <class Visit>
void WalkGrid::ForCellsIn(const Rect& box, Visit visit) {
  // Half a cell is taken off because a cell counts when its centre is in the box: edges at 1.2 and
  // 3.4 cells give 0.7 and 2.9, so columns 1 to 2.
  const Vec2 low = (box.min - origin_) / cellSize_ - 0.5f;
  const Vec2 high = (box.max - origin_) / cellSize_ - 0.5f;
  // Staying off the rim keeps it blocked, which lets Flood index neighbours without a bounds
  // check.
  const int left = std::max(1, CeilToInt(low.x)), right = std::min(width_ - 2, FloorToInt(high.x));
  const int bottom = std::max(1, CeilToInt(low.y)), top = std::min(height_ - 2, FloorToInt(high.y));
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) visit(y * width_ + x);
  }
}

void WalkGrid::Survey(const Rect& box, std::span<const Polygon> floors, std::span<const Polygon> obstacles,
                      float clearance) {
  // With less, a thin wall could pass between two cells' centres and block neither.
  clearance = std::max(clearance, cellSize_ / 2);

  ForCellsIn(box, [&](Cell cell) { open_[cell] = false; });
  for (const Polygon& floor : floors) {
    ForCellsIn(box.Intersection(floor.Bounds()), [&](Cell cell) {
      if (!open_[cell]) open_[cell] = floor.Contains(CenterOf(cell));
    });
  }
  for (const Polygon& obstacle : obstacles) {
    ForCellsIn(box.Intersection(obstacle.Bounds().Expanded(clearance)), [&](Cell cell) {
      if (open_[cell]) open_[cell] = !obstacle.IsWithin(clearance, CenterOf(cell));
    });
  }
  // Over the whole grid, since one changed cell may join or split islands that reach far beyond
  // the box.
  FindIslands();
}

void WalkGrid::FindIslands() {
  island_.assign(open_.size(), kNoIsland);
  std::vector<Cell> gaps;
  int island = kNoIsland;
  for (Cell cell = 0, count = CellCount(); cell < count; ++cell) {
    if (!open_[cell] || island_[cell] != kNoIsland) continue;
    const std::vector<Cell> cells = Flood(cell, ++island);
    if (cells.size() * cellSize_ * cellSize_ < kSmallestIsland) gaps.insert(gaps.end(), cells.begin(), cells.end());
  }
  // Cleared only after the scan, which would otherwise take these cells for unvisited and flood
  // them again.
  for (const Cell cell : gaps) island_[cell] = kNoIsland;
}

std::vector<WalkGrid::Cell> WalkGrid::Flood(Cell seed, int island) {
  std::vector<Cell> cells{seed};
  island_[seed] = island;
  for (size_t next = 0; next < cells.size(); ++next) {
    const Cell cell = cells[next];
    for (const Cell neighbour : {cell - 1, cell + 1, cell - width_, cell + width_}) {
      if (!open_[neighbour] || island_[neighbour] != kNoIsland) continue;
      island_[neighbour] = island;
      cells.push_back(neighbour);
    }
  }
  return cells;
}

WalkGrid::Cell WalkGrid::CellAt(Vec2 point) const {
  const Vec2 cells = (point - origin_) / cellSize_;
  return Clamp(FloorToInt(cells.y), 0, height_ - 1) * width_ + Clamp(FloorToInt(cells.x), 0, width_ - 1);
}

Vec2 WalkGrid::CenterOf(Cell cell) const {
  return {origin_.x + (cell % width_ + 0.5f) * cellSize_, origin_.y + (cell / width_ + 0.5f) * cellSize_};
}

std::optional<WalkGrid::Cell> WalkGrid::Nearest(Vec2 point, std::optional<Cell> reachableFrom) const {
  const Cell middle = CellAt(point);
  const int middleX = middle % width_, middleY = middle / width_;
  std::optional<Cell> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  const auto consider = [&](int x, int y) {
    // Past the side, an index would wrap into another row; the loop below already bounds y.
    if (x < 0 || x >= width_) return;
    const Cell cell = y * width_ + x;
    if (!IsWalkable(cell) || (reachableFrom && island_[cell] != island_[*reachableFrom])) return;
    const float distance = glm::distance(point, CenterOf(cell));
    if (distance >= bestDistance) return;
    best = cell;
    bestDistance = distance;
  };

  // Square rings outward, until no cell of the next ring could be nearer.
  for (int ring = 0; ring < std::max(width_, height_) && (ring - 0.5f) * cellSize_ < bestDistance; ++ring) {
    for (int y = std::max(0, middleY - ring); y <= std::min(height_ - 1, middleY + ring); ++y) {
      // The ring's top and bottom rows are walked in full, the others only at their two ends; ring
      // 0 takes the first case, so the stride is never 0.
      const int stride = std::abs(y - middleY) == ring ? 1 : 2 * ring;
      for (int x = middleX - ring; x <= middleX + ring; x += stride) consider(x, y);
    }
  }
  return best;
}

bool WalkGrid::CanSee(Cell from, Cell to) const {
  const int dx = to % width_ - from % width_, dy = to / width_ - from / width_;
  const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? width_ : -width_;
  const int spanX = std::abs(dx), spanY = std::abs(dy);
  // Positive while the line leaves a cell through its side, negative through its top or bottom, zero at a corner.
  int lean = spanX - spanY;
  for (Cell cell = from; cell != to;) {
    // Through a corner the line touches both cells beside it: this one is tested here, the other
    // is entered next.
    if (lean == 0 && !IsWalkable(cell + stepY)) return false;
    if (lean >= 0) {
      cell += stepX;
      lean -= 2 * spanY;
    } else {
      cell += stepY;
      lean += 2 * spanX;
    }
    if (!IsWalkable(cell)) return false;
  }
  return true;
}

}  // namespace engine
