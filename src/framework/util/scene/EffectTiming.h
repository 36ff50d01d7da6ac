#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// How long particle effects last.
namespace TransformExtension {

// Seconds until the last particle of one pass can have died. 0 without emission, and for a loop unless it is allowed.
float GetDuration(const engine::ParticleSystem& particles, bool allowLoop = false);
// The longest pass among the active systems at and below the node.
float ParticleSystemLength(engine::Ref<engine::Node> transform);

}  // namespace TransformExtension
