#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Type.h"

namespace Korvel {

// Maps one range of numbers onto another, through a curve that runs over 0 to 1.
struct Coord {
  static void Describe(engine::Type<Coord>& type) {
    type.Field("minX", &Coord::minX).Field("maxX", &Coord::maxX);
    type.Field("minY", &Coord::minY).Field("maxY", &Coord::maxY).Field("curve", &Coord::curve);
  }

  float GetValue(float x) const { return minY + curve.Evaluate((x - minX) / (maxX - minX)) * (maxY - minY); }
  float MinY() const { return minY; }

  float minX = 0;
  float maxX = 1;
  float minY = 0;
  float maxY = 1;
  engine::Curve curve;
};

}  // namespace Korvel
