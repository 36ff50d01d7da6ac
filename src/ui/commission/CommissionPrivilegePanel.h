#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"

class CheckList;
class PropItemUI;
namespace Korvel {
struct ShopConfig;
}

// The privilege panel keeps nothing of its own.
class CommissionPrivilegeModel : public Core::UI::IViewModel {};

// One privilege card of the commission screen: what it grants, whether it is active, and its price.
class CommissionPrivilegeItem : public UIBind {
 public:
  static void Describe(engine::Type<CommissionPrivilegeItem>& type);

  void Refresh();
  void OnBuy();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  int shopConfigId = 0;
  engine::Ref<engine::Image> costIcon;
  engine::Ref<engine::Label> costText;
  engine::Ref<CheckList> itemList;
  engine::Ref<engine::Node> buyButton, activeMark;
  engine::Ptr<const Korvel::ShopConfig> row_;
  bool isActive_ = false;
};

// The two privilege cards that widen the commissions: more of them, free refreshes and shorter jobs.
class CommissionPrivilegePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<CommissionPrivilegePanel>& type);

  void OnShow(const std::any&) override;

 private:
  engine::Ref<CommissionPrivilegeItem> cell1, cell2;
};
