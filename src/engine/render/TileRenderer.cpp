/*
 * Draws one sprite at each cell of an isometric grid, passing over cells that another tile
 * renderer covers. HideUnder marks covered cells in hidden_, Draw skips the marked ones, and
 * Uncover wipes the marks. Marks from several covers add up, so within a frame Uncover has to come
 * first, then HideUnder for each cover, then Draw.
 */
#include "engine/render/TileRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Tiles.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// The layer decides first and the order only within a layer: layer 1, order 0 draws after layer 0,
// order 9. Equal pairs give false, so neither hides the other.
bool DrawsAfter(const Sortable& later, const Sortable& earlier) {
  return std::tuple(later.sortingLayer, later.sortingOrder) > std::tuple(earlier.sortingLayer, earlier.sortingOrder);
}

}  // namespace

void TileRenderer::Describe(Type<TileRenderer>& type) {
  type.Base<SpriteRenderer>()
      .AsNode()
      .Field("count", &TileRenderer::count)
      .Field("step", &TileRenderer::step)
      .Field("shell", &TileRenderer::shell);
}

Rect TileRenderer::WorldBounds() const {
  const Vec2 last = count - 1.f;
  Rect bounds = SpriteRenderer::WorldBounds();
  // All copies have the same shape and the grid is a parallelogram, so the boxes of its corner
  // tiles enclose the rest.
  for (const Vec2& corner : {Vec2(last.x, 0), Vec2(0, last.y), last})
    bounds = bounds.Union(PlacementOf(corner).Bounds(Area()));
  return bounds;
}

void TileRenderer::Draw(DrawList& list) {
  list.SetEffect(effect);
  const int columns = static_cast<int>(count.x);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      if (!hidden_.empty() && hidden_[y * columns + x]) continue;
      list.SetTransform(PlacementOf(Vec2(x, y)));
      list.DrawSliced(sprite, Area(), color);
    }
  }
}

void TileRenderer::HideUnder(const TileRenderer& cover) {
  if (!shell || cover.shell || &cover == this || !DrawsAfter(cover, *this)) return;
  if (cover.GetNode().Layer() != GetNode().Layer() || cover.color.a < 1.f) return;
  // The same picture frame, placed the same way: the cover's tile hides all that this one would draw.
  const Rect area = Area(), coverArea = cover.Area();
  constexpr float kPixel = 0.01f;  // of a design pixel
  if (!Near(area.min, coverArea.min, kPixel) || !Near(area.max, coverArea.max, kPixel)) return;
  const Affine placement = Placement(), coverPlacement = cover.Placement();
  constexpr float kSlant = 1e-6f;  // of a world unit a pixel
  if (!Near(placement.x, coverPlacement.x, kSlant) || !Near(placement.y, coverPlacement.y, kSlant)) return;

  const int columns = static_cast<int>(count.x), rows = static_cast<int>(count.y);
  const Affine toCoverCell = cover.Grid().Inverse();
  const Affine grid = Grid();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // Going through the world lets the grids differ in origin and step. With equal steps and a
      // cover one cell further along x, cell (1, 0) here is the cover's (0, 0), while (0, 0)
      // becomes (-1, 0) and stays drawn.
      const Vec2 cell = toCoverCell.Point(grid.Point(Vec2(x, y)));
      const Vec2 whole(std::round(cell.x), std::round(cell.y));
      if (!Near(cell, whole, 1e-3f) || whole.x < 0 || whole.y < 0 || whole.x >= cover.count.x ||
          whole.y >= cover.count.y)
        continue;
      // Made at the first hit, so that Draw needs no look-up for a grid that was never covered.
      if (hidden_.empty()) hidden_.assign(static_cast<size_t>(columns * rows), 0);
      hidden_[y * columns + x] = 1;
    }
  }
}

void TileRenderer::Uncover() { std::fill(hidden_.begin(), hidden_.end(), uint8_t{0}); }

int TileRenderer::HiddenCount() const { return static_cast<int>(std::count(hidden_.begin(), hidden_.end(), 1)); }

Affine TileRenderer::PlacementOf(Vec2 cell) const {
  Affine placement = Placement();
  // Only the origin differs between cells. The axes stay those of Placement, which is why
  // HideUnder compares them once for the whole grid.
  placement.origin = GetNode().LocalToWorld().Point(TilesToWorld(cell * step));
  return placement;
}

Affine TileRenderer::Grid() const {
  const Affine& world = GetNode().LocalToWorld();
  const Affine tiles{TilesToWorld(Vec2(step.x, 0)), TilesToWorld(Vec2(0, step.y))};
  return world * tiles;
}

}  // namespace engine
