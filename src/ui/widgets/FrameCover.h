#pragma once

#include <optional>
#include <utility>

#include "engine/core/Math.h"

namespace Korvel {
class BaseUI;
}

// Opened over another window of its layer (the handbook over the reviews, a dish over the menu), a panel's frame takes
// that window's size and place: it covers it whole, and the close button of the window beneath, which no tap reaches
// now, does not peek out beside its own. Opened alone, the frame keeps its own size.
class FrameCover {
 public:
  // Whether the frame took the size of a window beneath. With `onlyLarger`, a smaller card beneath (rewards that came
  // with it) leaves the frame its own size.
  bool Apply(Korvel::BaseUI& panel, bool onlyLarger = false);

 private:
  std::optional<std::pair<engine::Vec2, engine::Vec2>> own_;  // size and place as the template has them
};
