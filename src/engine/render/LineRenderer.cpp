/*
 * Hands a row of points to the draw list as one band, with the same placement behind its bounds
 * and its drawing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Sortable>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

Rect LineRenderer::WorldBounds() const {
  if (positions.empty()) return {};
  // Starting from the first point keeps the origin out of the box unless the line reaches it.
  Rect bounds{positions[0], positions[0]};
  for (const Vec2 point : positions) bounds = bounds.Union({point, point});
  // Half the larger width is added before placing, so it scales with the node: widths 0.1 and 0.3
  // add 0.15 a side.
  return Placement().Bounds(bounds.Expanded(std::max(startWidth, endWidth) / 2));
}

void LineRenderer::Draw(DrawList& list) {
  const std::vector<Vec2> points(positions.begin(), positions.end());
  list.SetTransform(Placement());
  list.DrawLine(points, startWidth, endWidth, startColor, endColor);
}

Affine LineRenderer::Placement() const { return useWorldSpace ? Affine() : GetNode().LocalToWorld(); }

}  // namespace engine
