#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleDataConfig.h"
#include "minigames/battle/BattleFlow.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/Roles.h"

void RegisterMinigamesBattle() {}
