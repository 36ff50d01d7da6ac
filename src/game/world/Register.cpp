/*
 * Registers four types of the game world with the engine, each under its own class name as text.
 */
#include "game/world/GameWorld.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/OfflineReward.h"
#include "game/world/TileGround.h"

void RegisterGameWorld() {
  engine::Register<GameWorld>("GameWorld");
  engine::Register<InteractiveChecker>("InteractiveChecker");
  engine::Register<OfflineReward>("OfflineReward");
  engine::Register<TileGround>("TileGround");
}
