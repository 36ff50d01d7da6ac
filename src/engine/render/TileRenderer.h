#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {

// A sprite repeated over an isometric grid, as floors and walls are: the template element <Tiles>. The first copy is on
// the node, and the others follow down to the left and down to the right.
class TileRenderer : public SpriteRenderer {
 public:
  static void Describe(Type<TileRenderer>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  Vec2 count{1};
  Vec2 step{1};  // in tiles

 private:
  Affine PlacementOf(Vec2 cell) const;
};

}  // namespace engine
