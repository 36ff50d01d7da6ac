/*
 * Keeps the square record last given to OnUpdate and has both button handlers work from it, so a
 * press before any record has come, or after a null one, does nothing.
 */
#include "minigames/street/board/MonopolyGridEvent.h"

#include "data/config/rows/BattleRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/effects/NameFollowObject.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/board/MonopolyBuyPanel.h"

namespace {

constexpr int kBuyPanelLayer = 11;

}  // namespace

void MonopolyGridEvent::Describe(engine::Type<MonopolyGridEvent>& type) {
  type.Base<BaseHudItem>()
      .Field("nameText", &MonopolyGridEvent::nameText)
      .Action("OnBattle", &MonopolyGridEvent::OnBattle)
      .Action("OnBuy", &MonopolyGridEvent::OnBuy);
}

void MonopolyGridEvent::OnUpdate(const engine::Shared<MonopolyGridData>& record) {
  // Kept even when the square has no battle row, so OnBuy still has its record; the name is then
  // blanked, so that the previous square's does not linger.
  _record = record;
  const auto battle = record ? record->StreetBattleConfig() : nullptr;
  if (nameText) nameText->SetText(battle ? Korvel::LocalizationManager::GetString(battle->name) : std::string());
}

void MonopolyGridEvent::SetCam(engine::Ref<engine::Camera> camera) {
  if (const auto follower = GetComponent<NameFollowObject>()) {
    // The camera is handed over first, so that the position update asked for next already has it.
    follower->SetMain(camera);
    follower->UpdatePos();
  }
}

void MonopolyGridEvent::OnBattle() {
  if (!_record) return;
  const int battleId = _record->BattleId();
  // An id of 0 or less counts as no battle, and nothing opens.
  if (battleId <= 0) return;
  MonopolyBattleEntry::OpenGridBattle(_record->GridId(), battleId);
}

void MonopolyGridEvent::OnBuy() {
  if (!_record) return;
  // Turned off for this grid id as soon as the button is pressed, whether or not a purchase
  // follows.
  GameData::MonopolyData()->SetIsShowTipsHudItem(_record->GridId(), false);
  Korvel::UIManager::Instance().Show<MonopolyBuyPanel>({.layer = kBuyPanelLayer, .param = _record});
}
