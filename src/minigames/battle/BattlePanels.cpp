#include "minigames/battle/BattlePanels.h"

#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattleWorld.h"

namespace ECS::Battle::BattlePanels {

namespace {

Korvel::UIManager* Panels() { return Korvel::UIManager::Find().Get(); }

}  // namespace

void ShowHud(BattleWorld& /*world*/) {
  // TODO(battle): hand the world to the HUD's model once the battle's panels are in
  if (auto* panels = Panels()) {
    panels->Show(kHudPanel,
                 {.layer = Korvel::PanelLayer::kMain, .useMask = false, .useInstance = true, .exclusive = true});
  }
}

void HideHud() {
  if (auto* panels = Panels()) panels->Hide(kHudPanel);
}

bool IsVSPanelOpen() {
  auto* panels = Panels();
  return panels && panels->FindUI(kVSPanel);
}

void ShowVSPanel(BattleWorld& /*world*/) {
  // TODO(battle): hand the world to the VS panel's model once the battle's panels are in
  if (auto* panels = Panels()) {
    panels->Show(kVSPanel,
                 {.layer = Korvel::PanelLayer::kMain, .useMask = false, .useInstance = true, .exclusive = true});
  }
}

void HideVSPanel() {
  if (auto* panels = Panels()) panels->Hide(kVSPanel);
}

void ShowResult(BattleWorld& /*world*/, bool isWin) {
  // TODO(battle): hand the world to the result panels' model once the battle's panels are in
  if (auto* panels = Panels()) {
    panels->Show(isWin ? kWinPanel : kFailPanel, {.layer = Korvel::PanelLayer::kDetail});
  }
}

}  // namespace ECS::Battle::BattlePanels
