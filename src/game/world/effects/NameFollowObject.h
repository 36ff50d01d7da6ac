#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

// Keeps an interface node over a node of the world.
class NameFollowObject : public engine::Component {
 public:
  engine::Ref<engine::Node> FollowTarget() const { return _followTarget; }
  // Finds the cameras and moves there at once.
  void SetFollowTarget(engine::Ref<engine::Node> target);
  void Init();
  // For a target that another camera than the restaurant's shows.
  void SetMain(engine::Ref<engine::Camera> camera) { _MainCamera = camera; }
  // Without a target or a camera, the node stays where it is.
  void UpdatePos();

 protected:
  // Follows in the Followers phase, once every LateUpdate has moved its thing, before the cameras move.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Where the tag was last put, and what that place followed from beside the point.
  struct Placed {
    engine::Vec2 at;
    engine::Vec3 local;
    engine::Node::Frame parent;
    uint64_t rects = 0;
    bool Same(const Placed& other) const;
  };
  static engine::Node::Frame ParentFrame(const engine::Node& node);

  std::optional<Placed> placed_;
  engine::Ref<engine::Node> _followTarget;
  engine::Ref<engine::Camera> _MainCamera;
  engine::Ref<engine::Camera> _UICamera;
};
