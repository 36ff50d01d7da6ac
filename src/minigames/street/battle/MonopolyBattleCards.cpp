/*
 * Drives the two cards around a battle on a street square: one shows the opponent, the win
 * progress and the reward and starts the battle, the other reports the result. Both draw progress
 * through the same bar helper, so they agree on the counts. The result card keeps the square and
 * the outcome while it is open, and acts on a win only when it hides.
 */
#include "minigames/street/battle/MonopolyBattleCards.h"

#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/widgets/PropItemUI.h"

std::string MonopolyBattleWinsBar::Text(const MonopolyGridData& square) {
  return engine::Format("{0}/{1}", square.WinCount(), square.MaxWinCount());
}

void MonopolyBattleWinsBar::Show(engine::Slider& bar, engine::Label& text, const MonopolyGridData& square) {
  bar.SetMinValue(0);
  // The bar's maximum is at least 1, so its range is never empty. A square with a maximum of 0
  // gets a bar from 0 to 1 while the text still reads "0/0".
  bar.SetMaxValue(static_cast<float>(std::max(square.MaxWinCount(), 1)));
  bar.SetValue(static_cast<float>(square.WinCount()));
  text.SetText(Text(square));
}

// --- The square's battle card ---

void MonopolyBattlePanel::Describe(engine::Type<MonopolyBattlePanel>& type) {
  // Members bound with Field may be absent and are checked for null before use; those bound with
  // Required are used without a check.
  type.Base<BaseUI>()
      .Required("enemyIcon", &MonopolyBattlePanel::enemyIcon)
      .Required("slider", &MonopolyBattlePanel::slider)
      .Required("sliderText", &MonopolyBattlePanel::sliderText)
      .Required("desText", &MonopolyBattlePanel::desText)
      .Required("rewardItem", &MonopolyBattlePanel::rewardItem)
      .Field("nameText", &MonopolyBattlePanel::nameText)
      .Field("rewardNode", &MonopolyBattlePanel::rewardNode)
      .Action("OnBattle", &MonopolyBattlePanel::OnBattle)
      .Action("OnBuy", &MonopolyBattlePanel::OnBuy);
}

void MonopolyBattlePanel::OnEnable() {
  BaseUI::OnEnable();
  game::event().Add(this, MsgType::MonopolyBattleEnd, {this, &MonopolyBattlePanel::OnBattleEnd});
}

void MonopolyBattlePanel::OnDisable() {
  // Drops what OnEnable subscribed, so a disabled card gets no battle events and enabling it again
  // doesn't subscribe twice.
  game::event().RemoveAll(this);
  BaseUI::OnDisable();
}

void MonopolyBattlePanel::OnShow(const std::any& param) {
  // The parameter must hold exactly this shared pointer type, or the cast throws; a null pointer
  // inside it is accepted and leaves the card unfilled.
  _data = std::any_cast<engine::Shared<MonopolyGridData>>(param);
  if (!_data) return;
  const auto battle = _data->StreetBattleConfig();
  if (battle) EngineEx::SetSprite(enemyIcon, battle->picture);
  if (nameText) nameText->SetText(battle ? Korvel::LocalizationManager::GetString(battle->name) : "");
  MonopolyBattleWinsBar::Show(*slider, *sliderText, *_data);
  const auto cfg = _data->GridCfg();
  // The reward is read as an item id followed by an amount, so fewer than two entries count as no
  // reward and hide its widgets.
  const bool hasReward = cfg && cfg->fixed_rewards.Count() >= 2;
  rewardItem->GetNode().SetActive(hasReward);
  if (rewardNode) rewardNode->SetActive(hasReward);
  if (!hasReward) return;
  if (cfg->desc > 0) {
    desText->SetText(engine::Format(Korvel::LocalizationManager::GetString(cfg->desc), 0, cfg->fixed_rewards[1]));
  }
  rewardItem->Show(cfg->fixed_rewards[0], cfg->fixed_rewards[1]);
}

void MonopolyBattlePanel::OnBattle() {
  // Without a square or a positive battle id the button does nothing and the card stays open.
  if (!_data || _data->BattleId() <= 0) return;
  // The cooking battle's line-up holds the row, the kind and the square.
  Battle::OpenBattle(_data->BattleId(), static_cast<int>(EnumMonopolyBattleType::GridBattle), _data->GridId());
  Hide();
}

// --- The square's result card ---

void MonopolyBattleEndPanel::Describe(engine::Type<MonopolyBattleEndPanel>& type) {
  type.Base<BaseUI>()
      .Required("slider", &MonopolyBattleEndPanel::slider)
      .Required("sliderText", &MonopolyBattleEndPanel::sliderText)
      .Required("titleText", &MonopolyBattleEndPanel::titleText)
      .Field("winNode", &MonopolyBattleEndPanel::winNode)
      .Field("loseNode", &MonopolyBattleEndPanel::loseNode);
}

void MonopolyBattleEndPanel::OnShow(const std::any& param) {
  // The bindings refer into the parameter, so both values are copied into members for OnHide,
  // which runs later.
  const auto& [square, isWin] = std::any_cast<const Param&>(param);
  _data = square;
  _isWin = isWin;
  if (!_data) return;
  MonopolyBattleWinsBar::Show(*slider, *sliderText, *_data);
  titleText->SetText(BattleTexts::Text(_isWin ? BattleTexts::kStreetWon : BattleTexts::kStreetLost));
  if (winNode) winNode->SetActive(_isWin);
  if (loseNode) loseNode->SetActive(!_isWin);
}

void MonopolyBattleEndPanel::OnHide() {
  // Taking the square out of the member makes the win's follow-up run once per showing: a second
  // hide finds null and returns.
  const auto square = std::exchange(_data, nullptr);
  if (!square || !_isWin) return;
  if (const auto battle = square->StreetBattleConfig()) {
    // With isAddReward false, the call asks for the reward to be displayed, not added.
    PropsManager::Instance().ShowGetEverythingPanel(battle->reward, /*isShowPanel=*/true, /*isAddReward=*/false);
  }
  // Only the win that completes the count changes the owner: at 2 of 3 nothing more happens, at 3
  // of 3 the map manager is told. The local copy is needed here, as the member is already empty.
  if (square->WinCount() >= square->MaxWinCount()) MonopolyMapMgr::Instance().OnGridOwnershipChange(square);
}
