/*
 * Tests a point against an outline edge by edge, pairing each corner with the one before it and
 * the first with the last, so the outline closes itself and one without corners holds nothing.
 */
#include "engine/nav/Polygon.h"

namespace engine {
namespace {

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 edge = b - a;
  const float squaredLength = glm::dot(edge, edge);
  return glm::distance(point, Lerp(a, b, squaredLength > 0 ? glm::dot(point - a, edge) / squaredLength : 0));
}

}  // namespace

bool Polygon::Contains(Vec2 point) const {
  bool inside = false;
  for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    Vec2 low = corners[previous], high = corners[i];
    if (low.y > high.y) std::swap(low, high);
    // Half-open in height: a corner shared by two stacked edges counts once, and level edges drop
    // out, so the division below never meets zero.
    if (point.y < low.y || point.y >= high.y) continue;
    if (point.x < low.x + (high.x - low.x) * (point.y - low.y) / (high.y - low.y)) inside = !inside;
  }
  return inside;
}

bool Polygon::IsWithin(float distance, Vec2 point) const {
  if (Contains(point)) return true;
  for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    if (DistanceToSegment(point, corners[previous], corners[i]) <= distance) return true;
  }
  return false;
}

Rect Polygon::Bounds() const {
  if (corners.empty()) return {};
  Rect bounds{corners.front(), corners.front()};
  for (const Vec2& corner : corners) bounds = bounds.Union({corner, corner});
  return bounds;
}

}  // namespace engine
