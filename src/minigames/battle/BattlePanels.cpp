#include "minigames/battle/BattlePanels.h"

#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattlePanel.h"
#include "minigames/battle/ui/BattleResultPanels.h"
#include "minigames/battle/ui/BattleVSPanel.h"

namespace ECS::Battle::BattlePanels {

namespace {

Korvel::UIManager* Panels() { return Korvel::UIManager::Find().Get(); }

}  // namespace

void ShowHud(BattleWorld& world) {
  Core::UI::GetModel<BattlePanelModel>().world = &world;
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

void ShowVSPanel(BattleWorld& world) {
  Core::UI::GetModel<BattleVSPanelModel>().world = &world;
  if (auto* panels = Panels()) {
    panels->Show(kVSPanel,
                 {.layer = Korvel::PanelLayer::kMain, .useMask = false, .useInstance = true, .exclusive = true});
  }
}

void HideVSPanel() {
  if (auto* panels = Panels()) panels->Hide(kVSPanel);
}

void ShowResult(BattleWorld& world, bool isWin) {
  Core::UI::GetModel<BattleResultModel>().world = &world;
  if (auto* panels = Panels()) {
    panels->Show(isWin ? kWinPanel : kFailPanel, {.layer = Korvel::PanelLayer::kDetail});
  }
}

}  // namespace ECS::Battle::BattlePanels
