#pragma once

#include <set>

#include "framework/core/ecs/Colliders.h"
#include "framework/core/ecs/ISystem.h"

namespace ECS {

// Tests every pair of its colliders once per fixed step, and reports when contacts begin, last and end. It runs as an
// item of its world's fixed-step list, where its user adds it.
class CollisionSystem : public ISystem, public Core::IFixedUpdate {
 public:
  static constexpr int kIdLimit = 10'000;

  void Awake() override;

  // Throws once the system has run out of numbers.
  void AddCollider(ICollision& collider);
  void RemoveCollider(ICollision& collider) { _collisions.Remove(&collider); }

  // A pair is tested when either of its layers is active.
  void SetCollision(int layerA, int layerB) { collisionMatrix |= layerA | layerB; }
  void RemoveCollision(int layerA, int layerB) { collisionMatrix &= ~(layerA | layerB); }
  bool CanCollide(int layerA, int layerB) const { return (collisionMatrix & (layerA | layerB)) != 0; }

  void OnFixedUpdate() override;

 protected:
  void OnDestroy() override;

 private:
  void CheckCollision(ICollision& a, ICollision& b);

  engine::List<engine::Lease<ICollision>> _collisions;
  std::set<std::pair<int, int>> collisionStates;  // the pairs in contact, the lower number first
  int collisionId = 0;
  int collisionSystemId = 0;
  int collisionMatrix = 0;
};

}  // namespace ECS
