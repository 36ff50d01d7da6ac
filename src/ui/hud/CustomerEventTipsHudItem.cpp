/*
 * Passes a tap on the bubble to the merchant's role, and ignores it while none is set.
 */
#include "ui/hud/CustomerEventTipsHudItem.h"

#include "game/roles/TravellingMerchantRole.h"

void CustomerEventTipsHudItem::Describe(engine::Type<CustomerEventTipsHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnTap", &CustomerEventTipsHudItem::OnTap);
}

void CustomerEventTipsHudItem::OnTap() {
  if (merchantRole) merchantRole->TapRole();
}
