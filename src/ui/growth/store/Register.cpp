/*
 * Registers the store's component types with the engine, each under its class name as a string.
 * Renaming a class does not change its string, so the two have to be kept alike by hand.
 */
#include "ui/growth/store/FacilityCells.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/growth/store/StoreBadge.h"
#include "ui/growth/store/StoreBuyMore.h"
#include "ui/growth/store/StoreDetailPanel.h"
#include "ui/growth/store/StorePanel.h"

void RegisterUiGrowthStore() {
  engine::Register<FacilityAreaCell>("FacilityAreaCell");
  engine::Register<FacilityCell>("FacilityCell");
  engine::Register<PriceTag>("PriceTag");
  engine::Register<StoreBadge>("StoreBadge");
  engine::Register<StoreBuyMore>("StoreBuyMore");
  engine::Register<StoreDetailPanel>("StoreDetailPanel");
  engine::Register<StorePanel>("StorePanel");
}
