#pragma once

#include <optional>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Korvel {
class BaseUI;
}
namespace engine {
class Node;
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

// Opened over another window of its layer as a smaller card (the rewards over the food stories), a panel hides that
// window's banner and close button while it shows: one banner and one close show, and the card reads as the one thing
// on the screen to answer. They come back as the card goes.
class HeaderCover {
 public:
  HeaderCover() = default;
  HeaderCover(const HeaderCover&) = delete;
  HeaderCover& operator=(const HeaderCover&) = delete;
  ~HeaderCover() { Restore(); }

  // Whether a window beneath had its header hidden.
  bool Apply(Korvel::BaseUI& panel);
  void Restore();

 private:
  engine::List<engine::Ref<engine::Node>> hidden_;
};
