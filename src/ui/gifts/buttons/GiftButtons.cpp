#include "data/config/ConfigHelpers.h"
#include "data/save/GameData.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIManager.h"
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

void GiftNewbieButton::OnTap() { GiftNewPanel::Show(GameData::Instance().giftNewbie().level); }
