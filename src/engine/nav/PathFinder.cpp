/*
 * Finds a way between two points by searching over grid cells and then cutting it down to the
 * corners that matter. Find turns points into cells and back; Corners answers from memory, by a
 * direct line of sight, or by Search followed by Straighten, which reads the visits that Search
 * left behind.
 */
#include "engine/nav/PathFinder.h"

#include <utility>

namespace engine {
namespace {

// Whole numbers near the true ratio of 1 to 1.414 for a side step and a diagonal one.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// Overestimating a little spares most of the search; straightening wins back what the way loses by it.
constexpr int kStraightEstimate = 12;
constexpr int kDiagonalEstimate = 17;
constexpr size_t kMaxKnownWays = 4096;
constexpr float kSamePlace = 1e-3f;

// The standard heap keeps its greatest element in front, so the comparison is turned round to
// bring up the lowest estimate. Ties go to the lower cell, which keeps the result repeatable.
constexpr auto kCheapestFirst = [](const auto& a, const auto& b) {
  return a.estimate != b.estimate ? a.estimate > b.estimate : a.cell > b.cell;
};

}  // namespace

std::vector<Vec2> PathFinder::Find(Vec2 from, Vec2 to) {
  if (glm::distance(from, to) < kSamePlace) return {};
  const std::optional<Cell> start = grid_.Nearest(from);
  if (!start) return {};
  // The goal is sought on ground connected to the start, on which Search depends.
  const Cell goal = *grid_.Nearest(to, start);

  std::vector<Vec2> way;
  // The start cell differs from the walker's own only when the walker stands on blocked ground. If
  // it is also the goal, Corners supplies it.
  if (*start != grid_.CellAt(from) && *start != goal) way.push_back(grid_.CenterOf(*start));
  for (const Cell corner : Corners(*start, goal)) way.push_back(grid_.CenterOf(corner));
  // The exact point replaces the centre of its cell; a goal moved to another cell keeps the
  // centre.
  if (goal == grid_.CellAt(to)) way.back() = to;
  return way;
}

const std::vector<PathFinder::Cell>& PathFinder::Corners(Cell start, Cell goal) {
  // Has to come before the reference is taken, since clearing the map would destroy the entry
  // behind it.
  if (known_.size() >= kMaxKnownWays) Forget();
  // The start fills the upper 32 bits of the key and the goal the lower ones. An empty entry has
  // just been made and is not an answer yet.
  std::vector<Cell>& corners = known_[int64_t{start} << 32 | goal];
  if (!corners.empty()) return corners;
  if (grid_.CanSee(start, goal)) return corners = {goal};
  Search(start, goal);
  return corners = Straighten(start, goal);
}

// Searches from the goal, so that each visit's `next` leads toward it. Both cells lie on one island.
void PathFinder::Search(Cell start, Cell goal) {
  visits_.resize(grid_.CellCount());
  // A new number outdates all old visits at once, without clearing the array.
  ++search_;
  frontier_.clear();
  Offer(goal, goal, 0, start);

  const int up = grid_.Width();
  // Stops when the start is the cheapest candidate, not when it is first offered. The frontier
  // does not run dry because the two cells are connected.
  while (frontier_.front().cell != start) {
    std::pop_heap(frontier_.begin(), frontier_.end(), kCheapestFirst);
    const Cell cell = frontier_.back().cell;
    frontier_.pop_back();
    // A cell is pushed again whenever a cheaper way to it turns up; its older entries are skipped
    // here.
    if (std::exchange(visits_[cell].closed, true)) continue;

    const int cost = visits_[cell].cost;
    for (const int step : {-1, 1, -up, up}) {
      if (grid_.IsWalkable(cell + step)) Offer(cell + step, cell, cost + kStraightCost, start);
    }
    for (const int dx : {-1, 1}) {
      for (const int dy : {-up, up}) {
        // A diagonal step needs both cells beside it free, so the way does not cut across a
        // blocked corner.
        const bool isClear =
            grid_.IsWalkable(cell + dx) && grid_.IsWalkable(cell + dy) && grid_.IsWalkable(cell + dx + dy);
        if (isClear) Offer(cell + dx + dy, cell, cost + kDiagonalCost, start);
      }
    }
  }
}

void PathFinder::Offer(Cell cell, Cell next, int cost, Cell start) {
  Visit& visit = visits_[cell];
  if (visit.search == search_ && (visit.closed || visit.cost <= cost)) return;
  visit = {search_, cost, next};

  const int width = grid_.Width();
  const int dx = std::abs(cell % width - start % width), dy = std::abs(cell / width - start / width);
  // With cost 20 and the start 3 columns and 1 row away: 20 + 17 * 1 + 12 * 2 = 61.
  frontier_.push_back({cost + kDiagonalEstimate * std::min(dx, dy) + kStraightEstimate * std::abs(dx - dy), cell});
  std::push_heap(frontier_.begin(), frontier_.end(), kCheapestFirst);
}

std::vector<PathFinder::Cell> PathFinder::Straighten(Cell start, Cell goal) const {
  // The search ran from the goal, so following `next` from the start gives the cells in walking
  // order. Valid only right after Search for the same pair.
  std::vector<Cell> way{start};
  while (way.back() != goal) way.push_back(visits_[way.back()].next);

  // Each leg goes to the farthest cell in sight; the next cell always is.
  std::vector<Cell> corners;
  for (size_t from = 0; way[from] != goal;) {
    size_t to = way.size() - 1;
    while (!grid_.CanSee(way[from], way[to])) --to;
    corners.push_back(way[to]);
    from = to;
  }
  return corners;
}

}  // namespace engine
