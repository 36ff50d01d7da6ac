#include "engine/render/Screen.h"

#include <algorithm>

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

}  // namespace engine::Screen
