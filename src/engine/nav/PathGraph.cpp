/*
 * Builds a walk grid from the enabled colliders and answers path questions on it. The first
 * question scans if nothing has yet; a later change to the ground reaches the grid only through
 * Scan or UpdateArea. Both end in Survey, which raises the version that agents compare.
 */
#include "engine/nav/PathGraph.h"

#include "engine/core/PerRun.h"
#include "engine/nav/Collider.h"

namespace engine {
namespace {

struct ActiveGraph {
  Ref<PathGraph> graph;
};

std::vector<Polygon> ShapesOf(Ground ground) {
  std::vector<Polygon> shapes;
  for (const Ref<Collider>& collider : Collider::All()) {
    if (collider->ground == ground) shapes.push_back(collider->WorldShape());
  }
  return shapes;
}

}  // namespace

void PathGraph::Describe(Type<PathGraph>& type) {
  type.Base<Component>().Field("cellSize", &PathGraph::cellSize).Field("clearance", &PathGraph::clearance);
}

Ref<PathGraph> PathGraph::Active() { return PerRun<ActiveGraph>().graph; }

void PathGraph::OnEnable() { PerRun<ActiveGraph>().graph = this; }

void PathGraph::OnDisable() {
  // A graph enabled later may have taken over, and must not be cleared by this one.
  if (Active() == this) PerRun<ActiveGraph>().graph = nullptr;
}

void PathGraph::Update() {
  if (scanning_) Scan();
}

void PathGraph::Scan() {
  scanning_ = false;
  const std::vector<Polygon> floors = ShapesOf(Ground::Walkable);
  // The grid covers the bounds of the walkable floors alone; obstacles do not widen it.
  Rect area = floors.empty() ? Rect{} : floors.front().Bounds();
  for (const Polygon& floor : floors) area = area.Union(floor.Bounds());
  grid_ = WalkGrid(area, cellSize);
  Survey(area);
}

void PathGraph::ScanIfNew() {
  if (version_ == 0) Scan();
}

void PathGraph::UpdateArea(const Rect& box) {
  if (version_ == 0) return Scan();
  // An obstacle also affects cells within the clearance around it: clearance 0.25 and cells of 0.5
  // grow the box by 0.75. The grid keeps its extent, so floor beyond it needs a Scan.
  Survey(box.Expanded(clearance + cellSize));
}

void PathGraph::Survey(const Rect& box) {
  grid_.Survey(box, ShapesOf(Ground::Walkable), ShapesOf(Ground::Obstacle), clearance);
  // Remembered ways may cross ground that has changed.
  finder_.Forget();
  ++version_;
}

std::vector<Vec2> PathGraph::FindPath(Vec2 from, Vec2 to) {
  ScanIfNew();
  return finder_.Find(from, to);
}

bool PathGraph::IsWalkable(Vec2 point) {
  ScanIfNew();
  return grid_.IsWalkable(grid_.CellAt(point));
}

Vec2 PathGraph::NearestWalkable(Vec2 point) {
  // IsWalkable also makes sure of the first scan, before the grid is used directly below. With no
  // walkable cell the point comes back unchanged.
  if (IsWalkable(point)) return point;
  const auto cell = grid_.Nearest(point);
  return cell ? grid_.CenterOf(*cell) : point;
}

}  // namespace engine
