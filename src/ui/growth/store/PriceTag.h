#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The price on a button. The button turns pale and the number red for as long as the player cannot pay. A price that
// only opens a sheet, where the purchase is made, wears flat faces of its own, so that it does not pass for a button
// that buys at once.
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
  std::string payFace = "ui_button_green", shortFace = "ui_button_cream";
  engine::Color payColor = engine::kWhite;
  int item_ = 0;
  int amount_ = 0;
};
