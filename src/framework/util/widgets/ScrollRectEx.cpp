/*
 * Moves a scroll view by its normalized position, either to bring a target into view or along one
 * axis. `ScrollTo` asks `GetNormalizedPos` for the end, which measures in the content's space how
 * far the target's point lies from the viewport's centre, and then jumps or tweens there.
 * `doMoveX` and `doMoveY` skip the measuring and tween one axis to a given value.
 */
#include "framework/util/widgets/ScrollRectEx.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::ScrollView;
using engine::Vec2;
using engine::Vec3;
namespace Tweens = engine::Tweens;

// The setter reads the position anew and replaces one component, so tweens of the two axes can run
// together without undoing each other. Unlike `ScrollTo`, this does not stop a tween already
// running.
engine::Tween TweenAxis(ScrollView& scroll, int axis, float endValue, float duration) {
  const auto get = [axis](ScrollView& view) { return view.NormalizedPosition()[axis]; };
  const auto set = [axis](ScrollView& view, float value) {
    Vec2 position = view.NormalizedPosition();
    position[axis] = value;
    view.SetNormalizedPosition(position);
  };
  return Tweens::Property(scroll, get, set, engine::Clamp01(endValue), duration);
}

}  // namespace

namespace ScrollRectEx {

void ScrollTo(ScrollView& scroll, Ref<RectTransform> target, float duration, ScrollAlignment alignment) {
  if (!target) return;
  const Vec2 end = GetNormalizedPos(scroll, *target, alignment);
  // This comes before the jump as well, since a tween still running would move the view away from
  // `end` again.
  Tweens::Kill(scroll);
  if (duration <= 0) return scroll.SetNormalizedPosition(end);
  Tweens::Property(scroll, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, end, duration)
      .SetEase(engine::Ease::OutQuad);
}

void ScrollTo(ScrollView& scroll, Ref<engine::Node> target, float duration, ScrollAlignment alignment) {
  if (target) ScrollTo(scroll, target->GetRect(), duration, alignment);
}

Vec2 GetNormalizedPos(ScrollView& scroll, const RectTransform& target, ScrollAlignment alignment) {
  // Rows that were added in this frame have no place yet.
  engine::Layout::Flush();
  Vec2 position = scroll.NormalizedPosition();
  const RectTransform& content = scroll.Content();
  RectTransform& viewport = scroll.Viewport();
  const auto inContent = [&](Vec3 world) { return Vec2(content.GetNode().InverseTransformPoint(world)); };
  // Both points are taken into the content's space, so the distance is in the same units as the
  // sizes below.
  const Vec2 distance = inContent(ConvertLocalPosToWorldPos(target, viewport, alignment)) -
                        inContent(ConvertLocalPosToWorldPos(viewport));
  const Vec2 range = content.Size() - viewport.Size();

  for (int axis = 0; axis < 2; ++axis) {
    // Content 1000 long in a viewport of 400 has a range of 600, so a target 150 further on adds
    // 0.25.
    if (range[axis] != 0) position[axis] += distance[axis] / range[axis];
  }
  return glm::clamp(position, 0.0f, 1.0f);
}

// With `Upper`, a target 100 high in a viewport of 400 gets a point 150 above its centre; with
// that point at the viewport's centre, the target touches the lower edge. Without a viewport the
// point is the target's own centre.
Vec3 ConvertLocalPosToWorldPos(const RectTransform& target, Ref<RectTransform> viewport, ScrollAlignment alignment) {
  Vec2 offset = target.LocalRect().Center();
  if (viewport && alignment != ScrollAlignment::Middle) {
    const Vec2 room = (viewport->Size() - target.Size()) / 2.0f;
    offset += alignment == ScrollAlignment::Upper ? room : -room;
  }
  const engine::Node& node = target.GetNode();
  // This sum is in the parent's space, so the parent's transform takes it to the world; a node
  // without a parent is there already.
  const Vec3 point = node.LocalPosition() + Vec3(offset, 0);
  return node.Parent() ? node.Parent()->TransformPoint(point) : point;
}

}  // namespace ScrollRectEx

engine::Tween TweenerExtension::doMoveX(ScrollView& scroll, float endValue, float duration) {
  return TweenAxis(scroll, 0, endValue, duration);
}

engine::Tween TweenerExtension::doMoveY(ScrollView& scroll, float endValue, float duration) {
  return TweenAxis(scroll, 1, endValue, duration);
}
