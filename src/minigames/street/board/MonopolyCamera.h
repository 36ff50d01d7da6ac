#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine
class StreetDragArea;

// The board camera: follows the token while it walks, and otherwise leaves the view to the player's drag. With a drag
// area it keeps to the area's bounds, so that the ring's outer squares never end under the screen's buttons.
class MonopolyCamera : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyCamera>& type);

  void SetToPlayer();
  // Glides to the token in `moveTime` seconds.
  void MoveToPlayer();
  void EnableFollow(bool on) { SetEnabled(on); }
  engine::Ref<engine::Camera> MapCamera() const { return mapCamera; }
  engine::Ref<StreetDragArea> Area() const { return area; }

 protected:
  void Awake() override { SetToPlayer(); }
  // Following the token, the camera comes in on it; left to the drag, it goes back out to the whole ring.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  engine::Vec3 Target() const;

  engine::Ref<engine::Camera> mapCamera;
  engine::Ref<engine::Node> follow;
  engine::Ref<StreetDragArea> area;
  float followSpeed = 1;
  float moveTime = 1;
  // Where the followed object stands in the view: the camera looks this far above it.
  engine::Vec2 offset{0};
  // Of the whole ring's zoom, while the token walks.
  float walkZoom = 1;
};
