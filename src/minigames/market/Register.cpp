#include "minigames/market/MarketGameController.h"

using engine::Register;

void RegisterMinigamesMarket() { Register<MarketGameController>("MarketGameController"); }
