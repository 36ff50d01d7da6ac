/*
 * Drives the month card tab: two cards and an optional bundle of them. Each card shows its
 * purchase group until its privilege runs, then its daily reward group. UpdateView redraws
 * everything from config and save; it is reached from the first Show after a reset, from the timer
 * set for a card's end, and from a purchase made with one of the three buttons. A claim redraws
 * only its own card and then sends an event.
 */
#include "ui/shop/cards/ShopMouthCard.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ItemRows.h"
#include "data/save/GameData.h"
#include "engine/ui/Button.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "ui/shop/goods/ShopGoodsTexts.h"
#include "ui/shop/iap/IAPItem.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/widgets/PropItemUI.h"

namespace {

constexpr int kShortestTimer = 2;  // seconds; a card closer to its end is left to the next opening
const std::string kDailySuffix = "_daily";

constexpr int kPrivilegeItem = static_cast<int>(PropsManager::ItemType::Privilege);

// The item that a pack's content stands for.
engine::Ptr<const Korvel::ItemConfig> ItemOf(int purchaseItemId) {
  const auto content = Korvel::ConfigMgr::Get<Korvel::PurchaseItemConfig>(purchaseItemId);
  return content ? Korvel::ConfigMgr::Get<Korvel::ItemConfig>(content->itemId) : nullptr;
}

engine::Ptr<const Korvel::PurchaseConfig> RowOf(const engine::Ref<IAPItem>& button) {
  return button ? Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(button->IapId()) : nullptr;
}

}  // namespace

void ShopMouthCard::Describe(engine::Type<ShopMouthCard>& type) {
  using Self = ShopMouthCard;
  type.Required("buyRes", &Self::buyRes)
      .Required("buyRight", &Self::buyRight)
      .Field("buyTogether", &Self::buyTogether)
      .Required("objIapGroup", &Self::objIapGroup)
      .Required("objRightsIapGroup", &Self::objRightsIapGroup)
      .Required("objDailyGroup", &Self::objDailyGroup)
      .Required("objRightsDailyGroup", &Self::objRightsDailyGroup)
      .Required("btnDailyClaim", &Self::btnDailyClaim)
      .Required("btnRightsDailyClaim", &Self::btnRightsDailyClaim)
      .Required("objDailyClaimed", &Self::objDailyClaimed)
      .Required("objRightsDailyClaimed", &Self::objRightsDailyClaimed)
      .Field("redot", &Self::redot)
      .Field("resDaily", &Self::resDaily)
      .Field("rightsDaily", &Self::rightsDaily)
      .Field("togetherContents", &Self::togetherContents);
}

bool ShopMouthCard::DailyCanBuy(const std::string& iapId) {
  const int64_t stamp = GameData::Instance().GetShopItemBuyTimeTs(iapId + kDailySuffix);
  // Calendar dates are compared, not elapsed hours: a reward claimed at 23:59 can be claimed again
  // a minute later, at 00:00.
  return GameTime::GetDateTime(stamp).Date() != GameTime::Now().Date();
}

// The privilege is the first value of the item behind the card's first content, so a card's config
// must list the privilege first. Gives 0 when any link of that chain is missing.
int ShopMouthCard::PrivilegeOf(const Korvel::PurchaseConfig& card) {
  if (card.iapItemId.empty()) return 0;
  const auto item = ItemOf(card.iapItemId[0]);
  return item && !item->value.empty() ? item->value[0] : 0;
}

// True only if the pack holds at least one card and all its cards are running. A bundle with one
// card running and one ended gives false, so it can be had again; a pack without cards also gives
// false and is never limited.
bool ShopMouthCard::AllCardsRun(const Korvel::PurchaseConfig& pack) {
  bool holdsCards = false;
  for (const int content : pack.iapItemId) {
    const auto item = ItemOf(content);
    // Contents that are not privileges, such as currency, have no running time and are passed
    // over.
    if (!item || item->itemType != kPrivilegeItem || item->value.empty()) continue;
    if (!IsRunning(item->value[0])) return false;
    holdsCards = true;
  }
  return holdsCards;
}

bool ShopMouthCard::IsRunning(int privilegeId) {
  const auto rights = GameData::Data()->rightsData.GetRights(privilegeId);
  // Rights that were never granted count as not running, just like those that have ended.
  return rights && !rights->isEnd();
}

void ShopMouthCard::Start() {
  btnDailyClaim->onClick.Clear();
  btnDailyClaim->onClick.Add({this, &ShopMouthCard::OnClaimResReward});
  btnRightsDailyClaim->onClick.Clear();
  btnRightsDailyClaim->onClick.Add({this, &ShopMouthCard::OnClaimMouthRightsReward});
}

void ShopMouthCard::OnEnable() {
  // Listens only while enabled; OnDisable removes the handler, so enabling again does not add a
  // second one.
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &ShopMouthCard::OnPayHelpBuy});
  Show();
}

void ShopMouthCard::OnDisable() {
  game::event().RemoveAll(this);
  game::timer().Cancel(timerId);
}

void ShopMouthCard::Show() {
  // Sets the flag and tests its old value in one step, so the view is built once until ResetData
  // clears it.
  if (std::exchange(isInitData, true)) return;
  UpdateView();
}

