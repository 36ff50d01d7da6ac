#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/RectTransform.h"

namespace engine {
class ScrollView;
}

// Where in the viewport a target ends up. `Upper` leaves the room above it, so it shows the target at the lower edge,
// and `Lower` at the upper.
enum class ScrollAlignment { Upper, Middle, Lower };
ENGINE_ENUM_NAMES(ScrollAlignment, Upper, Middle, Lower)

// Scrolling a child into view.
namespace ScrollRectEx {

using engine::RectTransform;
using engine::Ref;
using engine::ScrollView;

// Takes over from any scroll under way; without a duration it jumps. Nothing without a target that has a rectangle.
void ScrollTo(ScrollView& scroll, Ref<RectTransform> target, float duration,
              ScrollAlignment alignment = ScrollAlignment::Upper);
void ScrollTo(ScrollView& scroll, Ref<engine::Node> target, float duration,
              ScrollAlignment alignment = ScrollAlignment::Upper);
// The normalized position that shows the target there, as far as the content reaches. An axis along which the content
// fits exactly keeps its value.
engine::Vec2 GetNormalizedPos(ScrollView& scroll, const RectTransform& target,
                              ScrollAlignment alignment = ScrollAlignment::Middle);
// The world point that must lie at the viewport's centre for the target to show there.
engine::Vec3 ConvertLocalPosToWorldPos(const RectTransform& target, Ref<RectTransform> viewport = {},
                                       ScrollAlignment alignment = ScrollAlignment::Middle);

}  // namespace ScrollRectEx

// Tweens of one axis of a scroll view's normalized position. The end is clamped to 0 to 1.
namespace TweenerExtension {

engine::Tween doMoveX(engine::ScrollView& scroll, float endValue, float duration);
engine::Tween doMoveY(engine::ScrollView& scroll, float endValue, float duration);

}  // namespace TweenerExtension
