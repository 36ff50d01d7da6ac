/*
 * Fills the decoration list of the store, area by area. A FacilityAreaCell shows an open area as a
 * list of FacilityCells, and a closed one as an offer with its price or its condition. Buying an
 * area goes through OnUnlockArea, which checks the price, unlocks, pays and fills the cell again.
 * Both cells compare themselves with StorePanel::TipsObj to learn whether the store is pointing at
 * them.
 */
#include "ui/growth/store/FacilityCells.h"

#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Texts.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/tasks/TaskType.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/growth/store/StoreDetailPanel.h"
#include "ui/growth/store/StoreGuide.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/growth/store/StoreRules.h"

namespace {

// A facility without owned data counts as not in use. It takes the config row alone, so that Find
// can use it directly as a test.
bool IsInUse(engine::Ptr<const Korvel::FacilityConfig> facility) {
  const auto owned = FacilityManager::Instance().GetFacilityData(facility->id);
  return owned && owned->IsUsing();
}

}  // namespace

void FacilityCell::Describe(engine::Type<FacilityCell>& type) {
  type.Base<Component>()
      .Required("icon", &FacilityCell::icon)
      .Required("nameText", &FacilityCell::nameText)
      .Required("lockText", &FacilityCell::lockText)
      .Required("usingGroup", &FacilityCell::usingGroup)
      .Required("ownedGroup", &FacilityCell::ownedGroup)
      .Required("lockGroup", &FacilityCell::lockGroup)
      .Required("tips", &FacilityCell::tips)
      .Required("price", &FacilityCell::price)
      .Field("readyMark", &FacilityCell::readyMark)
      .Action("OnShowDetails", &FacilityCell::OnShowDetails);
}

void FacilityCell::Fill(engine::Ptr<const Korvel::FacilityConfig> facility) {
  facility_ = facility;
  GetNode().SetName(std::to_string(facility->id));
  EngineEx::SetSprite(icon, StoreRules::LookOf(*facility).icon);
  nameText->SetText(engine::Texts::Get(facility->name));

  const bool owned = FacilityManager::Instance().IsUnlockFacility(facility->id);
  // Ownership and sale divide the cell's looks: an owned facility is in use or merely owned, and
  // any other is on sale or locked. The sale test is skipped for an owned one, so it never shows a
  // price.
  const bool onSale = !owned && StoreRules::IsOnSale(*facility);
  usingGroup->SetActive(IsInUse(facility));
  ownedGroup->SetActive(owned && !IsInUse(facility));
  price->GetNode().SetActive(onSale);
  lockGroup->SetActive(!owned && !onSale);
  if (onSale) price->Show(facility->gold);
  if (readyMark) readyMark->SetActive(StoreGuide::CanBuyNow(*facility));
  lockText->SetText(StoreRules::LockText(*facility));
  // The task type is compared along with the id, so a pointer at an area with the same number does
  // not light up this facility.
  tips->SetActive(StorePanel::TipsObj() == StorePanel::TipsData{TaskType::UnlockFacility, facility->id});
}

void FacilityCell::OnShowDetails() { StoreDetailPanel::Open(facility_, StoreSource::Decor); }

void FacilityAreaCell::Describe(engine::Type<FacilityAreaCell>& type) {
  type.Base<Component>()
      .Required("title", &FacilityAreaCell::title)
      .Required("offerName", &FacilityAreaCell::offerName)
      .Required("scoreText", &FacilityAreaCell::scoreText)
      .Required("conditionText", &FacilityAreaCell::conditionText)
      .Required("facilityList", &FacilityAreaCell::facilityList)
      .Required("offerGroup", &FacilityAreaCell::offerGroup)
      .Required("lockGroup", &FacilityAreaCell::lockGroup)
      .Required("tips", &FacilityAreaCell::tips)
      .Required("offerIcon", &FacilityAreaCell::offerIcon)
      .Required("price", &FacilityAreaCell::price)
      .Field("readyMark", &FacilityAreaCell::readyMark)
      .Action("OnUnlockArea", &FacilityAreaCell::OnUnlockArea);
}

