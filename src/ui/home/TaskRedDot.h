#pragma once

#include "framework/reddot/EventDot.h"

// The dot on the task button: on while the task panel holds a reward to claim, be it a daily task's (the task check of
// the red dots) or one on the ladders of the normal tab, which that check does not look at.
class TaskRedDot : public EventDot {
 public:
  static void Describe(engine::Type<TaskRedDot>& type);
  static bool IsDue();

 protected:
  bool IsLit() const override { return IsDue(); }
  void HearEvents() override;
};
