/*
 * Runs a cell that hands out gold or diamonds, free for the day's first claim and for an ad after
 * that. UpdateUI runs at the start and on each update while the cell is enabled, and picks between
 * the wait text, the free button and the ad button. Both buttons lead to Claim, which saves the
 * time and count that UpdateUI reads back, then pays through OnReward.
 */
#include "ui/shop/goods/ShopAdItem.h"

#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "online/ads/AD.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/shop/goods/ShopGoodsTexts.h"

namespace {

using namespace ShopGoodsTexts;

}  // namespace

void ShopAdItem::Describe(engine::Type<ShopAdItem>& type) {
  using Self = ShopAdItem;
  type.Required("itemTag", &Self::itemTag)
      .Required("itemType", &Self::itemType)
      .Field("adKey", &Self::adKey)
      .Required("getTrans", &Self::getTrans)
      .Required("freeGetBtn", &Self::freeGetBtn)
      .Required("adGetBtn", &Self::adGetBtn)
      .Field("nextText", &Self::nextText)
      .Field("rewardText", &Self::rewardText)
      .Field("remainingText", &Self::remainingText)
      .Action("OnFreeReward", &Self::OnFreeReward)
      .Action("OnAdReward", &Self::OnAdReward);
}

void ShopAdItem::Start() {
  getTrans->SetActive(true);
  freeGetBtn->SetActive(true);
  adGetBtn->SetActive(false);
  UpdateUI();
}

void ShopAdItem::OnEnable() { game::update().Add(this); }

void ShopAdItem::OnDisable() { game::update().Remove(this); }

void ShopAdItem::OnUpdate() { UpdateUI(); }

bool ShopAdItem::IsFreeToday() const {
  // Only calendar dates are compared, so a claim at 23:59:50 makes the next one free from
  // midnight, though the 30 seconds between claims still hide the buttons until 00:00:20.
  const int64_t stamp = GameData::Instance().GetShopItemBuyTimeTs(itemTag);
  return GameTime::GetDateTime(stamp).Date() != GameTime::Now().Date();
}

int ShopAdItem::Remaining() const { return dailyLimit - GameData::Instance().GetShopItemBuyCount(itemTag); }

void ShopAdItem::UpdateUI() {
  // Each pass sets the amount to 20 again, so the label and the payout agree.
  itemNum = freeItemNum;
  if (rewardText) rewardText->SetText(engine::Format("×{0}", itemNum));
  // Stamps are in milliseconds, so 30 seconds add 30000.
  const int64_t next = GameData::Instance().GetShopItemBuyTimeTs(itemTag) + static_cast<int64_t>(intervalTime * 1000);
  const int64_t now = GameTime::GetCurrentTime();
  if (next > now) {
    getTrans->SetActive(false);
    if (nextText) {
      // Adding 999 before the division rounds up: 29001 ms shows 30 seconds, and the last
      // millisecond still shows 1 and not 0.
      nextText->SetText(
          engine::Format(Text(kNextIn), TimeTool::FormatTimeStr(static_cast<int>((next - now + 999) / 1000))));
    }
    return;
  }
  getTrans->SetActive(true);
  const bool free = IsFreeToday();
  const int left = Remaining();
  freeGetBtn->SetActive(free && left > 0);
  adGetBtn->SetActive(!free && left > 0);
  if (remainingText) remainingText->SetText(engine::Format(Text(kLeftOf), std::max(0, left), dailyLimit));
  if (nextText) nextText->SetText("");
}

void ShopAdItem::Claim() {
  GameData& save = GameData::Instance();
  save.SetShopItemBuyTimeTs(itemTag, GameTime::GetCurrentTime());
  save.AddShopItemBuyCount(itemTag);
  OnReward();
}

void ShopAdItem::OnFreeReward() {
  // The free claim is the day's first; the button shows only then.
  if (Remaining() > 0) Claim();
}

void ShopAdItem::OnAdReward() {
  if (Remaining() > 0) AD::Instance().ShowVideo(adKey, ADId::None, {this, &ShopAdItem::OnAdOver});
}

void ShopAdItem::OnAdOver(bool ok, ADId) {
  // The limit is checked again, as the ad ends some time after the tap that passed the first
  // check.
  if (ok && Remaining() > 0) Claim();
}

void ShopAdItem::OnReward() {
  GameData& save = GameData::Instance();
  switch (itemType) {
    case ShopMgr::RewardType::Diamond: save.AddDiamond(itemNum); break;
    case ShopMgr::RewardType::Gold: save.AddGold(itemNum); break;
    default: engine::Log::Error("ShopAdItem OnReward 不支持的奖励类型"); return;
  }
  Toast::Show(kClaimed);
  game::event().Send(MsgType::ShopAdItemBuyEvent);
  // The save is already changed here; a kind without an entry would only miss the pop-up.
  const auto kind = ShopMgr::IconPathMap().Find(itemType);
  if (!kind) return;
  RewardItemData line;
  line.iconPath = kind->IconPath;
  line.name = Text(kind->LocalizationId);
  line.num = itemNum;
  line.isShow = true;
  GetEverythingPanel::ShowPanel(line, {}, PropsManager::kPanelLayer);
}
