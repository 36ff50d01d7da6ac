#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class MarketGridUIGroup;
class MarketUIItem;

// One cell of a shelf: the good at its front, the one behind it, and the marker of a deeper stack.
class MarketUICell : public engine::Component {
 public:
  static void Describe(engine::Type<MarketUICell>& type);

  engine::Ref<MarketUIItem> Front() const { return item; }
  engine::Ref<MarketUIItem> Behind() const { return bottomItem; }
  engine::Ref<MarketGridUIGroup> Shelf() const { return marketGridUIGroup; }

 private:
  engine::Ref<engine::Image> emptyGraphic;
  engine::Ref<MarketUIItem> item;
  engine::Ref<MarketUIItem> bottomItem;
  engine::Ref<engine::Node> block;
  engine::Ref<MarketGridUIGroup> marketGridUIGroup;
  int index_ = -1;
};
