/*
 * Keeps a pool of line renderers and, late in each frame, lays one around each sphere of the
 * world.
 */
#include "framework/core/debug/GizmosSystem.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "framework/core/ecs/Colliders.h"
#include "framework/core/ecs/IWorld.h"

namespace ECS {
namespace {

constexpr int kRingSegments = 32;
constexpr float kRingWidth = 0.02f;

void Outline(engine::LineRenderer& ring, const Sphere& sphere) {
  ring.useWorldSpace = true;
  ring.startWidth = ring.endWidth = kRingWidth;
  ring.positions.clear();
  // The end is included: 33 points for 32 segments, the last at a full turn, which closes the
  // ring.
  for (int i = 0; i <= kRingSegments; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / kRingSegments;
    ring.positions.push_back(sphere.position() + engine::Vec3(std::cos(angle), std::sin(angle), 0) * sphere.radius);
  }
}

}  // namespace

void GizmosSystem::LateUpdate() {
  const int count = world ? world->GetComponents<Sphere>().Count() : 0;
  // The pool only grows. Rings beyond the count are disabled below and used again later; without a
  // world the count is 0 and all are hidden.
  while (rings_.Count() < count) {
    rings_.push_back(engine::Node::Create("ring", GetNode())->AddComponent<engine::LineRenderer>());
  }
  for (int i = 0; i < rings_.Count(); ++i) {
    rings_[i]->SetEnabled(i < count);
    if (i < count) Outline(*rings_[i], *world->GetComponents<Sphere>()[i].As<Sphere>());
  }
}

}  // namespace ECS
