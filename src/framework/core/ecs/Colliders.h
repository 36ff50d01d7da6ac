#pragma once

#include "framework/core/ecs/IComponent.h"

namespace ECS {

// A shape at its entity's position, for a CollisionSystem to test.
class ICollision : public IComponent {
 public:
  engine::Vec3 position() const { return ts->position; }

  int layer() const { return _layer; }
  // A layer is one bit; several are reported, and stored all the same.
  void SetLayer(int layer);

  // The collider's number, and which life of a collision system gave it.
  int collisionId = 0;
  int collisionSystemId = 0;

 private:
  int _layer = 0;
};

class Sphere : public ICollision {
 public:
  float radius = 0;
};

// Always upright.
class Box : public ICollision {
 public:
  engine::Vec3 size;
};

// A collider has the interfaces of the reports that it wants.
class ICollisionEnter {
 public:
  virtual void OnCollisionEnter(ICollision& other) = 0;

 protected:
  ~ICollisionEnter() = default;
};

class ICollisionStay {
 public:
  virtual void OnCollisionStay(ICollision& other) = 0;

 protected:
  ~ICollisionStay() = default;
};

class ICollisionExit {
 public:
  virtual void OnCollisionExit(ICollision& other) = 0;

 protected:
  ~ICollisionExit() = default;
};

// Shapes that just touch are in contact.
namespace CollisionDetector {

// Picks the test by the two shapes; a disabled collider touches nothing.
bool IsSphereColliding(const ICollision& a, const ICollision& b);
bool IsSphereColliding(const Sphere& a, const Sphere& b);
bool IsBoxColliding(const Box& a, const Box& b);
bool IsSphereBoxColliding(const Sphere& sphere, const Box& box);

}  // namespace CollisionDetector
}  // namespace ECS
