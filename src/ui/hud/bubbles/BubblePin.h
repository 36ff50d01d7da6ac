#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

class BubbleLayout;

namespace engine {
class Button;
}

// Stands beside a bubble that the layout has brought to the edge of the screen: an arrow toward the thing the bubble
// is about and, for a bubble whose tap does the work, a catcher over it whose tap glides the camera there instead. A
// bubble that stands off from a thing in sight has a trail of dots on from the arrow to the thing, so that the arrow
// is never read as pointing at whatever stands just beyond it.
class BubblePin : public engine::Component {
 public:
  static void Describe(engine::Type<BubblePin>& type);

  // Over `box` (screen pixels), pointing at `anchor`; `target` is the world node that the camera goes to. With
  // `trails`, the thing is in sight: the dots lead to it, left out where they would fall on one of `covers`, such as
  // the other bubbles and the widgets of the screen.
  void Show(const engine::Rect& box, engine::Vec2 anchor, engine::Ref<engine::Node> target, bool catchesTaps,
            bool trails = false, std::span<const engine::Rect> covers = {});
  // The bubble's own button, for one whose tap at the edge does its work too (`BubbleRole::actsAsItGlides`): pressed
  // once the camera is on its way. Nothing for the others.
  void AlsoPresses(engine::Ref<engine::Button> work) { work_ = work; }
  // The bubble's own button, for a tap that finds the thing in the middle of the view already, with only a panel of
  // the HUD over it, such as the score card that rolls up after a purchase: the camera has nowhere to go, and the tap
  // that the player aimed at the bubble does its work.
  void PressesInView(engine::Ref<engine::Button> own) { own_ = own; }
  void OnTap();

  engine::Ref<engine::Node> target() const { return target_; }
  void SetOwner(engine::Ref<BubbleLayout> owner) { owner_ = owner; }

 private:
  engine::Ref<engine::Node> arrow;
  engine::Ref<engine::Node> catcher;
  engine::Ref<engine::Node> trail;  // holds one dot, which it copies as the way needs
  engine::List<engine::Ref<engine::Node>> dots_;
  engine::Ref<engine::Node> target_;
  engine::Ref<engine::Button> work_;
  engine::Ref<engine::Button> own_;
  engine::Ref<BubbleLayout> owner_;
};
