/*
 * Moves the board camera in x and y towards a point worked out from the followed node, and leaves
 * the camera's own z alone. Target alone decides where to look; SetToPlayer, MoveToPlayer and
 * Update differ in how they get there: at once, by a tween, or by a step each frame. Enabling the
 * component starts the following and sets the area's zoom, and disabling it stops the steps and
 * sends the zoom back to 1.
 */
#include "minigames/street/board/MonopolyCamera.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/List.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/board/StreetDragArea.h"

#include <algorithm>
#include <optional>

void MonopolyCamera::Describe(engine::Type<MonopolyCamera>& type) {
  type.Base<Component>()
      .Field("mapCamera", &MonopolyCamera::mapCamera)
      .Field("follow", &MonopolyCamera::follow)
      .Field("area", &MonopolyCamera::area)
      .Field("followSpeed", &MonopolyCamera::followSpeed)
      .Field("moveTime", &MonopolyCamera::moveTime)
      .Field("offset", &MonopolyCamera::offset)
      .Field("walkZoom", &MonopolyCamera::walkZoom);
}

void MonopolyCamera::OnEnable() {
  if (area) area->ZoomTo(walkZoom);
}

void MonopolyCamera::OnDisable() {
  if (area) area->ZoomTo(1);
}

void MonopolyCamera::SetToPlayer() {
  if (!mapCamera || !follow) return;
  engine::Node& camera = mapCamera->GetNode();
  const engine::Vec3 target = Target();
  camera.SetPosition(engine::Vec3(target.x, target.y, camera.Position().z));
}

void MonopolyCamera::MoveToPlayer() {
  if (!mapCamera || !follow) return;
  engine::Node& camera = mapCamera->GetNode();
  const engine::Vec3 target = Target();
  // A glide still under way is ended first, so that two tweens do not both write the camera's
  // position.
  engine::Tweens::Kill(camera);
  // It sets off gently and comes to rest where the follow then holds it, so the glide hands over without a jolt.
  engine::Tweens::Move(camera, engine::Vec3(target.x, target.y, camera.Position().z), moveTime)
      .SetEase(engine::Ease::InOutSine);
}

void MonopolyCamera::Update() {
  if (!mapCamera || !follow) return;
  engine::Node& camera = mapCamera->GetNode();
  const engine::Vec3 from = camera.Position();
  const engine::Vec3 target = Target();
  if (from.x == target.x && from.y == target.y) return;
  // Each frame covers a share of the distance left: at speed 3 and a frame of 0.02 s, t is 0.06
  // and 10 units shrink to 9.4. The clamp keeps a long frame from overshooting: 0.5 s would give
  // 1.5, which becomes 1.
  const float t = std::clamp(engine::Time::DeltaTime() * followSpeed, 0.0f, 1.0f);
  camera.SetPosition(engine::Vec3(from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, from.z));
}

engine::Vec3 MonopolyCamera::Target() const {
  const engine::Vec3 at = follow->Position();
  const engine::Vec3 target(at.x + offset.x, at.y + offset.y, at.z);
  if (!area) return target;
  // The token walking, the view holds its square and the squares ahead in the clear part, not under the buttons.
  if (const auto role = follow->GetComponent<MonopolyRole>()) {
    // The followed node's own place leads the list. The view found from it is used without
    // `offset`; if there is none, the offset target below is bounded instead.
    engine::List<engine::Vec2> squares{engine::Vec2(at)};
    squares.Append(role->WalkAhead());
    if (const std::optional<engine::Vec3> view = area->WalkView(squares, at.z)) return *view;
  }
  return area->BoundAhead(target);
}
