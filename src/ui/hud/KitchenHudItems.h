#pragma once

#include "engine/core/Ptr.h"
#include "ui/hud/BaseHudItem.h"

class OrderForm;

// An order stands ready on the serving pass; a tap carries it to its table.
class FoodHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<FoodHudItem>& type);

  void OnOrder();

  // Set by the place on the pass that shows this item.
  engine::Shared<OrderForm> order;
};

// Over the serving pass: how many dishes of the next order are done.
class TextTipsHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<TextTipsHudItem>& type);

  void ShowTips(engine::Shared<OrderForm> order);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLanguageChange() { ShowTips(_order); }

  engine::Ref<engine::Label> tipsText;
  engine::Shared<OrderForm> _order;
};
