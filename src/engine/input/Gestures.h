#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/TextCodec.h"

namespace engine {

struct InputEvent;

enum class GestureKind {
  None,
  TouchDown,
  TouchUp,
  UITouchUp,  // in place of TouchUp, when the touch began or ends over the interface
  SwipeStart,
  Swipe,
  SwipeEnd,
  Drag,  // a swipe that holds an object; nothing here picks objects up, so every movement is a Swipe
  Pinch,
  PinchEnd,
  SingleTap,
  DoubleTap,
};
ENGINE_ENUM_NAMES(GestureKind, None, TouchDown, TouchUp, UITouchUp, SwipeStart, Swipe, SwipeEnd, Drag, Pinch, PinchEnd,
                  SingleTap, DoubleTap)

// What a finger did. Positions are design pixels from the screen's lower left corner.
struct Gesture {
  GestureKind kind = GestureKind::None;
  Vec2 position{0, 0};
  Vec2 startPosition{0, 0};
  Vec2 deltaPosition{0, 0};  // since the last swipe step
  float deltaPinch = 0;      // positive when the fingers move apart
  int touchCount = 1;
  bool isOverUI = false;
};

// Turns the pointer into gestures for the world. A touch that begins on the interface belongs to the widgets: all that
// is heard of it here is its UITouchUp.
class Gestures {
 public:
  // A touch that strays further than this from where it began is a swipe, and no tap.
  static constexpr float kSwipeDistance = 20;
  static constexpr float kDoubleTapSeconds = 0.3f;

  static Signal<const Gesture&>& On(GestureKind kind);

  // Switching off ends a swipe that is under way.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // For `Input`. `overUI` is where the pointer was before the widgets answered the event.
  static void Handle(const InputEvent& event, bool overUI);
};

}  // namespace engine
