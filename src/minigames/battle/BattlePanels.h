#pragma once

namespace ECS::Battle {

class BattleWorld;

// The battle's panels as the flow opens and closes them: the HUD with the speed buttons, the VS panel of each round
// and the result panel, whose closing ends the battle.
namespace BattlePanels {

inline constexpr const char* kSelectPanel = "BattleSelectRolePanelNew";
inline constexpr const char* kHudPanel = "BattlePanel";
inline constexpr const char* kVSPanel = "BattleVSPanel";
inline constexpr const char* kWinPanel = "BattleWinPanel";
inline constexpr const char* kFailPanel = "BattleFailPanel";
inline constexpr const char* kQTEPanel = "QTEPanel";

void ShowHud(BattleWorld& world);
void HideHud();
bool IsVSPanelOpen();
void ShowVSPanel(BattleWorld& world);
void HideVSPanel();
// A round's cooks have left the stage: the VS panel takes its mark off with them.
void EndVSRound();
void ShowResult(BattleWorld& world, bool isWin);
void ShowQTE(BattleWorld& world);
void HideQTE();

}  // namespace BattlePanels
}  // namespace ECS::Battle
