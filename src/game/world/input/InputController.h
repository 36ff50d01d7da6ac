#pragma once

#include "engine/input/Gestures.h"
#include "framework/core/singletons/ComponentSingleton.h"

// Turns gestures into camera moves and taps on the world, and lowers the frame rate while nobody plays.
class InputController : public Korvel::ComponentSingleton<InputController> {
 public:
  static void Describe(engine::Type<InputController>& type);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Update() override;
  void Listen(bool on);
  void OnTouchUp(const engine::Gesture& gesture);
  // Taps the travelling merchant when the touch falls on his tap area.
  void SendPoint2Scene(const engine::Gesture& gesture);
  // Opens the branch store whose building the touch falls on, while the street is shown.
  void SendPoint2SceneMonopoly(const engine::Gesture& gesture);
  void OnUIElementTouchUp(const engine::Gesture& gesture);
  void OnSwipeStart(const engine::Gesture& gesture);
  void OnSwipe(const engine::Gesture& gesture);
  void OnSwipeEnd(const engine::Gesture& gesture);
  void OnPinch(const engine::Gesture& gesture);

  float leaveTime = 300;      // seconds without a touch after which the game idles
  float touch_countdown = 0;  // seconds since the last one
};
