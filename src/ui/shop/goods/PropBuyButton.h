#pragma once

#include "engine/core/Delegate.h"
#include "framework/ui/panels/UIBind.h"
#include "game/progress/items/PropsManager.h"

// A buy button that shows an item's icon, how much of it the player has, and a price. The owned count turns red while
// it is below the price.
class PropBuyButton : public UIBind {
 public:
  static void Describe(engine::Type<PropBuyButton>& type);

  // The pair is the item and its price.
  void Show(const engine::List<int>& pair, int count) { Show(pair.at(0), count, pair.at(1)); }
  void Show(int itemId, int count, int price);
  void Show(int itemId, int count);
  void Show(int itemId, const std::string& countText, const std::string& priceText);
  void SetItem(int itemId);
  void SetCount(int value);
  void SetCostCount(int value);
  void SetValues(int newCount, int newPrice);
  void SetTxtCostNumFormat(std::string format) { costNumFormat = std::move(format); }
  void SetClickAction(engine::Callback action) { onTap = std::move(action); }
  void OnClick();

  int id() const { return id_; }
  PropsManager::Row cfg() const { return cfg_; }
  int count() const { return count_; }
  int costCount() const { return costCount_; }

  std::string numFormat;      // one placeholder; empty writes the plain number
  std::string costNumFormat;  // the same for the price

 protected:
  void Awake() override;

 private:
  void Recolour();

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> txtNum, txtCost;
  engine::Ref<engine::Button> btnCost;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color redColor{1, 0, 0, 1};
  engine::Callback onTap;
  PropsManager::Row cfg_;
  int id_ = 0;
  int count_ = 0;
  int costCount_ = 0;
};
