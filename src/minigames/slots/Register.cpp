/*
 * Registers the two slot classes with the engine by name.
 */
#include "minigames/slots/FruitSlots.h"
#include "minigames/slots/FruitSlotsItem.h"

using engine::Register;

void RegisterMinigamesSlots() {
  Register<FruitSlots>("FruitSlots");
  Register<FruitSlotsItem>("FruitSlotsItem");
}
