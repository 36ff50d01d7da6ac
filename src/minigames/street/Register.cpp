/*
 * Registers two of the street's classes with the engine, under their class names.
 */
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"

using engine::Register;

void RegisterMinigamesStreet() {
  Register<MonopolyGameController>("MonopolyGameController");
  Register<MonopolyManager>("MonopolyManager");
}
