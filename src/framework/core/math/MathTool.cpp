/*
 * Answers geometric questions about segments, polygons, paths and screen positions. The polygon
 * tests share Encloses, which projects 3D points onto a plane and counts crossings with Cross,
 * itself built on the side test IsLeftOf. The distance functions all rest on
 * GetPointByPointToLine.
 */
#include "framework/core/math/MathTool.h"

#include <bit>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Core::MathTool {
namespace {

constexpr float kRayLength = 10'000;

// Whether `point` lies on the line from `from` to `to`, or to its left.
bool IsLeftOf(Vec2 point, Vec2 from, Vec2 to) {
  // The sign of a cross product. For a line from (0,0) to (2,0), the point (1,1) gives 2, so left;
  // (1,-1) gives -2, so right.
  return (point.y - from.y) * (to.x - from.x) - (point.x - from.x) * (to.y - from.y) >= 0;
}

// Segments cross when each one's ends lie on different sides of the other. Collinear segments
// never do, even if they overlap, as all their ends count as left.
bool Cross(Vec2 a, Vec2 b, Vec2 o, Vec2 c) {
  return IsLeftOf(a, o, c) != IsLeftOf(b, o, c) && IsLeftOf(c, a, b) != IsLeftOf(o, a, b);
}

Vec2 InXY(Vec3 point) { return {point.x, point.y}; }
// With z first, so that a point on an edge falls to the same side as seen from above.
Vec2 InZX(Vec3 point) { return {point.z, point.x}; }

// Counts the edges that a ray through the middle of the first edge crosses.
bool Encloses(Points corners, Vec3 point, Vec2 (*inPlane)(Vec3)) {
  if (corners.size() < 3) return false;
  const Vec3 middle = (corners[0] + corners[1]) / 2.0f;
  const Vec3 far = middle + engine::Normalized(middle - point) * kRayLength;
  bool inside = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Each crossing flips the answer, so an odd count means inside. In the square (0,0), (2,0),
    // (2,2), (0,2), a ray from (1,1) goes down through the bottom edge only: inside. From (1,3) it
    // crosses the top and the bottom: outside.
    inside ^= Cross(inPlane(corners[i]), inPlane(corners[(i + 1) % corners.size()]), inPlane(point), inPlane(far));
  }
  return inside;
}

}  // namespace

bool IsIntersectionXY(Vec3 a, Vec3 b, Vec2 o, Vec2 c) { return Cross(InXY(a), InXY(b), o, c); }

// `o` and `c` arrive as x, z and are turned round to match the z-first order of InZX.
bool IsIntersectionXZ(Vec3 a, Vec3 b, Vec2 o, Vec2 c) { return Cross(InZX(a), InZX(b), {o.y, o.x}, {c.y, c.x}); }

bool IsInPolygon(Vec2 point, std::span<const Vec2> corners) {
  std::vector<Vec3> flat;
  for (const Vec2& corner : corners) flat.emplace_back(corner, 0);
  return IsInPolygonXY(Vec3(point, 0), flat);
}

bool IsInPolygonXY(Vec3 point, Points corners) { return Encloses(corners, point, InXY); }

bool IsInPolygonXZ(Vec3 point, Points corners) { return Encloses(corners, point, InZX); }

Vec3 GetPointByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
  Vec3 direction = lineEnd - lineStart;
  const float length = glm::length(direction);
  // A segment of almost no length skips the division, which could be by zero; the clamp below then
  // keeps the result at its start or next to it.
  if (length > 1e-6) direction /= length;
  // On the segment from (0,0,0) to (4,0,0), the point (6,3,0) projects to 6, which is clamped to 4
  // and gives the end (4,0,0).
  return lineStart + direction * engine::Clamp(glm::dot(point - lineStart, direction), 0.0f, length);
}

Vec3 GetDirByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
  return GetPointByPointToLine(point, lineStart, lineEnd) - point;
}

float GetLengthByPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
  return glm::length(GetDirByPointToLine(point, lineStart, lineEnd));
}

Vec3 GetMinDisPointInPolygon(Vec3 point, Points corners) {
  Vec3 nearest = point;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 onEdge = GetPointByPointToLine(point, corners[i], corners[(i + 1) % corners.size()]);
    // The first edge is taken unconditionally, or `point` itself would win at distance 0. Without
    // corners, `point` comes back.
    if (i == 0 || glm::distance(point, onEdge) < glm::distance(point, nearest)) nearest = onEdge;
  }
  return nearest;
}

float GetPolygonArea(Points corners) {
  float twiceArea = 0;
  for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    // Sums signed strips, whose sign depends on the winding. The x-z corners (0,0), (2,0), (2,3),
    // (0,3) add up to -12, hence an area of 6.
    twiceArea += (corners[previous].x + corners[i].x) * (corners[previous].z - corners[i].z);
  }
  return std::abs(twiceArea / 2);
}

bool IsSameDirection(Vec3 a, Vec3 b) { return glm::dot(engine::Normalized(a), engine::Normalized(b)) > 0; }

bool IsSameDirection(Vec3 direction, Points path, float ignoreArea) {
  return !path.empty() && (GetPolygonArea(path) < ignoreArea || glm::dot(direction, GetAverageDirection(path)) > 0);
}

Vec3 GetAverageDirection(Points path) {
  Vec3 sum(0);
  for (size_t i = 1; i < path.size(); ++i) sum += engine::Normalized(path[i] - path[i - 1]);
  return sum;
}

float GetQuadrant(const engine::Camera& camera, Vec3 worldPosition) {
  const Vec3 point = camera.WorldToScreenPoint(worldPosition);
  const bool right = point.x >= engine::Screen::kWidth / 2;
  // Points on a middle line count as right or upper, so the exact centre is in 1.
  if (point.y >= engine::Screen::kHeight / 2) return right ? 1 : 2;
  return right ? 4 : 3;
}

int GetHighestBitPosition(int value) {
  // bit_width counts the bits up to the highest one set: 10 is binary 1010, width 4, so position
  // 3.
  return value <= 0 ? -1 : static_cast<int>(std::bit_width(static_cast<unsigned>(value))) - 1;
}

}  // namespace Core::MathTool
