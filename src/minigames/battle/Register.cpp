/*
 * Makes the battle's config, its UI types and the character template's parts known to the engine
 * by name; each string repeats its class name exactly.
 */
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleDataConfig.h"
#include "minigames/battle/Roles.h"

using engine::Register;

void RegisterMinigamesBattle() {
  using namespace ECS::Battle;
  Register<BattleDataConfig>("BattleDataConfig");
  Register<ArenaUIBind>("ArenaUIBind");
  Register<BillArenaUI>("BillArenaUI");
  Register<CookFoodUI>("CookFoodUI");
  Register<PrepareFoodUI>("PrepareFoodUI");
  Register<WaiterArenaUI>("WaiterArenaUI");
  Register<WashArenaUI>("WashArenaUI");
  Register<RoleRenderVariable>("RoleRenderVariable");
}
