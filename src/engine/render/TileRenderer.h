#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace engine {

// A sprite repeated over an isometric grid, as floors and walls are: the template element <Tiles>. The first copy is on
// the node, and the others follow down to the left and down to the right.
class TileRenderer : public SpriteRenderer {
 public:
  static void Describe(Type<TileRenderer>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  // Leaves out, until Uncover, each of this shell's tiles on which `cover` lays a tile of the same frame and slant
  // later in the drawing order. The render queue does it every frame, so that a tile shows again once nothing lies
  // on it.
  void HideUnder(const TileRenderer& cover);
  void Uncover();
  int HiddenCount() const;

  Vec2 count{1};
  Vec2 step{1};  // in tiles
  // What stands until something is bought, as the building's bare floor does: not drawn under a tile of the same
  // frame and slant, whose picture must hide all of it, seams and edges too.
  bool shell = false;

 private:
  Affine PlacementOf(Vec2 cell) const;
  // From a cell of the grid to the world.
  Affine Grid() const;

  std::vector<uint8_t> hidden_;  // one a cell, row by row, while any is hidden
};

}  // namespace engine
