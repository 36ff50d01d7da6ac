#include "engine/render/TileRenderer.h"

#include "engine/core/Tiles.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void TileRenderer::Describe(Type<TileRenderer>& type) {
  type.Base<SpriteRenderer>().AsNode().Field("count", &TileRenderer::count).Field("step", &TileRenderer::step);
}

Rect TileRenderer::WorldBounds() const {
  const Vec2 last = count - 1.f;
  Rect bounds = SpriteRenderer::WorldBounds();
  for (const Vec2& corner : {Vec2(last.x, 0), Vec2(0, last.y), last})
    bounds = bounds.Union(PlacementOf(corner).Bounds(Area()));
  return bounds;
}

void TileRenderer::Draw(DrawList& list) {
  list.SetEffect(effect);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      list.SetTransform(PlacementOf(Vec2(x, y)));
      list.DrawSliced(sprite, Area(), color);
    }
  }
}

Affine TileRenderer::PlacementOf(Vec2 cell) const {
  Affine placement = Placement();
  placement.origin = GetNode().LocalToWorld().Point(TilesToWorld(cell * step));
  return placement;
}

}  // namespace engine
