#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/DrawEffect.h"
#include "engine/render/Texture.h"

namespace engine {

class Atlas;
class TextLayout;
struct AtlasRegion;

enum class FillMethod { Horizontal, Vertical, Radial };
ENGINE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial)

enum class FillOrigin { Left, Right, Bottom, Top };
ENGINE_ENUM_NAMES(FillOrigin, Left, Right, Bottom, Top)

// Which part of a picture shows: a bar growing from one side, or a pie swept from that side's direction.
struct Fill {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Left;
  float amount = 1;
  bool clockwise = true;
};

// The colours of a text. The outline reaches `outlineWidth` design pixels beyond the letters.
struct TextPaint {
  Color color;
  Color outlineColor = kClear;
  float outlineWidth = 0;
};

// One picture in the making: what is drawn on it becomes triangles, batched by texture, for the display to show.
// Drawing is in design pixels with y up, placed in the world by SetTransform. Later drawing covers earlier.
class DrawList {
 public:
  // A corner of a triangle, in pixels from the picture's top left corner.
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };
  // Triangles that take one draw call. Their indices count from `firstVertex`.
  struct Batch {
    std::shared_ptr<Texture> texture;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };

  // Empties the list for a picture of the given pixels. Art is rasterised at `artScale` pixels to the design pixel.
  void Begin(int width, int height, float artScale);
  // For cameras: the part of the world that fills the picture. It resets transform, effect and clipping.
  void SetView(const Rect& world);
  const Rect& View() const { return view_; }
  // Covers all that was drawn so far.
  void Clear(Color color);

  void SetTransform(const Affine& localToWorld);
  void SetEffect(DrawEffect effect) { effect_ = effect; }
  // Until the matching PopClip, only what lies within the rectangle (the box round it, if it is turned) shows.
  void PushClip(const Rect& rect);
  void PopClip();
  // Whether anything in the rectangle could show.
  bool IsVisible(const Rect& rect) const;

  void FillRect(const Rect& rect, Color color);
  void FillConvex(std::span<const Vec2> corners, Color color);
  // A band along the points, whose width and colour change evenly from the first point to the last.
  void DrawLine(std::span<const Vec2> points, float startWidth, float endWidth, Color startColor, Color endColor);

  // At its own size, with its pivot at the origin.
  void DrawSprite(const Sprite& sprite, Color color) { DrawSprite(sprite, sprite.Bounds(), color); }
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
  // The scale that a sprite's picture is drawn at when it is shown upright over `size` design pixels, at `artScale`
  // pixels to the design pixel, under a transform that enlarges it `zoom` times.
  static float ArtScaleOf(const Sprite& sprite, Vec2 size, float artScale, float zoom = 1);
  // Stretches only the middle. Borders that would not fit shrink alike on both axes, so corners stay round.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  // Repeats the sprite from the top left corner; `offset`, in sprite sizes, scrolls the pattern left and down.
  void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 offset = {});
  void DrawFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill);
  void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color);
  void DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel Background() const { return background_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  Vec2 ToPixels(Vec2 local) const { return toPixels_.Point(local); }
  Pixel Ink(Color color) const;
  bool Shows(const Sprite& sprite, const Rect& rect, Color color) const;
  const AtlasRegion& RegionOf(const Sprite& sprite, float stretch);
  const AtlasRegion& White();
  void AddGlyphs(const TextLayout& text, Vec2 topLeft, Color color, float outline);
  void AddQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, Vec2 topLeft, Vec2 bottomRight, Pixel color);
  // A sprite's picture stretched over the rectangle, as the polygons of its outline where it has one.
  void AddPicture(const AtlasRegion& region, const Rect& rect, Pixel color);
  // Without triangles, as a fan from the first corner; clipping always makes a fan.
  void AddConvex(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
                 std::span<const uint8_t> triangles = {});
  void Append(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
              std::span<const uint8_t> triangles = {});

  Atlas* atlas_ = nullptr;
  int width_ = 0, height_ = 0;
  float artScale_ = 1;
  Pixel background_;
  Rect view_;
  Affine toPixels_;
  float zoom_ = 1;  // the step of magnification that art is rasterised for
  DrawEffect effect_ = DrawEffect::None;
  std::vector<Rect> clips_;  // in pixels
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
