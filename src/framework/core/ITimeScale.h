#pragma once

#include "engine/core/Ref.h"

namespace Core {

// A source of scaled time, such as a world that runs at its own speed.
class ITimeScale {
 public:
  virtual float deltaTime() const = 0;
  virtual float fixedDeltaTime() const = 0;
  virtual float timeScale() const = 0;

 protected:
  ~ITimeScale() = default;
};

// The base of whatever follows a time source when it is given one, and the engine's frame time otherwise.
class TimeScaleUser {
 public:
  float deltaTime() const;
  float fixedDeltaTime() const;
  float timeScale() const;

  engine::Ref<ITimeScale> iTimeScale;
};

}  // namespace Core
