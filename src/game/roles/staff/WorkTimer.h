#pragma once

#include "game/restaurant/IHudAddProgress.h"

// The clock of a piece of work that the player can hurry by tapping its bar.
class WorkTimer : public IHudAddProgress {
 public:
  void AddProgress(float progress) override { t -= maxTime * progress; }

 protected:
  ~WorkTimer() = default;

  void StartTimer(float seconds) { t = maxTime = seconds; }
  // Counts down; false once no time was left.
  bool RunTimer(float dt) {
    if (t <= 0) return false;
    t -= dt;
    return true;
  }

  float t = 0;  // seconds left, of `maxTime`
  float maxTime = 0;
};
