#include "minigames/street/MonopolyManager.h"

using engine::Register;

void RegisterMinigamesStreet() { Register<MonopolyManager>("MonopolyManager"); }
