#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// The parts of a picture that can show, as a few convex polygons that never overlap. Drawing them in place of the
// whole rectangle fills fewer pixels and leaves the same picture: outside them every filtered sample is clear.
// Points are fractions of the picture's width and height from its top left corner, y down.
struct SpriteOutline {
  static constexpr size_t kMostCorners = 12;  // of one polygon: a rectangle cut along two pairs of directions

  std::vector<Vec2> points;
  std::vector<int> pieceEnds;  // where each polygon's points end
  // Three corners of a polygon a triangle, counted from its first point: the triangulation with the shortest inner
  // edges, along which a software rasteriser shades blocks of pixels twice.
  std::vector<uint8_t> triangles;

  // None when the rectangle itself is about as tight.
  static SpriteOutline Of(const Bitmap& picture);
  bool IsEmpty() const { return pieceEnds.empty(); }
  // The share of the rectangle that the polygons cover.
  float Area() const;
};

}  // namespace engine
