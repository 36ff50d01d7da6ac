#pragma once

#include "engine/ui/Layout.h"

// Puts its children on a circle, or on an arc of one. Angles are degrees, counter-clockwise from the right.
class CircleLayoutGroup : public engine::LayoutGroup {
 public:
  enum class LayoutMode { Hypodispersion, Sector };  // evenly round the whole circle; along an arc

  static void Describe(engine::Type<CircleLayoutGroup>& type);

  std::optional<float> ContentWidth() const override { return Extent().x; }
  std::optional<float> ContentHeight(float /*width*/) const override { return Extent().y; }
  void Arrange() override { CalculateRadial(); }
  void CalculateRadial();

  LayoutMode mode = LayoutMode::Hypodispersion;
  float radius = 0;
  float initAngle = 0;
  bool keepRadLen = false;  // keeps an arc of `keepRadLenVal` between neighbours
  float keepRadLenVal = 0;
  float sectorAngle = 0;
  bool sectorAlignCenter = false;
  bool sectorClockwise = true;  // whether the angles grow from child to child

 private:
  // In radians.
  struct Spread {
    float first, step;
  };

  Spread Hypodispersion(int count) const;
  Spread Sector(int count) const;
  engine::Vec2 PlaceOf(int index, int count) const;
  engine::Vec2 Extent() const;
};
ENGINE_ENUM_NAMES(CircleLayoutGroup::LayoutMode, Hypodispersion, Sector)
