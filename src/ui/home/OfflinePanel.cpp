/*
 * Shows the offline earnings and pays them out, at the plain rate or at the one a watched ad
 * gives. The panel and the bubble both read one shared OfflineReward through Earnings() and keep
 * no copy of the amount, so each Update writes the present figure. Collecting, with or without an
 * ad, ends in Pay, which also closes the panel.
 */
#include "ui/home/OfflinePanel.h"

#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/GameWorld.h"
#include "game/world/OfflineReward.h"
#include "online/ads/ADMgr.h"

namespace {

constexpr int kLimitText = 1501;
constexpr int kRateText = 1502;

OfflineReward& Earnings() { return *GameWorld::Instance().GetOfflineReward(); }

std::string Text(int id, int number) { return engine::Format(Korvel::LocalizationManager::GetString(id), number); }

}  // namespace

void OfflinePanel::Describe(engine::Type<OfflinePanel>& type) {
  using Self = OfflinePanel;
  type.Base<BaseUI>()
      .Required("offlineDescText", &Self::offlineDescText)
      .Required("descText", &Self::descText)
      .Required("rewardText", &Self::rewardText)
      .Required("getRewardTrans", &Self::getRewardTrans)
      .Required("adBtn", &Self::adBtn)
      .Required("noAdBtn", &Self::noAdBtn)
      .Action("OnReward", &Self::OnReward)
      .Action("OnRewardAd", &Self::OnRewardAd);
}

void OfflinePanel::Update() {
  // The int parameter takes whole units only, so a limit of 150 shows as 2.
  offlineDescText->SetText(Text(kLimitText, Earnings().MaxValidTime() / 60));
  descText->SetText(Text(kRateText, Earnings().UnitReward()));
  rewardText->SetText(fmt::format("+{}", Earnings().CurrReward()));
  getRewardTrans->SetActive(Earnings().CurrReward() > 0);
  const bool hasAd = ADMgr::Instance().GetADData(ADId::OfflineDouble)->IsAD();
  adBtn->SetActive(hasAd);
  noAdBtn->SetActive(!hasAd);
}

// A rate of zero or less pays nothing, yet the panel still closes. The node's position is read
// before DestroySelf, while the panel still stands.
void OfflinePanel::Pay(float rate) {
  if (rate > 0) Earnings().OnReward(GetNode().Position(), rate);
  DestroySelf();
}

void OfflinePanel::OnRewardAd() {
  // An ad that was not watched to its end leaves the panel open and the reward unpaid, so the
  // player can still collect it plainly.
  const auto onEnd = [this](bool watched, ADId adId) {
    if (watched) Pay(ADMgr::Instance().PlayADOver(adId, true));
  };
  ADMgr::Instance().OnRewardAd(ADId::OfflineDouble, "video_offline_reward", {this, onEnd});
}

void OfflineHud::Describe(engine::Type<OfflineHud>& type) {
  type.Base<BaseHudItem>()
      .Required("rewardText", &OfflineHud::rewardText)
      .Action("OnOfflinePanel", &OfflineHud::OnOfflinePanel);
}

void OfflineHud::UpdateData() { rewardText->SetText(std::to_string(Earnings().CurrReward())); }

void OfflineHud::OnOfflinePanel() { Korvel::UIManager::Instance().Show<OfflinePanel>(); }
