#pragma once

#include <span>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// Segments, polygons and directions. A polygon is its corners in order.
namespace Core::MathTool {

using engine::Vec2;
using engine::Vec3;
using Points = std::span<const Vec3>;

// Whether the segments a-b and o-c cross. For the x-z plane, o and c hold x and z.
bool IsIntersectionXY(Vec3 a, Vec3 b, Vec2 o, Vec2 c);
bool IsIntersectionXZ(Vec3 a, Vec3 b, Vec2 o, Vec2 c);

bool IsInPolygon(Vec2 point, std::span<const Vec2> corners);
bool IsInPolygonXY(Vec3 point, Points corners);
bool IsInPolygonXZ(Vec3 point, Points corners);

// The point of the segment that is nearest to `point`, the way there, and its length.
Vec3 GetPointByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
Vec3 GetDirByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float GetLengthByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
// The nearest point of the outline; of two equally near, the one on the earlier edge.
Vec3 GetMinDisPointInPolygon(Vec3 point, Points corners);
// In the x-z plane.
float GetPolygonArea(Points corners);

bool IsSameDirection(Vec3 a, Vec3 b);
// Whether `direction` runs with the path. A path that encloses less than `ignoreArea` suits any direction.
bool IsSameDirection(Vec3 direction, Points path, float ignoreArea);
// The sum of the path's steps, each as a unit vector.
Vec3 GetAverageDirection(Points path);

// The quarter of the screen that shows a world position: 1 is the upper right, and they count counter-clockwise.
float GetQuadrant(const engine::Camera& camera, Vec3 worldPosition);

// -1 for numbers below 1.
int GetHighestBitPosition(int value);
// The bounds may come in either order, and both are included.
inline bool Between(float value, float from, float to) {
  return std::min(from, to) <= value && value <= std::max(from, to);
}
inline void Swap(int& a, int& b) { std::swap(a, b); }

}  // namespace Core::MathTool
