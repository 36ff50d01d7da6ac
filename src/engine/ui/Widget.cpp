/*
 * Places and draws widgets, and lets some of them change the context that drawing and tapping go
 * by. DrawOverWindow sets the transform and calls Draw, which for a Graphic picks the effect and
 * paints once, or once for each strip around a hole. The Restyle methods build on what the context
 * already holds, so nested widgets add up.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void Widget::DrawOverWindow(DrawList& list, const WidgetContext& context, const Rect& reach) {
  Affine placement = GetNode().LocalToWorld();
  const Rect own = GetRect().LocalRect();
  const float width = glm::length(placement.Direction({own.Width(), 0}));
  const float screen = UiSpace::WorldBounds().Width();
  constexpr float kSlack = 0.01f;  // a design pixel, in the world
  // A hole is cut in the node's own space, so a cover with one keeps its size: those are made larger than any window.
  if (width >= screen - kSlack && !context.hole) {
    const float grow = Screen::CoverGrowth(width, screen, reach.Width());
    // Growing about the middle leaves that point in place: with a middle of 3000 and a growth of
    // 1.2, 3005 goes to 3006.
    const Vec2 middle = placement.Point(own.Center());
    placement = Affine{{grow, 0}, {0, grow}, middle - grow * middle} * placement;
  }
  list.SetTransform(placement);
  Draw(list, context);
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Widget>()
      .Field("color", &Graphic::color_)
      .Field("effect", &Graphic::effect_)
      .Field("tapTarget", &Graphic::tapTarget_);
}

void Graphic::Draw(DrawList& list, const WidgetContext& context) {
  list.SetEffect(effect_ == DrawEffect::None ? context.effect : effect_);
  if (!context.hole) return Paint(list, context.alpha);

  const Vec2 a = GetNode().InverseTransformPoint(Vec3(context.hole->min, 0));
  const Vec2 b = GetNode().InverseTransformPoint(Vec3(context.hole->max, 0));
  // Sorted again, since a mirrored node swaps the corners.
  const Rect hole{glm::min(a, b), glm::max(a, b)};
  const Rect all = GetRect().LocalRect();
  // The strips below and above take the full width, those at the sides only the hole's height, so
  // they do not overlap and translucent paint is not laid twice.
  for (const Rect& side : {Rect{all.min, {all.max.x, hole.min.y}}, Rect{{all.min.x, hole.max.y}, all.max},
                           Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                           Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}}) {
    if (side.min.x >= side.max.x || side.min.y >= side.max.y) continue;
    list.PushClip(side);
    Paint(list, context.alpha);
    list.PopClip();
  }
}

std::optional<Rect> Graphic::TapArea() const {
  return tapTarget_ ? std::optional(GetRect().LocalRect()) : std::nullopt;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Widget>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("blocksTaps", &CanvasGroup::blocksTaps)
      .Field("effect", &CanvasGroup::effect);
}

void CanvasGroup::Restyle(WidgetContext& context) const {
  // Multiplies, so a group at 0.5 inside another at 0.5 shows at 0.25.
  context.alpha *= Clamp01(alpha);
  context.takesTaps &= blocksTaps;
  if (effect != DrawEffect::None) context.effect = effect;
}

void RectMask::Restyle(WidgetContext& context) const {
  context.clip = context.clip.Intersection(GetRect().WorldRect());
}

void WindowReach::Restyle(WidgetContext& context) const {
  const Rect reach = UiSpace::ToWorld(Screen::Reach());
  // Widens the clip sideways only, and leaves a side that already reaches further.
  context.clip.min.x = std::min(context.clip.min.x, reach.min.x);
  context.clip.max.x = std::max(context.clip.max.x, reach.max.x);
}

}  // namespace engine
