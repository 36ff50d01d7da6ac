#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// On what a window holds taps back with, its dimming or the blocker round its frame: a tap there, which reaches nothing
// beneath, is answered by a small pop of the window's frame, so that the player sees which window waits to be closed
// before the screen beneath takes taps again. A tap on the frame itself is the window's own and pops nothing.
class HeldTapPop : public engine::Component, public engine::ClickHandler {
 public:
  static constexpr float kPop = 0.05f;  // of the frame's size
  static constexpr float kPopSeconds = 0.3f;

  void OnPointerClick(const engine::PointerEvent& event) override;
};
