/*
 * Keeps the merchant's icon in step with him through an event while enabled, and checks him afresh
 * on each tap.
 */
#include "ui/home/CustomerEventButton.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/merchant/TravellingMerchantShop.h"

void CustomerEventButton::Describe(engine::Type<CustomerEventButton>& type) {
  type.Base<Component>()
      .Required("button", &CustomerEventButton::button)
      .Action("OnClick", &CustomerEventButton::OnClick);
}

void CustomerEventButton::OnEnable() {
  game::event().Add(this, MsgType::HomeShowCustomerEventIcon, {this, &CustomerEventButton::OnShowIcon});
  const auto shop = TravellingMerchantShop::Find();
  // Events sent while this was disabled never reached it, so the icon starts from the merchant's
  // present state; no shop counts as hidden.
  OnShowIcon(shop && shop->IsStanding());
}

void CustomerEventButton::OnDisable() { game::event().RemoveAll(this); }

void CustomerEventButton::OnShowIcon(bool isShow) {
  if (button->IsActiveSelf() != isShow) button->SetActive(isShow);
}

void CustomerEventButton::OnClick() {
  const auto shop = TravellingMerchantShop::Find();
  // He may have gone since the icon was last set; the tap then only hides it.
  if (!shop || !shop->IsStanding()) return OnShowIcon(false);
  TravellingMerchantShop::LookAtMerchant();
  shop->OnEventPanel();
}
