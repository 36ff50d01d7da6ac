#include "data/config/ConfigHelpers.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/records/GiftRecords.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIManager.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/gifts/FuncGiftManager.h"
#include "ui/gifts/GiftNewPanel.h"
#include "ui/gifts/GiftPopUpPanel.h"
#include "ui/gifts/buttons/FuncButtons.h"

// A tap on the button leaves the offer's automatic pop-up as it is.
void GiftPopButton::OnTap() {
  Core::UI::GetModel<FuncGiftModel>().SetData(
      GiftConfigHelp::GetGift(static_cast<int>(EGiftType::PopGift), popGiftType));
  Korvel::UIManager::Instance().Show<GiftPopUpPanel>({.layer = Korvel::PanelLayer::kMain});
}

void GiftPopButton::OnUpdateBtn() {
  if (!ui || popGiftType == 0) return;  // its offer is given to it after its view is built
  const auto gift = GiftConfigHelp::GetGift(static_cast<int>(EGiftType::PopGift), popGiftType);
  const auto info = gift ? GameData::Instance().giftPop().Get(gift->id) : nullptr;
  ui->ShowDone(info && !gift->recharge.empty() && info->obtainIndex >= gift->recharge.Count() - 1);
}

void GiftNewbieButton::OnTap() { GiftNewPanel::Show(GameData::Instance().giftNewbie().level); }
