#pragma once

#include "framework/ui/panels/UIBind.h"

namespace engine {
class Node;
}

// The panel behind a block of buttons at the edge of the home screen, so that they read as the screen's own buttons
// and not as bubbles over the restaurant. It shows only while at least one of its buttons does. Its column is a
// `SteadyColumn`: a new offer never moves the buttons there under a pointer that is about to tap one of them.
class SideDock : public UIBind {
 public:
  static void Describe(engine::Type<SideDock>& type);

  void OnUpdate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Keeps the column above this, shrinking it when it holds more than the room allows.
  void FitAbove();

  engine::Ref<engine::Node> back;
  engine::Ref<engine::Node> below;
  float shownScale_ = 1;
};
