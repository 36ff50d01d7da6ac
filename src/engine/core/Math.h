#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  // z only orders: smaller is nearer

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Truncates toward zero; saturates at the ends of `Integer`, and gives 0 for NaN.
template <class Integer = int>
Integer ToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Unlike std::clamp, defined when `low` exceeds `high`: the lower bound is tested first.
template <class T>
T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

// Goes at most `step` from `from` toward `to`, and lands on it exactly.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
  const float distance = glm::length(to - from);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

// A critically damped spring that reaches `to` in about `smoothTime`; `velocity` carries its state between calls.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - to;
  const T push = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - push * omega) * decay;
  return to + (offset + push) * decay;
}

// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// Straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle, by its lower-left and upper-right corners.
struct Rect {
  Vec2 min, max;

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Vec2 ClosestPoint(Vec2 point) const { return glm::min(glm::max(point, min), max); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// A 2D placement: where the two axes and the origin of one space lie in another.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  // The upright box around a placed rectangle.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return x.x * y.y - y.x * x.y; }
  // A placement that is scaled to nothing inverts to one that maps everything to zero.
  Affine Inverse() const;

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
  }
};

}  // namespace engine
