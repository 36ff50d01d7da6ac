#pragma once

#include "data/config/rows/ShopRows.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"

class ItemList;
class PropBuyButton;
class UIGrayGroup;
class UITextCountDown;
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// One good of the food shop: what it holds, its price, how many are left in the period, and the level that unlocks
// it. The buy button stands inside `objEnable`, so a locked good cannot be bought.
class ShopFoodItem : public ListItemCell {
 public:
  static void Describe(engine::Type<ShopFoodItem>& type);

  void SetData(engine::Ptr<const Korvel::ShopConfig> row);
  void UpdateView();
  void OnBuy();
  void SetTapAction(engine::Callback action) { onTap = std::move(action); }

 private:
  int Left() const;

  engine::Ptr<const Korvel::ShopConfig> cfg;
  int limitCount = 1;
  engine::Callback onTap;
  engine::Ref<engine::Label> txtTitle, txtTimes, txtDes;
  engine::Ref<ItemList> listView;
  engine::Ref<PropBuyButton> cost;
  engine::Ref<UIGrayGroup> grayGroupCost;
  engine::Ref<engine::Node> objEnable, objDisable;
};

// The widgets of the food shop.
class ShopFoodPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<ShopFoodPanelUI>& type);

  engine::Ref<engine::ListView> list;
  engine::Ref<UITextCountDown> countDown;
};

// The food shop sells its goods for gourmet tickets, each up to a limit per period of some days, and counts down to the
// period's end.
class ShopFoodPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ShopFoodPanel>& type);

  static void Open();
  void OnShow(const std::any&) override;
  void UpdateView();
  void ClosePanel() { Hide(); }

  // Seconds from now to the end of the period.
  static int64_t SecondsToPeriodEnd(int intervalDay);

 private:
  void UpdateListData();
  void CountDown();
  void FillCell(const engine::ListCell& cell);

  engine::Ref<ShopFoodPanelUI> ui;
  engine::List<engine::Ptr<const Korvel::ShopConfig>> list;
  int intervalDay = 1;
};
