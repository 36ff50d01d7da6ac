/*
 * Opens and closes the battle's panels through the UI manager. Opening first writes the world into
 * the panel's model and then shows the panel by name; hiding needs only the name. Without a UI
 * manager nothing is shown or hidden.
 */
#include "minigames/battle/BattlePanels.h"

#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattlePanel.h"
#include "minigames/battle/ui/BattleResultPanels.h"
#include "minigames/battle/ui/BattleVSPanel.h"
#include "minigames/battle/ui/QTEPanel.h"

namespace ECS::Battle::BattlePanels {

namespace {

Korvel::UIManager* Panels() { return Korvel::UIManager::Find().Get(); }

// Every battle panel reads its world from its model, which is set before the panel shows.
template <class Model>
void ShowFor(BattleWorld& world, const char* panel, const Korvel::ShowOptions& options) {
  // The model keeps a plain pointer, set even when no manager is there to show the panel, and
  // hiding does not clear it.
  Core::UI::GetModel<Model>().world = &world;
  if (auto* panels = Panels()) panels->Show(panel, options);
}

void HidePanel(const char* panel) {
  if (auto* panels = Panels()) panels->Hide(panel);
}

// The HUD and the VS panel lie over the stage without dimming it.
Korvel::ShowOptions OverTheStage() {
  return {.layer = Korvel::PanelLayer::kMain, .useMask = false, .useInstance = true, .exclusive = true};
}

}  // namespace

void ShowHud(BattleWorld& world) { ShowFor<BattlePanelModel>(world, kHudPanel, OverTheStage()); }

void HideHud() { HidePanel(kHudPanel); }

bool IsVSPanelOpen() {
  auto* panels = Panels();
  return panels && panels->FindUI(kVSPanel);
}

void ShowVSPanel(BattleWorld& world) { ShowFor<BattleVSPanelModel>(world, kVSPanel, OverTheStage()); }

void HideVSPanel() { HidePanel(kVSPanel); }

// Does nothing when the manager or the VS panel is not found.
void EndVSRound() {
  auto* panels = Panels();
  if (const auto vs = panels ? panels->FindUI<BattleVSPanel>() : nullptr) vs->OnRoundEnd();
}

// Both outcomes fill the same model; `isWin` only picks which panel opens over it.
void ShowResult(BattleWorld& world, bool isWin) {
  ShowFor<BattleResultModel>(world, isWin ? kWinPanel : kFailPanel, {.layer = Korvel::PanelLayer::kDetail});
}

void ShowQTE(BattleWorld& world) { ShowFor<QTEModel>(world, kQTEPanel, {}); }

void HideQTE() { HidePanel(kQTEPanel); }

}  // namespace ECS::Battle::BattlePanels
