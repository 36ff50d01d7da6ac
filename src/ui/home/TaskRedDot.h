#pragma once

#include "framework/reddot/EventDot.h"

namespace engine {
class Label;
}

// The dot on the task button: on while the task panel holds a reward to claim, be it a daily task's (the task check of
// the red dots) or one on the ladders of the normal tab, which that check does not look at. It shows how many rewards
// wait, and gives a beat each time that number grows, so that a new claim is seen on a dot that has long been on.
class TaskRedDot : public EventDot {
 public:
  static void Describe(engine::Type<TaskRedDot>& type);
  static bool IsDue() { return Waiting() > 0; }
  // The tasks whose reward waits to be claimed, on both tabs of the task panel.
  static int Waiting();
  static constexpr float kBeatSeconds = 0.5f;

 protected:
  bool IsLit() const override { return IsDue(); }
  void HearEvents() override;
  void OnChange() override;

  engine::Ref<engine::Label> count;

 private:
  int shown_ = -1;  // the number last shown; -1 before the first look
};
