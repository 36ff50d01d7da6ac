#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct PurchaseConfig;
}
namespace engine {
class Label;
}
class IAPItem;
class ItemList;
class UITextCountDown;

// One pack of the street's gift block, with how many of it are left in this period. The pack and its limit are set
// in the panel's template.
class GiftBlockItem : public UIBind {
 public:
  static void Describe(engine::Type<GiftBlockItem>& type);

  void UpdateView();
  void OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> row);
  void OnItemRender(int index, engine::Ref<ListItemCell> cell);
  // How many more may be had.
  int Remaining() const;

  int iapId = 0;
  int limitCount = 1;
  engine::Ptr<const Korvel::PurchaseConfig> cfg;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> txtTitle, txtTimes;
  engine::Ref<ItemList> listView;
  engine::Ref<IAPItem> cost;
};

// The time left of the street's main task, which the block's limits last.
class GiftBlockModel : public Core::UI::IViewModel {
 public:
  // Starts the limits again when the main task is a new one.
  void UpdateData();

  int endTime = 0;
  float remainingTime = 0;
};

class GiftBlockPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<GiftBlockPanelUI>& type);

  engine::Ref<UITextCountDown> time;
};

// The street's limited gift block.
class GiftBlockPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GiftBlockPanel>& type);

  void OnShow(const std::any&) override;
  void UpdateView();

 protected:
  void Awake() override;

 private:
  engine::Ref<GiftBlockPanelUI> ui;
  GiftBlockModel* model = nullptr;
};
