/*
 * Gives the timers their world as time scale, then advances them; SetTimerManager must come before
 * the first LateUpdate.
 */
#include "framework/core/update/UpdateSystem.h"

#include "framework/core/ecs/IWorld.h"

namespace ECS {

void TimerSystem::SetTimerManager(Core::Timer::TimerManager& timers) {
  timerManager = timers;
  timers.iTimeScale = world();
}

void TimerSystem::LateUpdate() { timerManager->OnLateUpdate(); }

}  // namespace ECS
