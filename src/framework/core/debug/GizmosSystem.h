#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace ECS {

class IWorld;

// An inspection aid: draws a ring around every sphere collider of a world.
class GizmosSystem : public engine::Component {
 public:
  engine::Ref<IWorld> world;

 private:
  void LateUpdate() override;

  engine::List<engine::Ref<engine::LineRenderer>> rings_;
};

}  // namespace ECS
