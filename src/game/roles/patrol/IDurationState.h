#pragma once

#include "framework/core/flow/WorkFlow.h"

// A step of a flow that can end by a countdown, on the flow's own time. With no duration above 0 it has none.
class IDurationState : public Core::WorkFlowState {
 public:
  void SetTime(float seconds, float secondsLeft) {
    duration = seconds;
    remainTime = secondsLeft;
  }
  void AddTime(float time) { remainTime += time; }
  void SubTime(float time) { remainTime -= time; }
  // By a share of the duration.
  void AddTimePercent(float percent) { AddTime(duration * percent); }
  void SubTimePercent(float percent) { SubTime(duration * percent); }
  void ResetRemainingTime() { remainTime = duration; }

  void OnUpdate() override {
    if (duration <= 0) return;
    if (remainTime > 0) remainTime -= owner->deltaTime();
    if (remainTime <= 0 && IsValidEnterNext()) Finish();
  }

  float duration = 0;
  float remainTime = 0;

 protected:
  // False holds the flow here after the countdown.
  virtual bool IsValidEnterNext() { return true; }
};