// Fills the two card records on first use, since their rows are found through the ids on the
// purchase buttons. A record whose row was not found is tried again at the next call.
void ShopMouthCard::LoadRows() {
  if (!res_.cfg) res_ = {RowOf(buyRes), objIapGroup, objDailyGroup, objDailyClaimed, btnDailyClaim};
  if (!rights_.cfg)
    rights_ = {RowOf(buyRight), objRightsIapGroup, objRightsDailyGroup, objRightsDailyClaimed, btnRightsDailyClaim};
}

void ShopMouthCard::ShowContents() {
  if (resDaily && res_.cfg) resDaily->SetData(res_.cfg->dailyReward);
  if (rightsDaily && rights_.cfg) rightsDaily->SetData(rights_.cfg->dailyReward);
  if (togetherContents && buyTogether) togetherContents->SetData(IAPManagerEx::GetIapReward(buyTogether->IapId()));
}

// The order matters: the rows must be loaded before the panels read them, and UpdateResPanel sets
// the rightsId that the countdown at the end looks up.
void ShopMouthCard::UpdateView() {
  LoadRows();
  ShowContents();
  UpdateLimits();
  UpdateResPanel();
  UpdateMouthRightsPanel();
  CountDownRefreshResPanel();
}

void ShopMouthCard::UpdateLimits() {
  // A card pack can be had again once a card it holds has ended, and only then: the packs cost nothing here, so
  // a bundle taken over and over would be an endless source of its diamonds.
  for (const engine::Ref<IAPItem>& button : {buyRes, buyRight, buyTogether}) {
    const auto row = RowOf(button);
    if (!row) continue;
    if (AllCardsRun(*row)) {
      button->SetLimitBuyTip(ShopGoodsTexts::Text(ShopGoodsTexts::kCardsRunning));
    } else {
      // Lifts a limit set by an earlier update, as when a card has ended since.
      button->ClearLimitBuy();
    }
  }
}

bool ShopMouthCard::UpdateCard(const Card& card) {
  if (!card.cfg) return false;
  const bool running = IsRunning(PrivilegeOf(*card.cfg));
  // The two groups exclude each other: a card is either on sale or giving its daily reward.
  card.dailyGroup->SetActive(running);
  card.iapGroup->SetActive(!running);
  const bool canClaim = DailyCanBuy(card.cfg->iapId);
  card.claim->GetNode().SetActive(canClaim);
  card.claimed->SetActive(!canClaim);
  return canClaim;
}

void ShopMouthCard::UpdateResPanel() {
  // Kept for CountDownRefreshResPanel, which times this card's end.
  if (res_.cfg) rightsId = PrivilegeOf(*res_.cfg);
  const bool open = UpdateCard(res_);
  if (redot) redot->SetActive(open);
}

void ShopMouthCard::UpdateMouthRightsPanel() {
  // After a whole update the marker follows the rights card.
  const bool open = UpdateCard(rights_);
  if (redot) redot->SetActive(open);
}

void ShopMouthCard::CountDownRefreshResPanel() {
  const auto rights = GameData::Data()->rightsData.GetRights(rightsId);
  if (!rights) return;
  // Times are in milliseconds and the timer takes seconds: an end 90000 ms away gives 90. An end
  // already past gives a negative delay, or 0, and the check below drops it too.
  const int64_t delay = (rights->GetEndTime() - GameTime::GetCurrentTime()) / 1000;
  if (delay < kShortestTimer) return;
  // Each update sets the timer anew, so the former one goes first; otherwise several would pile up
  // and each would redraw the view.
  game::timer().Cancel(timerId);
  timerId = game::timer().Delay(this, static_cast<float>(delay), {this, &ShopMouthCard::UpdateView});
}

// The caller must have checked that the card has a row and that today's reward is still due. The
// stamp goes under the same key that DailyCanBuy reads, which is what closes the claim until the
// date changes.
void ShopMouthCard::ClaimDaily(const Card& card) {
  PropsManager::Instance().ShowGetEverythingPanel(card.cfg->dailyReward);
  GameData::Instance().SetShopItemBuyTimeTs(card.cfg->iapId + kDailySuffix, GameTime::GetCurrentTime());
}

void ShopMouthCard::OnClaimResReward() {
  LoadRows();
  // Checked again at the tap, since the button shows the state of the last redraw and the save may
  // have changed since.
  if (!res_.cfg || !DailyCanBuy(res_.cfg->iapId)) return;
  ClaimDaily(res_);
  // Redraws after the stamp is saved, so the claim button gives way to the claimed mark.
  UpdateResPanel();
  game::event().Send(MsgType::MouthCardResObtainReward);
}

void ShopMouthCard::OnClaimMouthRightsReward() {
  LoadRows();
  if (!rights_.cfg || !DailyCanBuy(rights_.cfg->iapId)) return;
  ClaimDaily(rights_);
  UpdateMouthRightsPanel();
  game::event().Send(MsgType::MouthCardRightsObtainReward);
}

void ShopMouthCard::OnPayHelpBuy(engine::Ptr<const Korvel::PurchaseConfig> row) {
  if (!row) return;
  // A button may be absent, as the bundle's is optional, and then matches nothing.
  const auto isOurs = [&](const engine::Ref<IAPItem>& button) { return button && button->IapId() == row->id; };
  // Purchases of other packs are ignored. One of ours redraws the whole tab, as a bundle can start
  // both cards at once and change the limits of all three buttons.
  if (isOurs(buyRes) || isOurs(buyRight) || isOurs(buyTogether)) UpdateView();
}
