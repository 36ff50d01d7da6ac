#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

// Keeps an interface node over a node of the world. Over a thing that walks about, a tag that the player taps can
// catch up with it smoothly rather than keep to it in every step (`catchUp`), so that it is a steady thing to aim at.
class NameFollowObject : public engine::Component {
 public:
  static void Describe(engine::Type<NameFollowObject>& type);

  engine::Ref<engine::Node> FollowTarget() const { return _followTarget; }
  // It follows a thing that walks about, catching up with it.
  bool CatchesUp() const { return catchUp > 0; }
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

  // The point of the world that the tag stands over: its thing's, or on its way there.
  engine::Vec3 Followed();

  // Seconds in which the tag makes up about two thirds of the way to its thing once it moved; 0 keeps it over it.
  float catchUp = 0;
  std::optional<engine::Vec3> followed_;
  int64_t followedFrame_ = -1;
  std::optional<Placed> placed_;
  engine::Ref<engine::Node> _followTarget;
  engine::Ref<engine::Camera> _MainCamera;
  engine::Ref<engine::Camera> _UICamera;
};
