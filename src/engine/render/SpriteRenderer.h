#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/DrawEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite in the world, with its pivot on the node: the template element <Sprite>.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  DrawEffect effect = DrawEffect::None;
  // In design pixels; zero is the sprite's own size. A sliced sprite keeps its borders.
  Vec2 drawSize;
  // Repeats the sprite over the size in place of stretching it, scrolled by `textureOffset` sprite sizes.
  bool tiled = false;
  Vec2 textureOffset;

 protected:
  Rect Area() const;
  Affine Placement() const;
};

}  // namespace engine
