#include "engine/ui/Widget.h"

#include "engine/render/DrawList.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Widget>()
      .Field("color", &Graphic::color_)
      .Field("effect", &Graphic::effect_)
      .Field("tapTarget", &Graphic::tapTarget_);
}

void Graphic::Draw(DrawList& list, const WidgetContext& context) {
  list.SetEffect(effect_ == DrawEffect::None ? context.effect : effect_);
  Paint(list, context.alpha);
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
  context.alpha *= Clamp01(alpha);
  context.takesTaps &= blocksTaps;
  if (effect != DrawEffect::None) context.effect = effect;
}

void RectMask::Restyle(WidgetContext& context) const {
  context.clip = context.clip.Intersection(GetRect().WorldRect());
}

}  // namespace engine
