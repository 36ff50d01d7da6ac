/*
 * Registers three progress classes with the engine, each under a string equal to its class name.
 */
#include "game/progress/features/SkipMgr.h"
#include "game/progress/items/RewardManager.h"
#include "game/progress/triggers/LoginAutoPopUp.h"

void RegisterGameProgress() {
  engine::Register<RewardManager>("RewardManager");
  engine::Register<SkipMgr>("SkipMgr");
  engine::Register<StoryTaskQueue>("StoryTaskQueue");
}
