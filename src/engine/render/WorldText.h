#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// A text in the world, such as the name on a sign, centred on its node. Lengths are design pixels.
class WorldText : public Renderer {
 public:
  static void Describe(Type<WorldText>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  std::string text;
  float fontSize = 40;
  bool rich = true;
  Color color;
  Color outlineColor = Color::FromRgb(0x4A2C22);
  float outlineWidth = 0;
  // A longer text shrinks to this width, unless it is 0.
  float width = 0;
  // The slope of the baseline in degrees, with letters kept upright: 26.57 lays the text on an isometric wall.
  float skewY = 0;

 private:
  std::shared_ptr<const TextLayout> Layout() const;
  Affine Placement(Vec2 size) const;
};

}  // namespace engine
