/*
 * Settles a merchant's visit: shows how it went and what it earned, offers an ad for more, then
 * closes the visit. OnShow takes the run from its argument, and RefreshUI looks up the customer
 * and ad data that ShowAd and Update read later. A watched ad pays its extra through
 * OnShowVideoBack and goes on to OnDone, the same way out as the plain button.
 */
#include "minigames/cards/EventFinalPanel.h"

#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeTool.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/roles/TravellingMerchantRole.h"
#include "online/ads/ADMgr.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kLeavingText = 9023;
constexpr const char* kAdKey = "video_Event_Over";

}  // namespace

void EventFinalPanel::Describe(engine::Type<EventFinalPanel>& type) {
  type.Base<BaseUI>()
      .Required("mainNode", &EventFinalPanel::mainNode)
      .Required("titleText", &EventFinalPanel::titleText)
      .Required("infoText", &EventFinalPanel::infoText)
      .Required("favoText", &EventFinalPanel::favoText)
      .Required("cellTemplate", &EventFinalPanel::cellTemplate)
      .Required("adBtn", &EventFinalPanel::adBtn)
      .Required("noAdBtn", &EventFinalPanel::noAdBtn)
      .Required("countText", &EventFinalPanel::countText)
      .Required("timeText", &EventFinalPanel::timeText)
      .Action("OnRewardAd", &EventFinalPanel::OnRewardAd)
      .Action("OnDone", &EventFinalPanel::OnDone);
}

// The cells need their template before RefreshUI can add any.
void EventFinalPanel::Awake() { cells.Create(cellTemplate); }

void EventFinalPanel::OnShow(const std::any& arg) {
  // The argument must hold exactly a MerchantRun; any other content makes the cast throw
  // std::bad_any_cast.
  merchant = std::any_cast<MerchantRun>(arg);
  RefreshUI();
  // Comes after RefreshUI, which fetches _adData. The countdown runs only if there is time left to
  // wait.
  isUpdating = _adData && _adData->Time() > 0;
}

void EventFinalPanel::RefreshUI() {
  const auto tier = merchant->HappyConfig();
  titleText->SetText((tier ? LocalizationManager::GetString(tier->name) : std::string()) +
                     LocalizationManager::GetString(kLeavingText));
  mainNode->Refresh(*merchant);
  const auto guest = merchant->CustomerConfig();
  _customerData = guest ? GameData::Instance().GetUnlockCustomerData(guest->id) : nullptr;
  _adData = ADMgr::Instance().GetADData(ADId::EventSettle);
  ShowAd();
  infoText->SetText(tier ? LocalizationManager::GetString(tier->des) : std::string());
  const int favour = tier ? tier->addlikability : 0;
  // A gain gets its plus sign here and a loss brings its own minus: 3 reads +3, 0 reads 0 and -2
  // reads -2.
  favoText->SetText((favour > 0 ? "+" : "") + std::to_string(favour));

  // Cleared before the early return, so that a visit without a tier does not show the rewards of
  // the last one.
  ClearCells();
  if (!tier) return;
  // Rewards lie flat in threes, with the item id second and the amount third. Seven entries give
  // two cells, and the leftover one is ignored.
  for (int i = 0; i + 2 < tier->reward.Count(); i += 3) {
    cells.Add(TravellingMerchant::kRewardItem, tier->reward[i + 1],
              merchant->RewardValue(tier->reward[i + 1], tier->reward[i + 2]));
  }
}

void EventFinalPanel::RefreshFeelUI() { mainNode->RefreshFeel(*merchant); }

void EventFinalPanel::ShowAd() {
  const auto config = _adData ? _adData->Cfg() : nullptr;
  // With no config the limit is -1, which hides the counter; a limit of 0 still shows it.
  const int configured = config ? config->limit : -1;
  countText->GetNode().SetActive(configured >= 0);
  if (_adData) countText->SetText(engine::Format("{0}/{1}", _adData->Limit(), configured));
  const auto tier = merchant ? merchant->HappyConfig() : nullptr;
  // The ad is offered only when the tier raises favour and the ad data allows it. Exactly one of
  // the two buttons is active.
  const bool canAd = tier && tier->addlikability > 0 && _adData && _adData->IsAD();
  adBtn->SetActive(canAd);
  noAdBtn->SetActive(!canAd);
  timeText->GetNode().SetActive(false);
}

void EventFinalPanel::Update() {
  if (!isUpdating || !_adData || !_adData->IsLimit() || !_customerData || _customerData->FavoLv() <= 0) return;
  if (_adData->Time() <= 0) {
    // Cleared first, so the buttons are worked out again once when the wait ends and not every
    // frame.
    isUpdating = false;
    return ShowAd();
  }
  timeText->GetNode().SetActive(true);
  timeText->SetText(TimeTool::FormatTimeStr(_adData->Time()));
}

void EventFinalPanel::ClearCells() { cells.Clear(); }

void EventFinalPanel::OnRewardAd() {
  ADMgr::Instance().OnRewardAd(ADId::EventSettle, kAdKey, {this, &EventFinalPanel::OnShowVideoBack});
}

void EventFinalPanel::OnShowVideoBack(bool watched, ADId adId) {
  // An ad that was not watched to its end pays nothing and leaves the panel open.
  if (!watched || !merchant) return;
  const float multiple = ADMgr::Instance().PlayADOver(adId, true);
  // Only the part above one is passed on: a multiple of 3 hands over 2.
  merchant->GetFinalReward(multiple - 1);
  OnDone();
}

void EventFinalPanel::OnDone() {
  isUpdating = false;
  const auto shop = TravellingMerchantShop::Find();
  const auto tier = merchant ? merchant->HappyConfig() : nullptr;
  if (shop && shop->MerchantRole() && tier) {
    // The position is read while the role is still there, before CheckMerchantLeave below may send
    // it off.
    const engine::Vec3 at = shop->MerchantRole()->GetNode().Position();
    if (tier->addlikability > 0) game::event().Send(MsgType::HappyChange, at, tier->addlikability);
    // Only the first reward triple is looked at, and only when it is praise points.
    if (tier->reward.Count() >= 3 && tier->reward[0] == TravellingMerchant::kRewardItem &&
        tier->reward[1] == PropsManager::ItemId::PraisePoint) {
      game::event().Send(MsgType::PraiseRollChange, at, tier->reward[2]);
    }
  }
  // If the shop already holds another run, that one is left alone.
  if (shop && shop->Merchant() == merchant) shop->CheckMerchantLeave();
  Hide();
}
