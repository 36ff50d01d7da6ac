/*
 * Fills the privilege cards and handles buying one. Refresh looks up the card's shop row by
 * shopConfigId, keeps it in row_ and draws price, items and state from it; OnBuy relies on that
 * row, takes the price, hands over the items, records the purchase and refreshes the card again.
 * The panel itself refreshes both cards whenever it is shown.
 */
#include "ui/commission/CommissionPrivilegePanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "ui/widgets/CheckList.h"
#include "ui/widgets/PropItemUI.h"

namespace {

constexpr engine::Color kShortColor = engine::Color::FromRgb(0xFF6B5E);  // as on every price out of reach

}  // namespace

void CommissionPrivilegeItem::Describe(engine::Type<CommissionPrivilegeItem>& type) {
  using Self = CommissionPrivilegeItem;
  type.Required("shopConfigId", &Self::shopConfigId)
      .Required("costIcon", &Self::costIcon)
      .Required("costText", &Self::costText)
      .Required("itemList", &Self::itemList)
      .Required("buyButton", &Self::buyButton)
      .Required("activeMark", &Self::activeMark)
      .Action("OnBuy", &Self::OnBuy);
}

void CommissionPrivilegeItem::Refresh() {
  row_ = Korvel::ConfigMgr::Get<Korvel::ShopConfig>(shopConfigId);
  // Without a shop row the card stays as it was, and OnBuy does nothing either.
  if (!row_) return;
  CommissionPrivilegeData& purchases = GameData::Instance().commissionData();
  isActive_ = purchases.IsHaveRights(shopConfigId);
  // The cost is flat, item id then amount: {7, 50} asks for 50 of item 7. Fewer than two entries
  // leave the icon and text untouched.
  if (row_->cost.Count() >= 2) {
    ImageEx::SetSprite(costIcon, row_->cost[0]);
    costText->SetText(UtilTool::GetGoldStr(row_->cost[1]));
    const bool canPay = PropsManager::Instance().GetPropsCount(row_->cost[0]) >= row_->cost[1];
    costText->SetColor(canPay ? engine::kWhite : kShortColor);
  }
  itemList->Show2(row_->item);
  for (const auto& cell : itemList->ItemList()) {
    if (const auto item = cell->GetNode().GetComponentInChildren<PropItemUI>()) item->ActiveSelect(isActive_);
  }
  activeMark->SetActive(isActive_);
  buyButton->SetActive(purchases.GetBuyCount(shopConfigId) < row_->limit);
}

void CommissionPrivilegeItem::OnBuy() {
  if (!row_) return;
  CommissionPrivilegeData& purchases = GameData::Instance().commissionData();
  if (purchases.GetBuyCount(shopConfigId) > 0) return;
  PropsManager& items = PropsManager::Instance();
  // A card without a price in items is handed over as it is, as no card here is sold for money.
  if (row_->cost.Count() >= 2 && !items.CheckRewardNum(row_->cost, /*isShowTips=*/true)) return;
  // Steps through whole pairs, so a trailing id without an amount is passed over; a pair in Cash
  // is also booked as a purchase.
  for (int i = 0; i + 1 < row_->cost.Count(); i += 2) {
    items.AddProps(row_->cost[i], -row_->cost[i + 1]);
    if (row_->cost[i] == PropsManager::ItemId::Cash) {
      GameData::Instance().BookPurchase(fmt::format("privilege {}", shopConfigId), row_->cost[i + 1]);
    }
  }
  items.ShowGetEverythingPanel(row_->item);
  // Recorded before Refresh, which reads the active state and the buy count back from the same
  // purchase data.
  purchases.Buy(shopConfigId);
  Refresh();
}

void CommissionPrivilegePanel::Describe(engine::Type<CommissionPrivilegePanel>& type) {
  type.Base<BaseUI>()
      .Required("cell1", &CommissionPrivilegePanel::cell1)
      .Required("cell2", &CommissionPrivilegePanel::cell2);
}

void CommissionPrivilegePanel::OnShow(const std::any&) {
  GetModel<CommissionPrivilegeModel>();
  cell1->Refresh();
  cell2->Refresh();
}
