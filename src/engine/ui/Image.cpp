/*
 * Shows a sprite, a texture or a plain colour in the node's rectangle, and tells layout how large
 * the content would like to be. The override sprite and the mode feed both sides: a changed sprite
 * asks for a new layout, while Paint picks the draw call when the canvas is drawn.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

constexpr float kSlack = 0.01f;  // a design pixel, in the world

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .AsNode()
      .Field("sprite", &Image::sprite_)
      .Field("overrideSprite", &Image::overrideSprite_)
      .Field("mode", &Image::mode)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("borderScale", &Image::borderScale);
}

void Image::SetSprite(Sprite sprite) {
  // The exchange yields the old sprite, so setting the same one again costs no layout.
  if (std::exchange(sprite_, sprite) != sprite) Resize();
}

void Image::SetOverrideSprite(Sprite sprite) {
  if (std::exchange(overrideSprite_, sprite) != sprite) Resize();
}

void Image::SetNativeSize() {
  if (ShownSprite()) GetRect().SetSize(ShownSprite().Size());
}

void Image::Resize() { Layout::ContentChanged(GetNode()); }

std::optional<float> Image::ContentWidth() const {
  if (!ShownSprite()) return std::nullopt;
  const Vec2 size = ShownSprite().Size();
  const auto height = GetRect().GivenLength(1);
  // With the shape kept and a height given, a 200 by 100 sprite at height 50 asks for a width of
  // 100; otherwise it asks for its own width.
  return KeepsShape() && height ? *height * size.x / size.y : size.x;
}

std::optional<float> Image::ContentHeight(float width) const {
  if (!ShownSprite()) return std::nullopt;
  const Vec2 size = ShownSprite().Size();
  return KeepsShape() ? width * size.y / size.x : size.y;
}

bool Image::CoversWindow(const Rect& world) const {
  if (Graphic::CoversWindow(world)) return true;
  const Rect screen = UiSpace::WorldBounds();
  // A solid fill counts as a cover only when it reaches all four screen edges, within the slack.
  return mode == ImageMode::Solid && world.min.x <= screen.min.x + kSlack && world.max.x >= screen.max.x - kSlack &&
         world.min.y <= screen.min.y + kSlack && world.max.y >= screen.max.y - kSlack;
}

float Image::RepeatWidth() const {
  const float width = GetRect().LocalRect().Width();
  const float tile = ShownSprite() ? ShownSprite().Size().x : 0;
  if (mode != ImageMode::Tiled || tile <= 0 || width < tile) return width;
  // Whole tiles only, so that copies set side by side at this step keep the pattern in phase: a
  // width of 250 with tiles of 100 gives 200.
  return std::floor(width / tile) * tile;
}

void Image::Paint(DrawList& list, float alpha) {
  const Rect rect = GetRect().LocalRect();
  const Color color = Faded(alpha);
  const Sprite& sprite = ShownSprite();
  // The order matters: a texture wins over every mode, and a solid fill needs no sprite, so both
  // come before the sprite check.
  if (texture) return list.DrawTexture(texture, rect, color);
  if (mode == ImageMode::Solid) return list.FillRect(rect, color);
  if (!sprite || rect.IsEmpty()) return;
  if (mode == ImageMode::Stretch) return list.DrawSprite(sprite, rect, color);
  if (mode == ImageMode::Tiled) return list.DrawTiled(sprite, rect, color, tileOffset);
  if (mode == ImageMode::Filled)
    return list.DrawFilled(sprite, rect, color, {fillMethod, fillOrigin, fillAmount_, fillClockwise});
  if (sprite.IsSliced()) return list.DrawSliced(sprite, rect, color, borderScale);
  // The smaller ratio fits the whole sprite inside, centred: 200 by 100 in a 100 by 100 rectangle
  // gives ratios 0.5 and 1, and is drawn at 100 by 50.
  const Vec2 fit = rect.Size() / sprite.Size();
  list.DrawSprite(sprite, Rect::FromCenter(rect.Center(), sprite.Size() * std::min(fit.x, fit.y)), color);
}

}  // namespace engine
