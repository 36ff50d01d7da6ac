#pragma once

#include "engine/scene/Node.h"

class BubbleLayout;

// Stands beside a bubble that the layout has brought to the edge of the screen: an arrow toward the thing the bubble
// is about and, for a bubble whose tap does the work, a catcher over it whose tap glides the camera there instead.
class BubblePin : public engine::Component {
 public:
  static void Describe(engine::Type<BubblePin>& type);

  // Over `box` (screen pixels), pointing at `anchor`; `target` is the world node that the camera goes to.
  void Show(const engine::Rect& box, engine::Vec2 anchor, engine::Ref<engine::Node> target, bool catchesTaps);
  void OnTap();

  engine::Ref<engine::Node> target() const { return target_; }
  void SetOwner(engine::Ref<BubbleLayout> owner) { owner_ = owner; }

 private:
  engine::Ref<engine::Node> arrow;
  engine::Ref<engine::Node> catcher;
  engine::Ref<engine::Node> target_;
  engine::Ref<BubbleLayout> owner_;
};
