/*
 * Numbers its colliders, then compares each fixed step's contacts with the pairs remembered from
 * before to tell enter, stay and exit apart. Numbers hold for one life of the system.
 */
#include "framework/core/ecs/CollisionSystem.h"

#include <fmt/core.h>

#include "engine/core/PerRun.h"

namespace ECS {
namespace {

struct SystemSerial {
  int last = 0;
};

// Tells each side about the other, if it has the listener's interface.
template <class Listener>
void Report(void (Listener::*notice)(ICollision&), ICollision& a, ICollision& b) {
  if (auto* listener = dynamic_cast<Listener*>(&a)) (listener->*notice)(b);
  if (auto* listener = dynamic_cast<Listener*>(&b)) (listener->*notice)(a);
}

}  // namespace

void CollisionSystem::Awake() {
  collisionId = 0;
  // A fresh serial makes numbers given in an earlier life, or by another system, count as unset in
  // AddCollider.
  collisionSystemId = ++engine::PerRun<SystemSerial>().last;
}

void CollisionSystem::AddCollider(ICollision& collider) {
  if (collider.collisionSystemId != collisionSystemId || collider.collisionId <= 0) {
    collider.collisionSystemId = collisionSystemId;
    collider.collisionId = ++collisionId;
  }
  // 9,999 is the last number that gets in; after that every call throws until the system wakes
  // anew.
  if (collisionId >= kIdLimit) {
    throw engine::Error(fmt::format("Error: Collision ID :{} beyond 10000,this maybe occur fetal error", collisionId));
  }
  if (!_collisions.Contains(&collider)) _collisions.emplace_back(&collider);
}

void CollisionSystem::OnFixedUpdate() {
  _collisions.RemoveIf([](const engine::Lease<ICollision>& collider) { return !collider; });
  // A report may add or remove colliders, so the loops go by index and read the count and both
  // leases again.
  for (int i = 0; i < _collisions.Count(); ++i) {
    for (int j = i + 1; j < _collisions.Count(); ++j) {
      ICollision *a = _collisions[i].Get(), *b = _collisions[j].Get();
      if (a && b && CanCollide(a->layer(), b->layer())) CheckCollision(*a, *b);
    }
  }
}

void CollisionSystem::CheckCollision(ICollision& a, ICollision& b) {
  // Colliders 7 and 3 give (3, 7) in either order, so a pair has one entry.
  const std::pair<int, int> pair = std::minmax(a.collisionId, b.collisionId);
  // Disabling a collider ends its contacts here, with an exit report.
  if (!CollisionDetector::IsSphereColliding(a, b)) {
    if (collisionStates.erase(pair)) Report(&ICollisionExit::OnCollisionExit, a, b);
  } else if (collisionStates.insert(pair).second) {
    Report(&ICollisionEnter::OnCollisionEnter, a, b);
  } else {
    Report(&ICollisionStay::OnCollisionStay, a, b);
  }
}

void CollisionSystem::OnDestroy() {
  ISystem::OnDestroy();
  collisionId = 0;
  _collisions.clear();
  collisionStates.clear();
}

}  // namespace ECS
