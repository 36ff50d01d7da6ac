#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Texture;
enum class FillMethod;
enum class FillOrigin;

// `Auto` slices a sprite that has borders, and fits any other into the rectangle without distorting it.
enum class ImageMode { Auto, Stretch, Tiled, Filled, Solid };
ENGINE_ENUM_NAMES(ImageMode, Auto, Stretch, Tiled, Filled, Solid)

// A picture. Without a sprite it shows nothing, unless its mode is `Solid`, a plain rectangle of its colour.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  // Shown in place of the sprite while it is set.
  const Sprite& OverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(Sprite sprite);
  const Sprite& ShownSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  // From 0 to 1, in the mode `Filled`.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  bool CanStretch() const override { return !KeepsShape(); }
  // A plain colour over the whole screen, such as the dimming behind a panel, always does.
  bool CoversWindow(const Rect& world) const override;
  // Tiles run on in step.
  float RepeatWidth() const override;

  ImageMode mode = ImageMode::Auto;
  FillMethod fillMethod{};
  FillOrigin fillOrigin{};
  bool fillClockwise = true;
  float borderScale = 1;
  Vec2 tileOffset;
  std::shared_ptr<Texture> texture;  // pixels to show in place of any sprite

 protected:
  void OnEnable() override { Resize(); }
  void Paint(DrawList& list, float alpha) override;

 private:
  bool KeepsShape() const { return mode == ImageMode::Auto && ShownSprite() && !ShownSprite().IsSliced(); }
  void Resize();

  Sprite sprite_;
  Sprite overrideSprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
