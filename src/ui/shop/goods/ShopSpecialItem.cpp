/*
 * Sells or gives one item per cell, at a price, for free or for an ad. Set-up fields choose the
 * case: payWay and payNum the price, adId whether ADMgr's count or the saved count for itemTag
 * sets the limit, and intervalTime the wait between claims. The cell redraws amount, price and
 * state on each update while enabled. OnReward takes the price and then calls Grant; OnAdReward
 * plays a video, and OnAdOver calls the same Grant.
 */
#include "ui/shop/goods/ShopSpecialItem.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "online/GameTime.h"
#include "online/ads/ADMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/shop/goods/ShopGoodsTexts.h"

namespace {

using ItemId = PropsManager::ItemId;

constexpr int kUnlimited = 999;

using namespace ShopGoodsTexts;

// A missing level row or an index outside ad_money gives 0.
int LevelAdMoney(int index) {
  const auto row = LevelManager::Instance().PlayerLevelConfig();
  return row && index >= 0 && index < row->ad_money.Count() ? row->ad_money[index] : 0;
}

}  // namespace

void ShopSpecialItem::Describe(engine::Type<ShopSpecialItem>& type) {
  using Self = ShopSpecialItem;
  type.Required("itemId", &Self::itemId)
      .Field("itemNum", &Self::itemNum)
      .Required("itemTag", &Self::itemTag)
      .Field("dailyLimit", &Self::dailyLimit)
      .Field("isFree", &Self::isFree)
      .Field("payWay", &Self::payWay)
      .Field("payNum", &Self::payNum)
      .Field("intervalTime", &Self::intervalTime)
      .Field("adId", &Self::adId)
      .Field("adKey", &Self::adKey)
      .Field("useSpecCode", &Self::useSpecCode)
      .Field("useSpecCodeIdx", &Self::useSpecCodeIdx)
      .Required("getBtn", &Self::getBtn)
      .Field("nextText", &Self::nextText)
      .Field("rewardText", &Self::rewardText)
      .Field("payNumText", &Self::payNumText)
      .Field("countText", &Self::countText)
      .Action("OnReward", &Self::OnReward)
      .Action("OnAdReward", &Self::OnAdReward)
      .Action("OnOpenItemDetailPanel", &Self::OnOpenItemDetailPanel);
}

bool ShopSpecialItem::IsDiamondEnergy() const {
  return itemId == ItemId::Power && payWay == PayWay::Diamond && !isFree;
}

void ShopSpecialItem::Awake() {
  UpdateItemNum();
  // For energy sold for diamonds the config row, if there is one, replaces the limit set on the
  // cell, before Start first draws it.
  if (IsDiamondEnergy()) {
    if (const auto row = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::BuyPowerMaxCountToDay))
      dailyLimit = row->value;
  }
}

void ShopSpecialItem::Start() {
  if (const auto button = getBtn->GetComponent<engine::Button>()) button->SetInteractable(true);
  getBtn->SetActive(true);
  if (nextText) {
    nextText->SetText("");
    nextText->GetNode().SetActive(false);
  }
  RefreshBuyNum();
  UpdateUI();
}

void ShopSpecialItem::OnEnable() {
  game::event().Add(this, MsgType::PlayerLevelChange, {this, &ShopSpecialItem::OnLevelChange});
  game::update().Add(this);
}

void ShopSpecialItem::OnDisable() {
  game::event().RemoveAll(this);
  game::update().Remove(this);
}

void ShopSpecialItem::OnLevelChange(int) {
  UpdateItemNum();
  RefreshBuyNum();
}

void ShopSpecialItem::OnUpdate() {
  RefreshBuyNum();
  UpdateUI();
}

int ShopSpecialItem::GetPayNum() const {
  if (!IsDiamondEnergy()) return payNum;
  const auto row = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::DiamondBuyPowerCost);
  if (!row || row->list.empty()) return payNum;
  const int bought = GameData::Instance().GetShopItemBuyCount(itemTag);
  // The price is looked up by purchases so far and stays on the last entry: with three prices, 0
  // bought uses the first, 2 the third and 7 still the third.
  return row->list[std::min(bought, row->list.Count() - 1)];
}

void ShopSpecialItem::UpdateItemNum() {
  if (useSpecCode == 1) itemNum = LevelAdMoney(useSpecCodeIdx);
}

void ShopSpecialItem::RefreshBuyNum() {
  // For cash this replaces what UpdateItemNum chose: entry 0 of the level's amounts for a free
  // cell, entry 1 for one paid in diamonds.
  if (itemId == ItemId::Cash) {
    if (isFree)
      itemNum = LevelAdMoney(0);
    else if (payWay == PayWay::Diamond)
      itemNum = LevelAdMoney(1);
  }
  if (rewardText) rewardText->SetText(engine::Format("×{0}", itemNum));
  if (payNumText && !isFree) payNumText->SetText(engine::Format("×{0}", GetPayNum()));
}

int ShopSpecialItem::CurLimit() const {
  if (adId != ADId::None) {
    const auto ad = ADMgr::Instance().GetADData(adId);
    return ad ? ad->Limit() : 0;
  }
  // A cell without a limit reports a fixed 999, which does not fall with purchases.
  if (dailyLimit <= 0) return kUnlimited;
  // A privilege that adds energy purchases widens every limited cell alike.
  const int extra = GameData::Data()->rightsData.GetDailyPowerAddBuyCout();
  // A limit of 10 with 2 extra and 3 bought leaves 9.
  return dailyLimit + extra - GameData::Instance().GetShopItemBuyCount(itemTag);
}

