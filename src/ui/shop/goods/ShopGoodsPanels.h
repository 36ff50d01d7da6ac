#pragma once

#include "framework/ui/panels/BaseUI.h"

// The shop's single-purpose panels. Their cells, which sell and grant, are all in their templates.
class ShopDiamondPanel : public Korvel::BaseUI {};
class ShopMoneyPanel : public Korvel::BaseUI {};
class ShopTiliPanel : public Korvel::BaseUI {};
class ShopZhaopinPanel : public Korvel::BaseUI {};

namespace ShopGoodsPanels {

// Opens one of them while the shop is open; says why not with `isShowTips`.
bool OpenDiamonds(bool isShowTips = false);
bool OpenMoney(bool isShowTips = false);
bool OpenEnergy(bool isShowTips = false);
bool OpenRecruitTickets(bool isShowTips = false);

}  // namespace ShopGoodsPanels
