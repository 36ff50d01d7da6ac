/*
 * Opens the diamond, money, energy and recruit ticket panels through one shared check. The
 * template asks whether the Shop function is open, passing on isShowTips, and only then shows the
 * panel type it was given; false means that no panel was shown.
 */
#include "ui/shop/goods/ShopGoodsPanels.h"

#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"

namespace {

template <class Panel>
bool OpenWhileShopIsOpen(bool isShowTips) {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop, isShowTips)) return false;
  Korvel::UIManager::Instance().Show<Panel>();
  return true;
}

}  // namespace

namespace ShopGoodsPanels {

bool OpenDiamonds(bool isShowTips) { return OpenWhileShopIsOpen<ShopDiamondPanel>(isShowTips); }
bool OpenMoney(bool isShowTips) { return OpenWhileShopIsOpen<ShopMoneyPanel>(isShowTips); }
bool OpenEnergy(bool isShowTips) { return OpenWhileShopIsOpen<ShopTiliPanel>(isShowTips); }
bool OpenRecruitTickets(bool isShowTips) { return OpenWhileShopIsOpen<ShopZhaopinPanel>(isShowTips); }

}  // namespace ShopGoodsPanels
