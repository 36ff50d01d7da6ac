#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// An item's icon and an amount that float upward and vanish.
class TipsItemMoveUI : public engine::Component {
 public:
  static void Describe(engine::Type<TipsItemMoveUI>& type);

  // An unknown item shows the amount alone.
  void Init(int itemId, const std::string& itemNum);
  void StartMove();
  void OnCompleteEnd();

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> numText;
  float moveLength = 1;
  float moveTime = 2;
};
