#include "minigames/battle/ui/BattleSelectRolePanelNew.h"

void RegisterMinigamesBattleUi() {
  engine::Register<BattleGroupStaffCell>("BattleGroupStaffCell");
  engine::Register<BattleSelectRolePanelNew>("BattleSelectRolePanelNew");
  engine::Register<BattleStaffSelectCell>("BattleStaffSelectCell");
  engine::Register<BattleTypeGroup>("BattleTypeGroup");
  engine::Register<MonopolyBattleStimulate>("MonopolyBattleStimulate");
}
