/*
 * Ties the battle UI's panels, cells and HUD pieces to string names in the engine's type registry,
 * in one function that holds no state of its own.
 */
#include "minigames/battle/ui/BattlePanel.h"
#include "minigames/battle/ui/BattleResultPanels.h"
#include "minigames/battle/ui/BattleSelectRolePanel.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "minigames/battle/ui/BattleStaffCell.h"
#include "minigames/battle/ui/BattleVSPanel.h"
#include "minigames/battle/ui/QTEPanel.h"

// The strings are separate from the C++ names, though the two match throughout. Renaming a class
// therefore leaves its key as it was, and whatever asks for the type by name depends on that key.
// A new class here needs its header included above and its own line below.
void RegisterMinigamesBattleUi() {
  engine::Register<BattleFailPanel>("BattleFailPanel");
  engine::Register<BattlePanel>("BattlePanel");
  engine::Register<BillHudUI>("BillHudUI");
  engine::Register<RoleStateUI>("RoleStateUI");
  engine::Register<ScoreFlyUI>("ScoreFlyUI");
  engine::Register<BattleGroupStaffCell>("BattleGroupStaffCell");
  engine::Register<BattleScoreCell>("BattleScoreCell");
  engine::Register<BattlePairCell>("BattlePairCell");
  engine::Register<BattleSelectRolePanel>("BattleSelectRolePanel");
  engine::Register<BattleSelectRolePanelNew>("BattleSelectRolePanelNew");
  engine::Register<BattleStaffCell>("BattleStaffCell");
  engine::Register<BattleStaffSelectCell>("BattleStaffSelectCell");
  engine::Register<BattleTypeGroup>("BattleTypeGroup");
  engine::Register<BattleVSPanel>("BattleVSPanel");
  engine::Register<BattleVSSlider>("BattleVSSlider");
  engine::Register<BattleWinPanel>("BattleWinPanel");
  engine::Register<MonopolyBattleStimulate>("MonopolyBattleStimulate");
  engine::Register<QTEPanel>("QTEPanel");
}
