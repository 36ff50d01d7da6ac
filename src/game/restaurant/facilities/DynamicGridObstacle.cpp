/*
 * Keeps the path graph in step with one collider by polling. A routine compares the collider's
 * bounds with those last reported and, on a change, has the graph update the old area and then the
 * new one. Empty prevBounds mean that nothing is reported, which counts as having moved. Start
 * launches the first watch, later enablings launch it again, and disabling stops it and gives the
 * ground back.
 */
#include "game/restaurant/facilities/DynamicGridObstacle.h"

#include "engine/core/Log.h"
#include "engine/nav/Collider.h"
#include "engine/nav/PathGraph.h"

using engine::PathGraph;

void DynamicGridObstacle::Describe(engine::Type<DynamicGridObstacle>& type) {
  type.Base<Component>()
      .Field("once", &DynamicGridObstacle::once)
      .Field("updateError", &DynamicGridObstacle::updateError)
      .Field("checkTime", &DynamicGridObstacle::checkTime);
}

void DynamicGridObstacle::OnEnable() {
  // Before Start has run, col is not set and the routine would end at once; Start launches that
  // first watch itself.
  if (started_) watching_ = StartRoutine(UpdateGraphs());
}

void DynamicGridObstacle::Start() {
  const auto colliders = GetNode().GetComponents<engine::Collider>();
  if (colliders.Count() > 1) engine::Log::Error("绑定了多个Collider");
  if (colliders.empty()) engine::Log::Error("未绑定Collider");
  col = GetComponent<engine::Collider>();
  started_ = true;
  watching_ = StartRoutine(UpdateGraphs());
}

void DynamicGridObstacle::OnDisable() {
  // Stopped first, so that the routine cannot report the bounds again once they are freed.
  watching_.Stop();
  FreeGround();
}

engine::Routine DynamicGridObstacle::UpdateGraphs() {
  if (!PathGraph::Active()) {
    engine::Log::Warning("{}: no path graph is active", GetNode().Path());
    co_return;
  }
  while (col) {
    engine::Log::Debug("UpdateGraphs");
    if (HasMoved()) {
      DoUpdateGraphs();
      if (once) co_return;
    }
    co_await engine::WaitSeconds(checkTime);
  }
  FreeGround();
}

void DynamicGridObstacle::DoUpdateGraphs() {
  const engine::Rect bounds = ColBounds();
  if (prevBounds == bounds) return;
  FreeGround();
  if (const auto graph = PathGraph::Active()) graph->UpdateArea(bounds);
  prevBounds = bounds;
}

engine::Rect DynamicGridObstacle::ColBounds() const { return col ? col->Bounds() : engine::Rect{}; }

bool DynamicGridObstacle::HasMoved() const {
  if (!prevBounds) return true;
  // Measures how far the old bounds stick out past the new ones. Old x from 0 to 4 and new x from
  // 2 to 6 give a union from 0 to 6, so moved.x is the larger of 2 - 0 and 6 - 6, which is 2 and
  // exceeds an updateError of 1.
  const engine::Rect bounds = ColBounds(), both = bounds.Union(*prevBounds);
  const engine::Vec2 moved = glm::max(bounds.min - both.min, both.max - bounds.max);
  return std::max(moved.x, moved.y) > updateError;
}

void DynamicGridObstacle::FreeGround() {
  const auto graph = PathGraph::Active();
  if (graph && prevBounds) graph->UpdateArea(*prevBounds);
  prevBounds.reset();
}
