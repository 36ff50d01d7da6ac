/*
 * Draws a sprite stretched or tiled over a rectangle laid out about its pivot, with bounds and
 * drawing built from the same rectangle and placement so that they agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Sortable>()
      .AsNode()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("effect", &SpriteRenderer::effect)
      .Field("drawSize", &SpriteRenderer::drawSize)
      .Field("tiled", &SpriteRenderer::tiled)
      .Field("textureOffset", &SpriteRenderer::textureOffset);
}

Rect SpriteRenderer::WorldBounds() const { return Placement().Bounds(Area().Expanded(sprite.Info().outline)); }

void SpriteRenderer::Draw(DrawList& list) {
  list.SetTransform(Placement());
  list.SetEffect(effect);
  if (tiled || textureOffset != Vec2()) {
    list.DrawTiled(sprite, Area(), color, textureOffset);
  } else {
    list.DrawSliced(sprite, Area(), color);
  }
}

Rect SpriteRenderer::Area() const {
  if (drawSize == Vec2()) return sprite.Bounds();
  // The pivot is a share of the size and lands on the local origin: pivot (0.5, 0) with drawSize
  // (100, 40) gives (-50, 0) to (50, 40).
  const Vec2 corner = -sprite.Pivot() * drawSize;
  return {corner, corner + drawSize};
}

Affine SpriteRenderer::Placement() const {
  Affine placement = PixelsToWorld();
  // Negating an axis mirrors about the pivot, so an off-centre sprite changes sides.
  if (flipX) placement.x = -placement.x;
  if (flipY) placement.y = -placement.y;
  return placement;
}

}  // namespace engine
