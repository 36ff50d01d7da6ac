/*
 * Tests pairs of colliders for contact. The general test finds the two shapes by casting and hands
 * them to the test for that pairing, where a distance equal to the reach still counts.
 */
#include "framework/core/ecs/Colliders.h"

#include <bit>

#include "engine/core/Log.h"

namespace ECS {

void ICollision::SetLayer(int layer) {
  // 4 passes, while 6, which is 4 and 2 together, is reported; 0 and negative numbers skip the
  // check.
  if (layer > 0 && !std::has_single_bit(static_cast<unsigned>(layer))) {
    engine::Log::Error("Collision Layer Set to 2的x次幂!");
  }
  _layer = layer;
}

namespace CollisionDetector {

bool IsSphereColliding(const ICollision& a, const ICollision& b) {
  if (!a.enabled || !b.enabled) return false;
  const auto *sphereA = dynamic_cast<const Sphere*>(&a), *sphereB = dynamic_cast<const Sphere*>(&b);
  const auto *boxA = dynamic_cast<const Box*>(&a), *boxB = dynamic_cast<const Box*>(&b);
  // The arguments are now of type Sphere, which picks the other overload, so this is no recursion.
  if (sphereA && sphereB) return IsSphereColliding(*sphereA, *sphereB);
  if (boxA && boxB) return IsBoxColliding(*boxA, *boxB);
  if (sphereA && boxB) return IsSphereBoxColliding(*sphereA, *boxB);
  return boxA && sphereB && IsSphereBoxColliding(*sphereB, *boxA);
}

bool IsSphereColliding(const Sphere& a, const Sphere& b) {
  return glm::distance(a.position(), b.position()) <= a.radius + b.radius;
}

bool IsBoxColliding(const Box& a, const Box& b) {
  const engine::Vec3 gap = glm::abs(a.position() - b.position());
  // Boxes 2 and 3 wide reach 1 + 1.5 = 2.5 along x.
  const engine::Vec3 reach = a.size / 2.0f + b.size / 2.0f;
  return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

bool IsSphereBoxColliding(const Sphere& sphere, const Box& box) {
  const engine::Vec3 half = box.size / 2.0f;
  // A centre inside the box is its own nearest point, at distance 0, and so always in contact.
  const engine::Vec3 nearest = glm::clamp(sphere.position(), box.position() - half, box.position() + half);
  return glm::distance(nearest, sphere.position()) <= sphere.radius;
}

}  // namespace CollisionDetector
}  // namespace ECS
