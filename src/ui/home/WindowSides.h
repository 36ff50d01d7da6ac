#pragma once

#include "framework/ui/panels/UIBind.h"

// Carries the home screen's side buttons out to the window's edges. In a window wider than the screen, the restaurant
// is seen beside the screen too, and buttons at the screen's own edges would stand over its tables in the middle of
// the window: this node's rectangle, which fills the screen, runs out to the window's sides instead, so that what is
// anchored to its sides stands at the window's edges, clear of the tables. It needs a `WindowReach` beside it to show
// and take taps there. In a window of the screen's shape it is the screen.
class WindowSides : public UIBind {
 public:
  static void Describe(engine::Type<WindowSides>& type);

  void OnUpdate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float side_ = 0;  // how far the rectangle stands out past each side of the screen, in design pixels
};
