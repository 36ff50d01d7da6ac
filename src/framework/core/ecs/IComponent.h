#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Math.h"
#include "framework/core/entities/Entity.h"

namespace engine {
class Node;
}

namespace ECS {

class Entity_ECS;
class IContext;
class IWorld;
class TransformComponent;

// One aspect of an entity in a world.
class IComponent : public Core::Entity {
 public:
  engine::Ref<IWorld> world() const;
  engine::Ref<IContext> context() const;

  // Enters the component in the world's list of its type.
  virtual void AddToSystem();

  engine::Ref<Entity_ECS> entity;
  engine::Ref<TransformComponent> ts;
  bool enabled = true;
};

// A component that wants to know when its entity's display comes and goes.
class IRender {
 public:
  virtual void OnLoadRender() = 0;
  virtual void OnUnloadRender() = 0;

 protected:
  ~IRender() = default;
};

// Where an entity is, and the node that shows it. Nothing copies the one to the other.
class TransformComponent : public IComponent {
 public:
  engine::Vec3 position;
  glm::vec4 rotation;  // a quaternion
  engine::Ref<engine::Node> obj;
};

}  // namespace ECS
