/*
 * Builds, bounds and inverts 2D placements kept as two axis vectors and an origin.
 */
#include "engine/core/Math.h"

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kDegToRad);
  const float sin = std::sin(degrees * kDegToRad);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute axes add up the widest reach: a 2 by 1 rect turned 90 degrees fills a 1 by 2 box.
  return Rect::FromCenter(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace engine
