/*
 * Shifts a bubble sideways into its canvas each time the Followers phase runs, and moves its tail
 * by the opposite amount. Each pass takes off the stored shift, measures the box as it was placed,
 * and stores the new shift, so passes don't add up.
 */
#include "ui/widgets/StayOnScreen.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

void StayOnScreen::Describe(engine::Type<StayOnScreen>& type) {
  type.Base<engine::Component>().Field("tail", &StayOnScreen::tail).Field("margin", &StayOnScreen::margin);
}

void StayOnScreen::OnEnable() {
  canvas_ = nullptr;
  engine::Loop::On(engine::Phase::Followers).Add({this, &StayOnScreen::Slide});
}

void StayOnScreen::OnDisable() { engine::Loop::On(engine::Phase::Followers).Remove({this, &StayOnScreen::Slide}); }

void StayOnScreen::Slide() {
  const engine::Ref<engine::RectTransform> rect = GetNode().GetRect();
  if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>();
  const engine::Ref<engine::Canvas> canvas = canvas_;
  const engine::Node* parent = GetNode().ParentNode();
  // Leaves before anything has moved, so `shift_` still matches the positions.
  if (!rect || !canvas || !canvas->GetNode().GetRect() || !parent) return;
  // Back to where it was placed, then measured in the canvas's pixels.
  const engine::Vec2 placed = rect->AnchoredPosition() - engine::Vec2(shift_, 0);
  rect->SetAnchoredPosition(placed);
  if (tail) tail->SetAnchoredPosition(tail->AnchoredPosition() + engine::Vec2(shift_, 0));
  const engine::Node& screen = canvas->GetNode();
  const std::array<engine::Vec3, 4> box = rect->WorldCorners();
  const float left = screen.InverseTransformPoint(box[0]).x, right = screen.InverseTransformPoint(box[2]).x;
  const engine::Rect bounds = screen.GetRect()->LocalRect();
  float slide = 0;
  // With a margin of 24, a left edge 4 inside the bounds gives a slide of 20. If both sides stick
  // out, the right one decides, being tested last.
  if (left < bounds.min.x + margin) slide = bounds.min.x + margin - left;
  if (right > bounds.max.x - margin) slide = bounds.max.x - margin - right;
  // The tail keeps to the bubble: a longer slide would leave it pointing at nothing.
  const float reach = std::max(0.0f, (right - left) / 2 - margin);
  // A box 200 wide with a margin of 24 may slide 76 either way. One under 48 wide gets a reach of
  // 0, which keeps the clamp's limits in order.
  slide = std::clamp(slide, -reach, reach);
  // From the canvas's pixels to the parent's units.
  const float perPixel = parent->InverseTransformPoint(screen.TransformPoint({1, 0, 0})).x -
                         parent->InverseTransformPoint(screen.Position()).x;
  // Subtracting two converted points cancels the parent's position and leaves its scale: at 2 to
  // 1, a slide of 20 becomes 10.
  shift_ = slide * perPixel;
  rect->SetAnchoredPosition(placed + engine::Vec2(shift_, 0));
  if (tail) tail->SetAnchoredPosition(tail->AnchoredPosition() - engine::Vec2(shift_, 0));
}
