#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
class PropItemUI;
struct MonopolyGridData;

// Buying a square: its picture, what it costs in the map's coin, and how far its purchase has come.
class MonopolyBuyPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyBuyPanel>& type);

  // The parameter is the square (engine::Shared<MonopolyGridData>).
  void OnShow(const std::any& param) override;
  // The buy button: pays the square's price in the open map's coin.
  void BuyGrid();

 private:
  void RefreshSlider();

  engine::Ref<engine::Image> gridIcon;
  engine::Ref<engine::Label> desText, sliderText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<PropItemUI> buyItem;
  engine::Shared<MonopolyGridData> _data;
};
