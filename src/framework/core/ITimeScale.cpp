/*
 * Answers each time query from the assigned source, or from the engine when there is none; the
 * choice is made anew on every call.
 */
#include "framework/core/ITimeScale.h"

#include "engine/core/Time.h"

namespace Core {

float TimeScaleUser::deltaTime() const { return iTimeScale ? iTimeScale->deltaTime() : engine::Time::DeltaTime(); }

float TimeScaleUser::fixedDeltaTime() const {
  return iTimeScale ? iTimeScale->fixedDeltaTime() : engine::Time::kFixedDeltaTime;
}

float TimeScaleUser::timeScale() const { return iTimeScale ? iTimeScale->timeScale() : engine::Time::Scale(); }

}  // namespace Core
