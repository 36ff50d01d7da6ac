/*
 * Offers a clear of the whole market board and decides whether the player may use it. OnShow keeps
 * the caller's callback and activates the node; OnKey then leads either to OnCompoundAllItem or to
 * the month card. The number of uses lives in the market save data, and the free uses left are
 * worked out from it each time. A use is recorded only after the controller reports a successful
 * clear.
 */
#include "minigames/market/panels/OnekeyPanelUI.h"

#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "ui/shop/cards/MonthCard1BuyPanel.h"

void OnekeyPanelUI::Describe(engine::Type<OnekeyPanelUI>& type) {
  type.Base<UIBind>()
      .Required("txtNumber", &OnekeyPanelUI::txtNumber)
      .Required("btnOnekey", &OnekeyPanelUI::btnOnekey)
      .Field("freeCompoundCount", &OnekeyPanelUI::freeCompoundCount)
      .Action("OnKey", &OnekeyPanelUI::OnKey)
      .Action("Close", &OnekeyPanelUI::Close);
}

namespace {

int CompoundsUsed() {
  const auto data = GameData::MarketData();
  // Missing market data counts as no uses, which leaves the full free allowance.
  return data ? data->GetMarketCompoundCount() : 0;
}

}  // namespace

// Uses go on being counted after the free ones are gone: with 2 free and 5 used this gives 0, not
// -3.
int OnekeyPanelUI::FreeUsesLeft() const { return std::max(0, freeCompoundCount - CompoundsUsed()); }

void OnekeyPanelUI::OnShow(engine::Callback startCallback) {
  backCall = std::move(startCallback);
  GetNode().SetActive(true);
  Refresh();
}

void OnekeyPanelUI::Refresh() {
  if (!txtNumber || !btnOnekey) return;
  txtNumber->SetText(engine::Format("{0}/{1}", FreeUsesLeft(), freeCompoundCount));
  const bool hasPower = PropsManager::Instance().GetPropsCount(MarketGameGlobal::Instance().ShopItemId) > 0;
  btnOnekey->SetInteractable(hasPower);
}

void OnekeyPanelUI::Close() { GetNode().SetActive(false); }

void OnekeyPanelUI::OnKey() {
  const bool free = CompoundsUsed() < freeCompoundCount;
  // With 2 free uses, counts 0 and 1 pass here; from 2 on the saved right decides.
  if (free || GameData::Data()->rightsData.GetIsMarketCompound()) return OnCompoundAllItem();
  OnOpenMonthPanel();
}

void OnekeyPanelUI::OnCompoundAllItem() {
  MarketGameController& market = MarketGameController::Instance();
  // Tested again although Refresh greys the button: the amount may have changed since then, and
  // the method is public.
  if (!market.IsMove || PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Power) <= 0) return;
  // A board without goods starts no flight that would end the collecting mode, and spends no use.
  if (market.GetFirstItemIdPosId(1) == 0) return Close();
  if (backCall) backCall();
  // A clear that reports false closes the window before the use is counted.
  if (!market.OnCompoundAllItem()) return Close();
  GameData::MarketData()->SetMarketCompoundCount();
  game::event().Send(MsgType::MarketRestGroupTipsAnim);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  Core::PlayUISound(market.clearGridSoundPath);
  Close();
}

void OnekeyPanelUI::OnOpenMonthPanel() {
  Close();
  MonthCard1BuyPanel::Open();
}
