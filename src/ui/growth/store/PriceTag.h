#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The price on a button. The button turns pale and the number red for as long as the player cannot pay.
class PriceTag : public engine::Component {
 public:
  static void Describe(engine::Type<PriceTag>& type);

  // `price` is an item and an amount.
  void Show(const engine::List<int>& price);

 private:
  void Update() override;
  void Paint();

  engine::Ref<engine::Image> face, icon;
  engine::Ref<engine::Label> amountText;
  int item_ = 0;
  int amount_ = 0;
};
