/*
 * Shows one ad's reward with two ways to get it, watching or paying diamonds. OnShow takes the
 * ad's data first, since the other methods use it unchecked, then fills the texts and joins the
 * update system, which OnHide leaves. While plays are left, OnUpdate counts down the wait and then
 * switches the buttons. Both ways of paying also hide the item detail panel.
 */
#include "ui/ads/ADPanel.h"

#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texts.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "online/OnlineTexts.h"
#include "online/ads/ADMgr.h"
#include "ui/ads/AdTexts.h"

namespace {

// The panel from which the player may have come for the item.
constexpr const char* kItemDetailPanel = "ItemDetailPanel";

}  // namespace

void ADPanel::Describe(engine::Type<ADPanel>& type) {
  type.Base<BaseUI>()
      .Required("countText", &ADPanel::countText)
      .Required("numText", &ADPanel::numText)
      .Required("itemIcon", &ADPanel::itemIcon)
      .Required("adBtn", &ADPanel::adBtn)
      .Required("noAdBtn", &ADPanel::noAdBtn)
      .Required("timeText", &ADPanel::timeText)
      .Required("dimText", &ADPanel::dimText)
      .Action("OnRewardAd", &ADPanel::OnRewardAd)
      .Action("OnRewardDiamond", &ADPanel::OnRewardDiamond);
}

void ADPanel::OnShow(const std::any& adId) {
  // any_cast throws when the panel is shown with anything but an ADId.
  _data = ADMgr::Instance().GetADData(std::any_cast<ADId>(adId));
  const Korvel::ADConfig& row = *_data->Cfg();
  // The reward starts with an item and its amount. For other ad types the number and the icon stay
  // as they are.
  if (_data->Type() == ADType::ItemReward) {
    numText->SetText(std::to_string(ADMgr::RewardAmount(row.reward[0], row.reward[1])));
    ImageEx::SetSprite(itemIcon, row.reward[0]);
  }
  dimText->SetText(engine::Format(engine::Texts::Get(OnlineTexts::kClaimForDiamonds), row.diamond));
  AdTexts::ShowPlaysLeft(*countText, *_data);
  // This text stays when no plays are left. Otherwise the OnUpdate call below replaces it at once
  // if a wait is running, so the first frame already shows the time.
  timeText->SetText(engine::Texts::Get(OnlineTexts::kBackTomorrow));
  RefreshLook();
  OnUpdate();
  game::update().Add(this);
}

void ADPanel::OnHide() { game::update().Remove(this); }

void ADPanel::RefreshLook() {
  adBtn->SetActive(_data->IsAD());
  noAdBtn->SetActive(!_data->IsAD());
}

void ADPanel::OnUpdate() {
  if (!_data->IsLimit()) return;
  if (_data->IsTime()) return RefreshLook();
  timeText->SetText(TimeTool::FormatTimeStr(_data->Time()));
}

void ADPanel::OnRewardAd() { ADMgr::Instance().OnRewardAd(_data->Id(), {}, {this, &ADPanel::OnResult}); }

void ADPanel::OnResult(bool ok, ADId adId) {
  if (!ok) return;
  // Passing true grants the ad's own items. The multiplier that comes back is not used here.
  ADMgr::Instance().PlayADOver(adId, true);
  Korvel::UIManager::Instance().Hide(kItemDetailPanel);
  DestroySelf();
}

void ADPanel::OnRewardDiamond() {
  const Korvel::ADConfig& row = *_data->Cfg();
  GameData& save = GameData::Instance();
  // The balance is checked before anything is granted, so a refusal changes nothing. This way pays
  // the reward directly, without PlayADOver.
  if (save.GetDiamond() < row.diamond) return Toast::Show(OnlineTexts::kNotEnoughDiamonds);
  ADMgr::Instance().AddReward(row.reward);
  save.AddDiamond(-row.diamond);
  Korvel::UIManager::Instance().Hide(kItemDetailPanel);
  Hide();
}
