/*
 * Registers the street battle's panels, cells and bound components with the engine, each under its
 * class name as a string.
 */
#include "minigames/street/battle/MonopolyBattleCards.h"
#include "minigames/street/battle/MonopolyBattlePlayPanel.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"

// StreetLineUpPanel has no entry: its pure virtual Row() means it cannot be created, and
// MonopolyBattleStartPanel is registered in its place. The names are plain text, so renaming a
// class does not change its string.
void RegisterMinigamesStreetBattle() {
  engine::Register<MonopolyBattleChat>("MonopolyBattleChat");
  engine::Register<MonopolyBattleEndPanel>("MonopolyBattleEndPanel");
  engine::Register<MonopolyBattlePanel>("MonopolyBattlePanel");
  engine::Register<MonopolyBattlePlayPanel>("MonopolyBattlePlayPanel");
  engine::Register<MonopolyBattleRateButtonUI>("MonopolyBattleRateButtonUI");
  engine::Register<MonopolyBattleStartBindUI>("MonopolyBattleStartBindUI");
  engine::Register<MonopolyBattleStartPanel>("MonopolyBattleStartPanel");
  engine::Register<MonopolyBossPosUI>("MonopolyBossPosUI");
  engine::Register<MonopolyBossPosViewUI>("MonopolyBossPosViewUI");
  engine::Register<MonopolyNpcBattleEndBindUI>("MonopolyNpcBattleEndBindUI");
  engine::Register<MonopolyNpcBattleEndPanel>("MonopolyNpcBattleEndPanel");
  engine::Register<MonopolyStaffSelectedUI>("MonopolyStaffSelectedUI");
}
