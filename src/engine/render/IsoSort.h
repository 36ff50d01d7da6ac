#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The room that something takes in the isometric world, whose x and y both run away from the viewer and whose z is up.
struct IsoBox {
  Vec3 min;
  Vec3 max;
  int bias = 0;  // of two boxes that stand in one place, the higher is in front
  Rect picture;  // what its drawing covers on the screen plane
};

// The indices of the boxes, back to front. No single depth can order a long counter and the people along it, so boxes
// whose pictures overlap are compared in pairs and the order follows from those answers.
std::vector<int> SortBackToFront(std::span<const IsoBox> boxes);

}  // namespace engine
