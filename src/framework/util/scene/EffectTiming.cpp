/*
 * Works out how long particle effects run, for one system or for the longest in a hierarchy.
 */
#include "framework/util/scene/EffectTiming.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace TransformExtension {

// Takes the upper end of each random range: a delay of 0.5 to 1, a duration of 2 and a lifetime of
// 1 to 3 give 1 + 2 + 3 = 6.
float GetDuration(const engine::ParticleSystem& particles, bool allowLoop) {
  if (!particles.emissionEnabled || (particles.loop && !allowLoop)) return 0;
  const auto longest = [](engine::Vec2 range) { return std::max(range.x, range.y); };
  return longest(particles.startDelay) + particles.duration + longest(particles.startLifetime);
}

float ParticleSystemLength(engine::Ref<engine::Node> transform) {
  if (!transform) return 0;
  float length = 0;
  for (const auto& particles : transform->GetComponentsInChildren<engine::ParticleSystem>()) {
    // Loops are allowed here, so a looping system counts with one pass.
    length = std::max(length, GetDuration(*particles, true));
  }
  return length;
}

}  // namespace TransformExtension
