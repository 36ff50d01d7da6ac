/*
 * Lays a text out, centres its box on the node and draws it. Bounds and drawing share Layout and
 * Placement, so the box follows the shrinking and slanting of the letters.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"

namespace engine {

void WorldText::Describe(Type<WorldText>& type) {
  type.Base<Sortable>()
      .AsNode()
      .Field("text", &WorldText::text)
      .Field("fontSize", &WorldText::fontSize)
      .Field("rich", &WorldText::rich)
      .Field("color", &WorldText::color)
      .Field("outlineColor", &WorldText::outlineColor)
      .Field("outlineWidth", &WorldText::outlineWidth)
      .Field("width", &WorldText::width)
      .Field("skewY", &WorldText::skewY);
}

Rect WorldText::WorldBounds() const {
  const Vec2 size = Layout()->Size();
  return Placement(size).Bounds(Rect::FromCenter({}, size).Expanded(outlineWidth));
}

void WorldText::Draw(DrawList& list) {
  const auto layout = Layout();
  const Vec2 size = layout->Size();
  list.SetTransform(Placement(size));
  list.DrawText(*layout, Vec2(-size.x, size.y) / 2.f, {color, outlineColor, outlineWidth});
}

std::shared_ptr<const TextLayout> WorldText::Layout() const {
  return TextLayout::Of(text, {.size = fontSize, .align = TextAlign::Center, .rich = rich});
}

Affine WorldText::Placement(Vec2 size) const {
  // A width of 200 and a text 400 wide give 0.5, which halves the height too; a shorter text is
  // not enlarged.
  const float fit = width > 0 && size.x > width ? width / size.x : 1;
  // The x axis rises by tan(skewY), about 1 up for 2 across at 26.57 degrees, while the y axis
  // stays vertical.
  return PixelsToWorld() * Affine{{fit, fit * std::tan(skewY * kDegToRad)}, {0, fit}};
}

}  // namespace engine