// Leaves the extra purchases out; SetCountText uses it only next to an ad's count.
int ShopSpecialItem::MaxLimit() const {
  if (adId != ADId::None) {
    const auto ad = ADMgr::Instance().GetADData(adId);
    return ad && ad->Cfg() ? ad->Cfg()->limit : 0;
  }
  return dailyLimit <= 0 ? kUnlimited : dailyLimit;
}

void ShopSpecialItem::SetCountText() {
  if (!countText) return;
  if (adId == ADId::None) return countText->SetText(engine::Format(Text(kLeftToday), CurLimit()));
  countText->SetText(engine::Format("{0}/{1}", CurLimit(), MaxLimit()));
}

void ShopSpecialItem::UpdateUI() {
  const auto showNext = [this](const std::string& text) {
    getBtn->SetActive(false);
    if (!nextText) return;
    nextText->GetNode().SetActive(true);
    nextText->SetText(text);
  };
  const auto showButton = [this] {
    getBtn->SetActive(true);
    if (nextText) nextText->GetNode().SetActive(false);
  };
  // Sold out is tested first, so a cell at its limit shows that and no cool-down.
  if (CurLimit() <= 0) {
    showNext(Text(kSoldOut));
  } else if (intervalTime > 0) {
    // intervalTime is in seconds and the saved stamp in milliseconds, so 30 becomes 30000. The
    // wait text rounds up: 1500 ms left shows 2 seconds.
    const int64_t next = GameData::Instance().GetShopItemBuyTimeTs(itemTag) + static_cast<int64_t>(intervalTime * 1000);
    const int64_t now = GameTime::GetCurrentTime();
    if (next > now) {
      // The count stays as it was while the cool-down runs.
      return showNext(
          engine::Format(Text(kAgainIn), TimeTool::FormatTimeStr(static_cast<int>((next - now + 999) / 1000))));
    }
    showButton();
  } else {
    showButton();
  }
  SetCountText();
}

// Each case checks the balance before it takes anything, so false means nothing was spent.
// OnReward relies on that to stop before Grant.
bool ShopSpecialItem::TakePrice() {
  if (isFree) return true;
  // Read before Grant raises the count, which may move the price to the next entry.
  const int price = GetPayNum();
  GameData& save = GameData::Instance();
  PropsManager& items = PropsManager::Instance();
  const auto refuse = [](const std::string& tip) {
    Toast::Show(tip);
    return false;
  };
  const auto shortOf = [&](int item) { return refuse(engine::Format(Text(kNotEnough), items.GetItemName(item))); };
  switch (payWay) {
    case PayWay::Diamond:
      if (save.GetDiamond() < price) return refuse(Text(kNotEnoughDiamonds));
      save.AddDiamond(-price);
      return true;
    case PayWay::GourmetCoin:
      if (items.GetPropsCount(ItemId::GourmetTicket) < price) return shortOf(ItemId::GourmetTicket);
      items.AddProps(ItemId::GourmetTicket, -price);
      return true;
    case PayWay::Gold:
      if (items.GetPropsCount(ItemId::Cash) < price) return shortOf(ItemId::Cash);
      save.AddGold(-price);
      // Only payment in cash is booked as a purchase as well.
      save.BookPurchase("shop " + itemTag, price);
      return true;
  }
  return false;
}

// Shared end of purchases and ads. The limit and the price are settled before this is called.
void ShopSpecialItem::Grant() {
  PropsManager::Instance().AddProps(itemId, itemNum);
  GameData& save = GameData::Instance();
  save.AddShopItemBuyCount(itemTag);
  // The stamp starts the cool-down that UpdateUI reads; a cell without an interval needs none.
  if (intervalTime > 0) save.SetShopItemBuyTimeTs(itemTag, GameTime::GetCurrentTime());
  game::event().Send(MsgType::ShopSpecialItemBuyEvent);
  PropsManager::Instance().ShowGetEverythingPanel(itemId, itemNum);
}

// A refusal for the limit comes before any price is taken, and the analytics event is sent only
// once the item has been granted. Claims through an ad do not send it.
void ShopSpecialItem::OnReward() {
  if (CurLimit() <= 0) return Toast::Show(kLimitReached);
  if (!TakePrice()) return;
  Grant();
  Analytics::game_shop_buy(itemTag);
}

void ShopSpecialItem::OnAdReward() {
  // With an ad id, ADMgr decides and is asked to show tips; otherwise the cell's own limit
  // applies.
  if (adId != ADId::None) {
    if (!ADMgr::Instance().IsADDataPlay(adId, /*isShowTips=*/true)) return;
  } else if (CurLimit() <= 0) {
    return Toast::Show(kNoMoreAds);
  }
  AD::Instance().ShowVideo(adKey, adId, {this, &ShopSpecialItem::OnAdOver});
}

void ShopSpecialItem::OnAdOver(bool ok, ADId) {
  if (!ok) return;
  // The item comes from Grant below, and isGetReward is passed as false.
  ADMgr::Instance().PlayADOver(adId, /*isGetReward=*/false);
  Grant();
}

void ShopSpecialItem::OnOpenItemDetailPanel() {
  PropsManager::Instance().OnOpenTipsPanel(itemId, itemNum, ItemSource::Shop, /*isShowWay=*/true,
                                           PropsManager::kPanelLayer);
}
