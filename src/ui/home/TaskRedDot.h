#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

// The dot on the task button: on while the task panel holds a reward to claim, be it a daily task's (the task check of
// the red dots) or one on the ladders of the normal tab, which that check does not look at.
class TaskRedDot : public engine::Component {
 public:
  static void Describe(engine::Type<TaskRedDot>& type);
  static bool IsDue();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  engine::Ref<engine::Node> dot;
};
