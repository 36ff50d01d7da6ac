/*
 * Registers the cells, panels and widget holders of the gift offers with the engine, each under
 * its own class name; PassportModel is not among them, since it is no component and the panel gets
 * it through Core::UI::GetModel.
 */
#include "ui/gifts/offers/ADGiftPanel.h"
#include "ui/gifts/offers/GiftBlockPanel.h"
#include "ui/gifts/offers/GoldCatPanel.h"
#include "ui/gifts/offers/NewbieGiftPanel.h"
#include "ui/gifts/offers/PassportPanel.h"

using engine::Register;

void RegisterUiGiftsOffers() {
  Register<ADGiftCell>("ADGiftCell");
  Register<ADGiftPanel>("ADGiftPanel");
  Register<ADGiftPanelUI>("ADGiftPanelUI");
  Register<GiftBlockItem>("GiftBlockItem");
  Register<GiftBlockPanel>("GiftBlockPanel");
  Register<GiftBlockPanelUI>("GiftBlockPanelUI");
  Register<GoldCatPanel>("GoldCatPanel");
  Register<GoldCatUI>("GoldCatUI");
  Register<NewbieGiftPanel>("NewbieGiftPanel");
  Register<NewbieGiftUI>("NewbieGiftUI");
  Register<PassportCell>("PassportCell");
  Register<PassportPanel>("PassportPanel");
  Register<PassportPanelUI>("PassportPanelUI");
}
