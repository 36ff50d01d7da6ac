#pragma once

#include <utility>
#include <vector>

#include "framework/ui/panels/UIBind.h"

namespace engine {
class Node;
}

// The panel behind a block of buttons at the edge of the home screen, so that they read as the screen's own buttons
// and not as bubbles over the restaurant. It shows only while at least one of its buttons does. A button that comes
// while the pointer is over the dock, such as a new offer, waits until the pointer has left or a few seconds have
// passed, so that the buttons that were there never move under a pointer that is about to tap one of them.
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
  // Lets in the buttons that came meanwhile, or holds them back, unseen and out of the column.
  void AdmitNewcomers();
  bool IsPointerOver() const;
  static void Hold(engine::Node& button, bool holds);

  engine::Ref<engine::Node> back;
  engine::Ref<engine::Node> below;
  float shownScale_ = 1;
  std::vector<int> admitted_;                    // the buttons in the column, by instance
  std::vector<std::pair<int, double>> waiting_;  // those held back, and since when (real time)
};