void FacilityAreaCell::Fill(engine::Ptr<const Korvel::AreaConfig> area) {
  area_ = area;
  // Keeps only facilities whose first type is set: an empty type or one that starts with 0 is left
  // out. The empty test must come first, since type[0] would read past the end.
  listed_ = area->facilityConfig.Where(
      [](const auto& facility) { return !facility->type.empty() && facility->type[0] != 0; });
  GetNode().SetName(std::to_string(area->id));
  title->SetText(engine::Texts::Get(area->name));

  const bool isOpen = GameData::Instance().GetAreaUnlock(area->id);
  facilityList->GetNode().SetActive(isOpen);
  offerGroup->SetActive(!isOpen);
  // Needed only while the area is closed; once it is open, each facility cell carries its own
  // mark.
  if (readyMark) readyMark->SetActive(!isOpen && StoreGuide::AreaHasSomethingToBuy(*area));
  isOpen ? ShowFacilities() : ShowOffer();
}

void FacilityAreaCell::ShowFacilities() {
  facilityList->Init(listed_.Count(), {this, &FacilityAreaCell::FillFacility});
  // The facility that the store points at comes into view; else the one in use.
  const auto pointed = listed_.Find([](const auto& facility) {
    return StorePanel::TipsObj() == StorePanel::TipsData{TaskType::UnlockFacility, facility->id};
  });
  // Returning here gives the pointed facility priority over the one in use. With neither, no
  // scroll is asked for.
  if (pointed) return facilityList->ScrollToIndex(listed_.IndexOf(pointed));
  if (const auto inUse = listed_.Find(IsInUse)) facilityList->ScrollToIndex(listed_.IndexOf(inUse));
}

void FacilityAreaCell::FillFacility(const engine::ListCell& cell) {
  // The index counts within listed_, the filtered list, and not within the area's full
  // facilityConfig.
  cell.Get<FacilityCell>()->Fill(listed_[cell.index]);
}

void FacilityAreaCell::ShowOffer() {
  // The offer takes its name, icon, price and condition from the first facility of the full list,
  // even when listed_ leaves that one out. The area must therefore have at least one facility.
  const Korvel::FacilityConfig& first = *area_->facilityConfig[0];
  EngineEx::SetSprite(offerIcon, StoreRules::LookOf(first).icon);
  offerName->SetText(engine::Texts::Get(first.name));
  // The score comes from the first listed facility, or from the offered one when the filter has
  // left nothing.
  scoreText->SetText(StoreRules::ScoreText(listed_.empty() ? first : *listed_[0]));

  const bool onSale = StoreRules::IsMet(first.lv);
  price->GetNode().SetActive(onSale);
  price->Show(first.gold);
  lockGroup->SetActive(!onSale);
  conditionText->SetText(StoreRules::ConditionText(first.lv));
  tips->SetActive(StorePanel::TipsObj() == StorePanel::TipsData{TaskType::UnlockArea, area_->id});
}

void FacilityAreaCell::OnUnlockArea() {
  // Unlocking refreshes the list, which may give this cell another area.
  const auto area = area_;
  // Refers into the row held by the local `area`, so the price stays that of the unlocked area
  // even if the cell is refilled meanwhile.
  const Korvel::ItemPairs& cost = area->facilityConfig[0]->gold;
  // Has to come before UnlockArea, because the payment follows the unlock. A price that cannot be
  // met leaves both the area and the purse untouched.
  if (!StoreRules::CheckPrice(cost)) return;
  FacilityManager::Instance().UnlockArea(area->id, /*isAuto=*/false, tips->Position(), StoreRules::GoldIn(cost));
  StoreRules::Pay(cost);
  // Draws area_ and not the local copy, so the cell shows whichever area it holds by now.
  Fill(area_);
}
