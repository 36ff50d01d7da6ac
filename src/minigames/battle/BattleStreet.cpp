#include "minigames/battle/BattleStreet.h"

#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattlePanels.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/layers/HudMgr.h"

namespace ECS::Battle::BattleStreet {

namespace {

constexpr const char* kStreetPanel = "MonopolyPanel";

void SetStreetScreenActive(bool active) {
  const auto panels = Korvel::UIManager::Find();
  if (!panels) return;
  if (const auto street = panels->FindUI(kStreetPanel)) street->GetNode().SetActive(active);
  if (const auto hud = panels->FindUI<HudPanel>(); hud && hud->MonopolyHudGroup()) {
    hud->MonopolyHudGroup()->SetActive(active);
  }
}

}  // namespace

Selection CurrentSelection() {
  // TODO(battle): read the staff selection's seats, boost and battle type
  return {};
}

void HideStreetScreen() { SetStreetScreenActive(false); }

void RestoreStreetScreen() {
  SetStreetScreenActive(true);
  BattlePanels::HideHud();
  HudMgr::Instance().RemoveLayer(HudTag::Battle);
}

void SettleWin(const Selection& selection) {
  // TODO(battle): tell the street's token or boss ladder
  if (selection.cfg) PropsManager::Instance().GetReward(selection.cfg->reward);
}

void SettleFail(const Selection& /*selection*/) {
  // TODO(battle): tell the street's token of a lost square battle
}

}  // namespace ECS::Battle::BattleStreet
