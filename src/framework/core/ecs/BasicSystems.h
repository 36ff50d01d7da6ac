#pragma once

#include "framework/core/ecs/ISystem.h"

namespace engine {
class VirtualCamera;
}

namespace ECS {

// Holds the camera that shows its world.
class CameraFollowSystem : public ISystem {
 public:
  void SetVirtualCamera(engine::Ref<engine::VirtualCamera> camera) { virtualCamera = camera; }

  engine::Ref<engine::VirtualCamera> virtualCamera;
};

// Bases for a world's own drawing, input and test systems; they join no phase themselves.
class RenderSystem : public ISystem {};
class GameInputSystem : public ISystem {};
class TestSystem : public ISystem {};

}  // namespace ECS
