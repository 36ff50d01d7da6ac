/*
 * Shows the reward of the present praise row and pays it once, either directly or after an ad.
 * OnResult passes the ad's multiplier to OnReward, so both ways share one payment. OnReward adds
 * the items, shows them, takes the praise points, raises the counters and then destroys the panel.
 */
#include "ui/ads/GetPraisePanel.h"

#include "data/config/rows/PraiseRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/PraiseManager.h"
#include "online/ads/ADMgr.h"
#include "online/analytics/Analytics.h"

void GetPraisePanel::Describe(engine::Type<GetPraisePanel>& type) {
  type.Base<BaseUI>()
      .Required("itemList", &GetPraisePanel::itemList)
      .Action("OnRewardAd", &GetPraisePanel::OnRewardAd)
      .Action("OnReward", &GetPraisePanel::OnReward);
}

void GetPraisePanel::OnShow(const std::any&) { itemList->Show2(PraiseManager::Instance().PraiseCfg()->reward); }

void GetPraisePanel::OnRewardAd() {
  ADMgr::Instance().OnRewardAd(ADId::Praise, "video_praise", {this, &GetPraisePanel::OnResult});
}

void GetPraisePanel::OnResult(bool ok, ADId adId) {
  if (ok) OnReward(ADMgr::Instance().PlayADOver(adId, true));
}

void GetPraisePanel::OnReward(float rate) {
  PraiseManager& praise = PraiseManager::Instance();
  // The row is taken before the counters change, so the points deducted below belong to the same
  // row as the reward.
  const Korvel::PraiseConfig& row = *praise.PraiseCfg();
  engine::List<int> paid = row.reward;
  for (int i = 0; i + 1 < paid.Count(); i += 2) {
    // The list holds pairs of item and amount, and the cast drops fractions: an amount of 5 at a
    // rate of 1.5 becomes 7. The result is written back because the panel below shows this same
    // list.
    paid[i + 1] = static_cast<int>(static_cast<float>(paid[i + 1]) * rate);
    PropsManager::Instance().AddProps(paid[i], paid[i + 1]);
    Analytics::game_praise(paid[i], paid[i + 1]);
  }
  // The loop has already paid, so the panel must not add the items again.
  PropsManager::Instance().ShowGetEverythingPanel(paid, /*isShowPanel=*/true, /*isAddReward=*/false);

  GameData& save = GameData::Instance();
  save.AddPraisePoint(-row.num);
  praise.SetGetRewardCount(praise.GetRewardCount() + 1);
  save.SetMaxPraiseRewardGetCount(save.GetMaxPraiseRewardGetCount() + 1);
  // Sent after the points and counters are set, so that listeners read the new values.
  game::event().Send(MsgType::PraiseGetItem);
  DestroySelf();
}
