/*
 * Shows one facility's details and the single action that fits its state. Open wraps the facility
 * and its source in a Subject, OnShow unpacks it and fills the panel, and ShowBonus and
 * ShowActions choose what is visible. The taps then work on facility_, which OnShow must have set
 * first. Buying, using and wearing each end by hiding the panel.
 */
#include "ui/growth/store/StoreDetailPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/AttributeRows.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/growth/store/StoreRules.h"
#include "ui/items/ItemDetailPanel.h"

namespace {

constexpr int kFirstRoomTipsText = 710;
constexpr int kTableSwapAfterDiningText = 9006;
constexpr int kWayEntries = 3;  // label, jump and look
constexpr int kFirstRoom = static_cast<int>(RestaurantRegion::Room1);
constexpr int kLastRoom = static_cast<int>(RestaurantRegion::Room3);

}  // namespace

void StoreDetailPanel::Describe(engine::Type<StoreDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("icon", &StoreDetailPanel::icon)
      .Required("nameText", &StoreDetailPanel::nameText)
      .Required("infoText", &StoreDetailPanel::infoText)
      .Required("scoreText", &StoreDetailPanel::scoreText)
      .Required("bonusName", &StoreDetailPanel::bonusName)
      .Required("bonusValue", &StoreDetailPanel::bonusValue)
      .Required("lockText", &StoreDetailPanel::lockText)
      .Required("bonusGroup", &StoreDetailPanel::bonusGroup)
      .Required("useGroup", &StoreDetailPanel::useGroup)
      .Required("usingGroup", &StoreDetailPanel::usingGroup)
      .Required("wearGroup", &StoreDetailPanel::wearGroup)
      .Required("wornGroup", &StoreDetailPanel::wornGroup)
      .Required("lockGroup", &StoreDetailPanel::lockGroup)
      .Required("price", &StoreDetailPanel::price)
      .Required("obtainGroup", &StoreDetailPanel::obtainGroup)
      .Required("wayButton", &StoreDetailPanel::wayButton)
      .Action("OnUnlock", &StoreDetailPanel::OnUnlock)
      .Action("OnApply", &StoreDetailPanel::OnApply)
      .Action("OnMagically", &StoreDetailPanel::OnMagically)
      .Action("OnCleanMagically", &StoreDetailPanel::OnCleanMagically)
      .Action("OnHidePanel", &StoreDetailPanel::OnHidePanel);
}

void StoreDetailPanel::Open(engine::Ptr<const Korvel::FacilityConfig> facility, StoreSource source) {
  Korvel::UIManager::Instance().Show<StoreDetailPanel>({.param = Subject{facility, source}});
}

// The cast needs exactly a Subject, as Open passes; a parameter of another type makes
// std::any_cast throw.
void StoreDetailPanel::OnShow(const std::any& subject) {
  const auto [facility, source] = std::any_cast<Subject>(subject);
  facility_ = facility;
  cover_.Apply(*this);
  const Korvel::FacilityInfoConfig& look = StoreRules::LookOf(*facility);
  EngineEx::SetSprite(icon, look.icon);
  nameText->SetText(engine::Texts::Get(facility->name));
  infoText->SetText(engine::Texts::Get(look.info));
  scoreText->SetText(StoreRules::ScoreText(*facility));
  ShowBonus();
  ShowActions(source);
}

// ShowActions asks for the ad panel when it shows a price, so that panel is closed together with
// this one.
void StoreDetailPanel::OnHide() { Korvel::UIManager::Instance().Hide("ADPanel"); }

void StoreDetailPanel::ShowBonus() {
  bonusGroup->SetActive(facility_->attributeId != 0);
  // An attributeId of 0 means no bonus, so the row is not looked up.
  if (facility_->attributeId == 0) return;
  const auto bonus = Korvel::ConfigMgr::Get<Korvel::AttributeConfig>(facility_->attributeId);
  const int region = facility_->areaType;
  if (bonus->type == static_cast<int>(IndivAttributeType::Tip) && region >= kFirstRoom && region <= kLastRoom) {
    // Each room has its own label, in the order of the region numbers: the region after kFirstRoom
    // reads text 711.
    bonusName->SetText(engine::Texts::Get(kFirstRoomTipsText + region - kFirstRoom));
    // The value is kept in hundredths of a percent: 500 reads "+5%".
    bonusValue->SetText(engine::Format("+{0}%", bonus->attribute / 100));
  } else {
    bonusName->SetText(UtilTool::GetAttrName(bonus->type));
    bonusValue->SetText(CompAttribute::AttributeValToString(bonus));
  }
}

