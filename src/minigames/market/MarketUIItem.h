#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Node;
}  // namespace engine

// The picture of one good, with the glow of a precious one.
class MarketUIItem : public engine::Component {
 public:
  static void Describe(engine::Type<MarketUIItem>& type);

  // Shows a good's picture; an empty name shows nothing. A precious good glows.
  void ShowGood(const std::string& icon, bool precious);
  bool IsGlowing() const;

 private:
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Node> gameObjEff;
};
