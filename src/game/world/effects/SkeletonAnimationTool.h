#pragma once

#include <string>

#include "engine/anim/Figure.h"

// Starting a figure's animations with the game's usual blend. Both give the animation's length in seconds.
namespace SkeletonAnimationTool {

inline constexpr float kDefaultMix = 0.2f;

// With `skip`, the figure moves on by this frame's time at once.
float PlayAnimation(engine::Ref<engine::Figure> ani, std::string_view name, bool loop = false, float speed = 1,
                    float mix = kDefaultMix, bool skip = false);
// Queues the animation behind the present one.
float AddAnimation(engine::Ref<engine::Figure> ani, std::string_view name, bool loop = false, float mix = kDefaultMix);

}  // namespace SkeletonAnimationTool

// Plays one animation, once, each time that its node is shown.
class AutoPlaySkeletonAnimOnEnable : public engine::Component {
 public:
  static void Describe(engine::Type<AutoPlaySkeletonAnimOnEnable>& type);

 protected:
  void OnEnable() override { playflag = true; }

 private:
  void Update() override;

  engine::Ref<engine::Figure> skeletonAnim;
  std::string animName;
  bool playflag = false;
};
