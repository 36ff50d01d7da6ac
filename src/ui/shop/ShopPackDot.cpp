/*
 * Keeps a tab's dot in step with what its page offers, by polling instead of listening for events.
 * Enabling checks at once, and each check restarts the half-second wait that Update runs down.
 */
#include "ui/shop/ShopPackDot.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/PurchaseService.h"
#include "ui/shop/iap/IAPItem.h"

void ShopPackDot::Describe(engine::Type<ShopPackDot>& type) {
  type.Base<engine::Component>().Required("page", &ShopPackDot::page).Required("dot", &ShopPackDot::dot);
}

bool ShopPackDot::HasSomethingToTake(engine::Node& page) {
  // Inactive cells count too, since the page is hidden while another tab shows.
  const auto freeCells = page.GetComponentsInChildren<ShopPurchaseItem>(/*includeInactive=*/true);
  if (freeCells.Any([](const auto& cell) { return cell->CanTakeNow(); })) return true;
  // Where packs are sold for money, limited packs never light the dot.
  if (engine::PurchaseService::Current().SellsForMoney()) return false;
  const auto lists = page.GetComponentsInChildren<IAPNormalList>(/*includeInactive=*/true);
  return lists.Any([](const auto& list) { return list->AnyLeft(); });
}

void ShopPackDot::OnEnable() { Refresh(); }

void ShopPackDot::Update() {
  untilCheck_ -= engine::Time::DeltaTime();
  if (untilCheck_ <= 0) Refresh();
}

void ShopPackDot::Refresh() {
  untilCheck_ = kCheckSeconds;
  dot->SetActive(HasSomethingToTake(*page));
}
