/*
 * Shows a bubble over the merchant while he can be visited and passes taps on to the shop. Each
 * update asks the shop again whether the visit is open and the walk over, and ShowMarker turns the
 * answer into adding or removing the bubble. The lookups allow for there being no shop.
 */
#include "game/roles/TravellingMerchantRole.h"

#include "engine/anim/Figure.h"
#include "engine/nav/PathAgent.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "ui/hud/CustomerEventTipsHudItem.h"
#include "ui/hud/HudManager.h"

namespace {

constexpr std::string_view kTraderLook = "trader_";

}  // namespace

void TravellingMerchantRole::Describe(engine::Type<TravellingMerchantRole>& type) {
  type.Base<RoleBase>().Required("isOpenTrans", &TravellingMerchantRole::isOpenTrans);
}

bool TravellingMerchantRole::CanEvent() const {
  const auto shop = TravellingMerchantShop::Find();
  // Looks at the role that the shop holds, not at `this`.
  const auto role = shop ? shop->MerchantRole() : nullptr;
  return role && role->aiPath && !role->aiPath->IsEnabled();
}

void TravellingMerchantRole::TapRole() {
  if (!CanEvent()) return;
  if (const auto shop = TravellingMerchantShop::Find()) shop->OnEventPanel();
}

void TravellingMerchantRole::ReloadSkeletonDataAsset(const std::string& look) {
  // A look "x" becomes "trader_x" if the figures have that, and stays "x" otherwise.
  const std::string trader = std::string(kTraderLook) + look;
  RoleBase::ReloadSkeletonDataAsset(engine::Figure::HasLook(trader) ? trader : look);
}

void TravellingMerchantRole::OnUpdate() {
  RoleBase::OnUpdate();
  const auto shop = TravellingMerchantShop::Find();
  const auto merchant = shop ? shop->Merchant() : nullptr;
  ShowMarker(merchant && merchant->isOpen && CanEvent());
}

void TravellingMerchantRole::ShowMarker(bool show) {
  // The lease itself records whether the bubble is up; if AddHud gives nothing, it stays empty and
  // the next update tries again.
  if (show == static_cast<bool>(marker_)) return;
  if (!show) return HudManager::RemoveAndClear(marker_);
  marker_ = HudManager::Instance().AddHud<CustomerEventTipsHudItem>(isOpenTrans);
  if (marker_) marker_->Init(this);
}

void TravellingMerchantRole::OnDisable() {
  HudManager::RemoveAndClear(marker_);
  RoleBase::OnDisable();
}
