#pragma once

#include "engine/scene/Component.h"
#include "minigames/market/GridMap2D.h"

namespace engine {
class Label;
}

// A label that names its board cell, "x,y", for laying out or checking a board by eye.
class MarketGrid : public engine::Component {
 public:
  static void Describe(engine::Type<MarketGrid>& type);

  void SetXY(int x, int y);
  CellCoordinate Coordinate() const { return coordinate; }

 private:
  engine::Ref<engine::Label> text;
  CellCoordinate coordinate;
};
