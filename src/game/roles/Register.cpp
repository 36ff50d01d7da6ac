/*
 * Registers the role components with the engine, each under its class name. RoleBase has no entry
 * because it is abstract: InitStateMachine is pure virtual, so only the kinds that implement it
 * can be created.
 */
#include "game/roles/CullRoleManager.h"
#include "game/roles/FreedomRoleManager.h"
#include "game/roles/GraphsManager.h"
#include "game/roles/GuideRole.h"
#include "game/roles/RoleManager.h"
#include "game/roles/RoleUtil.h"
#include "game/roles/TravellingMerchantRole.h"

void RegisterGameRoles() {
  engine::Register<CullRoleListener>("CullRoleListener");
  engine::Register<CullRoleManager>("CullRoleManager");
  engine::Register<FreedomRoleManager>("FreedomRoleManager");
  engine::Register<GraphsManager>("GraphsManager");
  engine::Register<GuideRole>("GuideRole");
  engine::Register<Passenger>("Passenger");
  engine::Register<RoleManager>("RoleManager");
  engine::Register<RoleUtil>("RoleUtil");
  engine::Register<TravellingMerchantRole>("TravellingMerchantRole");
}