// Exactly one of the seven states is shown. From the skin screens it is worn, wear or obtain; from
// the store it is using, use, lock or price. A facility opened from the store that is neither
// owned nor on sale, for example, shows only the lock group.
void StoreDetailPanel::ShowActions(StoreSource source) {
  const auto owned = FacilityManager::Instance().GetFacilityData(facility_->id);
  const bool isSkin = source == StoreSource::Illusion;
  // One skin id is kept for each suitTag, so wearing another of the same suit makes this one count
  // as not worn.
  const bool isWorn = GameData::Instance().GetWearIllusionId(facility_->suitTag) == facility_->id;
  const bool onSale = !isSkin && !owned && StoreRules::IsOnSale(*facility_);
  usingGroup->SetActive(!isSkin && owned && owned->IsUsing());
  useGroup->SetActive(!isSkin && owned && !owned->IsUsing());
  wornGroup->SetActive(isSkin && owned && isWorn);
  wearGroup->SetActive(isSkin && owned && !isWorn);
  obtainGroup->SetActive(isSkin && !owned);
  if (isSkin && !owned) ShowWay();
  lockGroup->SetActive(!isSkin && !owned && !onSale);
  lockText->SetText(StoreRules::LockText(*facility_));
  price->GetNode().SetActive(onSale);
  if (!onSale) return;
  price->Show(facility_->gold);
  PropsManager::Instance().CheckRewardNum(facility_->gold, /*isShowTips=*/false, /*isOpenAdPanel=*/true);
}

void StoreDetailPanel::ShowWay() {
  const engine::List<int>& way = facility_->way;
  // A list with fewer than three entries hides the button, and returning here keeps the reads
  // below within the list.
  wayButton->GetNode().SetActive(way.Count() >= kWayEntries);
  if (way.Count() < kWayEntries) return;
  wayButton->OnUpDate(way[0], static_cast<SkipEnumId>(way[1]), way[2], {this, &StoreDetailPanel::OnHidePanel});
}

void StoreDetailPanel::OnUnlock() {
  // Checked again at the tap, because the level or the balance may have changed since the panel
  // was filled. Either check ends the purchase before anything is granted or paid.
  if (!StoreRules::IsOnSale(*facility_)) return Toast::Show(StoreRules::LockText(*facility_));
  if (!StoreRules::CheckPrice(facility_->gold)) return;
  // Buy gets only the gold part of the price, while Pay below gets the whole list.
  FacilityManager::Instance().Buy(facility_->id, /*save=*/true, price->GetNode().Position(),
                                  StoreRules::GoldIn(facility_->gold));
  FacilityManager::Instance().Use(facility_->id, /*isAuto=*/false, /*save=*/true);
  StoreRules::Pay(facility_->gold);
  ToastIfTableIsBusy();
  Hide();
}

void StoreDetailPanel::OnApply() {
  FacilityManager::Instance().Use(facility_->id, /*isAuto=*/false, /*save=*/true);
  ToastIfTableIsBusy();
  Hide();
}

void StoreDetailPanel::ToastIfTableIsBusy() const {
  const auto region = static_cast<RestaurantRegion>(facility_->areaType);
  const auto category = static_cast<FacilityArea>(facility_->categoryType);
  // The notice concerns tables inside the rooms only; other categories and the outdoor region
  // leave before the lookup.
  if (region == RestaurantRegion::Outdoor || category != FacilityArea::TableChair) return;
  const auto table = FacilityInstanceManager::Instance().GetFacilityInstance(region, category, facility_->tag);
  if (table && table->State() == FacilityState::Using) Toast::Show(kTableSwapAfterDiningText);
}

// An id of 0 takes the skin off: no skin is then recorded for the suit, and the next time it is
// opened from the skin screens an owned one shows the wear group.
void StoreDetailPanel::Wear(int skinId) {
  GameData::Instance().SetWearIllusionId(facility_->suitTag, skinId);
  Hide();
}

// The source is not kept after OnShow, so both screens that the panel may have been opened from
// are closed by name.
void StoreDetailPanel::OnHidePanel() {
  Hide();
  Korvel::UIManager::Instance().Hide("IllusionPanel");
  Korvel::UIManager::Instance().Hide("StorePanel");
}
