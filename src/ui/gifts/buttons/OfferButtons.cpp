/*
 * Opens the panel of a pass or an activity offer when its button is tapped, using the id that the
 * button's SetData stored.
 */
#include "framework/ui/panels/UIManager.h"
#include "ui/gifts/buttons/FuncButtons.h"
#include "ui/gifts/offers/ADGiftPanel.h"
#include "ui/gifts/offers/GoldCatPanel.h"
#include "ui/gifts/offers/NewbieGiftPanel.h"
#include "ui/gifts/offers/PassportPanel.h"

namespace {

// An offer's panel, over the home screen, with the data its button names.
template <class Panel, class Model>
void ShowOffer(int id) {
  // The model is filled before Show, because a panel such as ADGiftPanel reads it in OnShow and
  // draws nothing without a row.
  Core::UI::GetModel<Model>().SetData(id);
  Korvel::UIManager::Instance().Show<Panel>({.layer = Korvel::PanelLayer::kMain});
}

}  // namespace

void PassportButton::OnTap() { ShowOffer<PassportPanel, PassportModel>(passportId); }

void ADGiftButton::OnTap() { ShowOffer<ADGiftPanel, ADGiftPanelModel>(activityId); }

void NewbieGiftButton::OnTap() { ShowOffer<NewbieGiftPanel, NewbieGiftModel>(activityId); }

void FortuneCatButton::OnTap() { ShowOffer<GoldCatPanel, GoldCatModel>(activityId); }
