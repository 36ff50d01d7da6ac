#pragma once

#include "engine/core/List.h"
#include "framework/core/math/MathTool.h"

// Points on Bézier curves. None of them clamps `t`.
namespace Core::MathBezier {

using engine::Vec3;
using MathTool::Between;

inline Vec3 Bezier1(Vec3 p0, Vec3 p1, float t) { return p0 * (1 - t) + p1 * t; }

inline Vec3 Bezier2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

inline Vec3 Bezier3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const Vec3 middle = Bezier1(p1, p2, t);
  return Bezier1(Bezier1(Bezier1(p0, p1, t), middle, t), Bezier1(middle, Bezier1(p2, p3, t), t), t);
}

// A curve of any degree; throws without a point.
inline Vec3 Bezier(engine::List<Vec3> points, float t) {
  for (; points.Count() > 1; points.pop_back()) {
    for (int i = 0; i + 1 < points.Count(); ++i) points[i] = Bezier1(points[i], points[i + 1], t);
  }
  return points.front();
}

}  // namespace Core::MathBezier
