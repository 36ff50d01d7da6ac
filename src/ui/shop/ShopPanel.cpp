/*
 * Runs the shop's panel: opening it, choosing a tab and scrolling the menu to that tab. Open
 * checks that the feature is unlocked and passes the tab's index as the show parameter; OnShow
 * reads it back, selects the tab and starts the routine that scrolls. Hiding clears the built flag
 * of each tab present.
 */
#include "ui/shop/ShopPanel.h"

#include "engine/ui/ScrollView.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"

void ShopRecharge::Describe(engine::Type<ShopRecharge>& type) { type.Base<UIBind>(); }

void ShopPanelUI::Describe(engine::Type<ShopPanelUI>& type) {
  type.Field("shop", &ShopPanelUI::shop)
      .Field("vip", &ShopPanelUI::vip)
      .Field("mouthCard", &ShopPanelUI::mouthCard)
      .Field("recharge", &ShopPanelUI::recharge)
      .Field("scrollMenu", &ShopPanelUI::scrollMenu);
}

void ShopPanelUI::OnHide() {
  for (const auto& tab : {shop, vip, mouthCard, recharge}) {
    if (tab) tab->ResetData();
  }
}

void ShopPanel::Describe(engine::Type<ShopPanel>& type) {
  type.Base<BaseUI>()
      .Required("tabController", &ShopPanel::tabController)
      .Field("scrollDuration", &ShopPanel::scrollDuration)
      .Field("target", &ShopPanel::target)
      .Field("type", &ShopPanel::type)
      .Action("HidePanel", &ShopPanel::HidePanel)
      .Action("Test", &ShopPanel::Test)
      .Action("UpdateRedDot", &ShopPanel::UpdateRedDot);
}

void ShopPanel::Awake() { ui = GetComponent<ShopPanelUI>(); }

void ShopPanel::OnShow(const std::any& arg) {
  BaseUI::OnShow(arg);
  // The pointer form of any_cast gives null for an empty argument or another type, and the
  // selection then stays as it was. The parameter must therefore be exactly an int.
  if (const int* tab = std::any_cast<int>(&arg)) tabController->Selected(*tab);
  StartRoutine(DelaySelected());
}

void ShopPanel::OnHide() {
  if (ui) ui->OnHide();
}

engine::Routine ShopPanel::DelaySelected() {
  co_await engine::WaitFrames(2);
  if (!ui || !ui->scrollMenu) co_return;
  // Read after the wait, so a tab chosen during those two frames is the one scrolled to.
  if (const auto item = tabController->SelectedItem())
    ScrollRectEx::ScrollTo(*ui->scrollMenu, engine::Ref<engine::Node>(&item->GetNode()), scrollDuration,
                           ScrollAlignment::Middle);
}

void ShopPanel::Test() {
  if (ui && ui->scrollMenu && target) ScrollRectEx::ScrollTo(*ui->scrollMenu, target, scrollDuration, type);
}

void ShopPanel::Open(std::optional<int> tab) {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop, /*isShowTips=*/true)) return;
  Korvel::ShowOptions options;
  // Left empty when no tab is given, which OnShow takes as no choice.
  if (tab) options.param = *tab;
  Korvel::UIManager::Instance().Show<ShopPanel>(options);
}
