/*
 * Registers the street contest's two panels and its head-to-head widget by name.
 */
#include "minigames/street/pvp/StreetPvpViews.h"

void RegisterMinigamesStreetPvp() {
  engine::Register<MonopolyPVPPanel>("MonopolyPVPPanel");
  engine::Register<MonopolyPVPResultPanel>("MonopolyPVPResultPanel");
  engine::Register<StreetPvpTaskUI>("StreetPvpTaskUI");
}
