/*
 * Passes animation requests on to a figure, and lets a component start one animation after its
 * node is enabled. OnEnable only raises a flag; the next Update starts the animation.
 */
#include "game/world/effects/SkeletonAnimationTool.h"

#include "engine/core/Time.h"

namespace SkeletonAnimationTool {

float PlayAnimation(engine::Ref<engine::Figure> ani, std::string_view name, bool loop, float speed, float mix,
                    bool skip) {
  const float length = ani->Play(name, loop, speed, mix);
  if (skip) ani->Advance(engine::Time::DeltaTime());
  return length;
}

float AddAnimation(engine::Ref<engine::Figure> ani, std::string_view name, bool loop, float mix) {
  return ani->Queue(name, loop, 1, mix);
}

}  // namespace SkeletonAnimationTool

void AutoPlaySkeletonAnimOnEnable::Describe(engine::Type<AutoPlaySkeletonAnimOnEnable>& type) {
  type.Base<Component>()
      .Required("skeletonAnim", &AutoPlaySkeletonAnimOnEnable::skeletonAnim)
      .Required("animName", &AutoPlaySkeletonAnimOnEnable::animName);
}

void AutoPlaySkeletonAnimOnEnable::Update() {
  // Reading the flag also lowers it, so later frames do not restart the animation. It plays
  // unlooped, with the default speed and blend.
  if (std::exchange(playflag, false)) SkeletonAnimationTool::PlayAnimation(skeletonAnim, animName);
}
