#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Slides a bubble that follows something in the world sideways until it is inside the screen, while its tail stays on
// the point it speaks from. It slides at most so far that the tail still meets the bubble.
class StayOnScreen : public engine::Component {
 public:
  static void Describe(engine::Type<StayOnScreen>& type);

  engine::Ref<engine::RectTransform> tail;
  float margin = 24;  // from the screen's edge, in pixels

 protected:
  // Slides in the Followers phase, once the bubble has followed its thing.
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { canvas_ = nullptr; }

 private:
  void Slide();

  // The canvas above it, looked for again once it has moved to another parent or wakes up.
  engine::Ref<engine::Canvas> canvas_;
  float shift_ = 0;  // the slide applied last, in the parent's units
};
