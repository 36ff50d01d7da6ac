/*
 * Runs one ad button from its state on screen to the report to its owner. Awake looks up the ad's
 * data, Start draws it, and while enabled the button is in the update system, which keeps the
 * cool-down text moving. A press goes to ADMgr, and OnResult settles the play, redraws and calls
 * the delegate given to Init.
 */
#include "ui/ads/ADButton.h"

#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/TimeTool.h"
#include "minigames/market/MarketGameController.h"
#include "online/ads/ADMgr.h"
#include "ui/ads/AdTexts.h"

void ADButton::Describe(engine::Type<ADButton>& type) {
  type.Base<Component>()
      .Required("countText", &ADButton::countText)
      .Required("adId", &ADButton::adId)
      .Field("adKey", &ADButton::adKey)
      .Required("adBtn", &ADButton::adBtn)
      .Required("noAdBtn", &ADButton::noAdBtn)
      .Field("timeText", &ADButton::timeText)
      .Field("isGetItemReward", &ADButton::isGetItemReward)
      .Action("OnRewardAd", &ADButton::OnRewardAd);
}

void ADButton::Init(engine::Delegate<void(float)> backCall, bool isGetReward) {
  _backCall = std::move(backCall);
  isGetItemReward = isGetReward;
}

void ADButton::Awake() { _data = ADMgr::Instance().GetADData(adId); }

void ADButton::OnEnable() { game::update().Add(this); }

void ADButton::OnDisable() { game::update().Remove(this); }

void ADButton::Refresh() {
  if (_data) {
    // ShowPlaysLeft may switch the count on, so it must run before RefreshLook, which has the last
    // word and hides the count of a limited ad with no plays left.
    AdTexts::ShowPlaysLeft(*countText, *_data);
    if (timeText) timeText->GetNode().SetActive(_data->Limit() > 0 && !_data->IsTime());
  }
  RefreshLook();
}

void ADButton::RefreshLook() {
  const bool canPlay = _data && _data->IsAD();
  adBtn->SetActive(canPlay);
  noAdBtn->SetActive(!canPlay);
  // An ad that has plays left but cannot play yet matches neither branch below, so timeText stays
  // as Refresh or OnUpdate left it.
  if (!timeText || !_data) return;
  if (canPlay) {
    timeText->GetNode().SetActive(false);
  } else if (!_data->IsLimit()) {
    timeText->GetNode().SetActive(true);
    timeText->SetText(AdTexts::PlaysLeft(*_data));
  }
  // With no plays left the button itself says so; the corner would say it twice.
  if (_data->Cfg()->limit >= 0) countText->GetNode().SetActive(_data->IsLimit());
}

void ADButton::OnUpdate() {
  if (!_data || !_data->IsLimit()) return;
  // Once the wait is over there is no time to show, and the buttons are switched instead.
  if (_data->IsTime()) return RefreshLook();
  if (timeText) timeText->SetText(TimeTool::FormatTimeStr(_data->Time()));
}

void ADButton::OnRewardAd() {
  if (adId == ADId::ShelfRefresh) {
    const auto market = MarketGameController::Find();
    // While a market game exists and its IsMove is false, the press is dropped. Without a market
    // game the ad may play.
    if (market && !market->IsMove) return;
  }
  ADMgr::Instance().OnRewardAd(adId, adKey, {this, &ADButton::OnResult});
}

void ADButton::OnResult(bool ok) {
  if (!ok) return;
  if (adId == ADId::FreeShelf) {
    // This must come before PlayADOver, which is passed the flag. The free shelf pays with the
    // unlocked grid instead of the ad's items.
    isGetItemReward = false;
    GameData::MarketData()->SetIsUnlockSpecialGrid(true);
    game::event().Send(MsgType::MarketUIShowOnMatch);
  }
  const float multiplier = ADMgr::Instance().PlayADOver(adId, isGetItemReward);
  Refresh();
  // The owner is called last, when the button already shows the new state, and nothing here
  // touches the button afterwards.
  _backCall(multiplier);
}
