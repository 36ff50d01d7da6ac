/*
 * Shows the shop by its panel name with the month card tab as parameter, once the feature check
 * passes; false means nothing was opened.
 */
#include "ui/shop/cards/MonthCard1BuyPanel.h"

#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"

namespace MonthCard1BuyPanel {

bool Open() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop, /*isShowTips=*/true)) return false;
  Korvel::UIManager::Instance().Show("ShopPanel", {.param = kMonthCardTab});
  return true;
}

}  // namespace MonthCard1BuyPanel
