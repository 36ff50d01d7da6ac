#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/PerRun.h"

namespace engine::Screen {
namespace {

struct ReachState {
  float width = kWidth;
};

}  // namespace

Rect Reach() {
  const float side = (PerRun<ReachState>().width - kWidth) / 2;
  return {{-side, 0}, {kWidth + side, kHeight}};
}

void SetReachWidth(float width) { PerRun<ReachState>().width = std::max(width, static_cast<float>(kWidth)); }

float ReachWidthOf(int width, int height) {
  // Compared in whole pixels: a quotient of floats can land a hair either side of the screen's width.
  if (height <= 0 || int64_t{width} * kHeight <= int64_t{height} * kWidth) return kWidth;
  return static_cast<float>(static_cast<double>(width) * kHeight / height);
}

}  // namespace engine::Screen
