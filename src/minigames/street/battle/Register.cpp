#include "minigames/street/battle/MonopolyBossPosViewUI.h"

void RegisterMinigamesStreetBattle() {
  engine::Register<MonopolyBossPosUI>("MonopolyBossPosUI");
  engine::Register<MonopolyBossPosViewUI>("MonopolyBossPosViewUI");
}
