#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A closed outline, convex or not, in either winding.
struct Polygon {
  std::vector<Vec2> corners;

  // Of two polygons that share an edge, exactly one holds a point on it.
  bool Contains(Vec2 point) const;
  // True when the point is inside, or no farther than `distance` from the outline.
  bool IsWithin(float distance, Vec2 point) const;
  Rect Bounds() const;
};

}  // namespace engine
