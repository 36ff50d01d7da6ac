#include "ui/hud/bubbles/BubblePin.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "ui/hud/bubbles/BubbleLayout.h"

namespace {

constexpr float kArrowOut = 28;  // from the bubble's edge to the arrow's middle, in pixels

// Where the line from the middle of the box toward `to` leaves the box.
engine::Vec2 EdgeToward(const engine::Rect& box, engine::Vec2 to) {
  const engine::Vec2 middle = box.Center();
  const engine::Vec2 way = to - middle;
  const engine::Vec2 half = box.Size() / 2.0f;
  const float sx = way.x != 0 ? half.x / std::abs(way.x) : INFINITY;
  const float sy = way.y != 0 ? half.y / std::abs(way.y) : INFINITY;
  const float s = std::min(sx, sy);
  return std::isfinite(s) ? middle + way * s : middle;
}

}  // namespace

void BubblePin::Describe(engine::Type<BubblePin>& type) {
  type.Base<engine::Component>()
      .Required("arrow", &BubblePin::arrow)
      .Required("catcher", &BubblePin::catcher)
      .Action("OnTap", &BubblePin::OnTap);
}

void BubblePin::Show(const engine::Rect& box, engine::Vec2 anchor, engine::Ref<engine::Node> target, bool catchesTaps) {
  target_ = target;
  GetNode().SetPosition(engine::UiSpace::ToWorld(box.Center()));
  catcher->SetActive(catchesTaps);
  if (catchesTaps) catcher->GetRect()->SetSize(box.Size());
  const engine::Vec2 way = anchor - box.Center();
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  arrow->SetActive(length > 1);
  if (length <= 1) return;
  const engine::Vec2 edge = EdgeToward(box, anchor) + way / length * kArrowOut;
  arrow->SetPosition(engine::UiSpace::ToWorld(edge));
  arrow->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * 180.0f / 3.14159265f});
}

void BubblePin::OnTap() {
  if (!target_ || !CameraController::Find()) return;
  if (owner_) owner_->OnGlide(*target_);
  if (const auto camera = CameraController::Instance().CurrentVirtualCamera())
    camera->LookFloorMoveAt(target_->Position());
}
