/*
 * Points a bubble at the edge of the screen toward its thing, and turns a tap there into a camera
 * move. `Show` sets the whole picture anew from the box and anchor it is given: catcher, arrow,
 * then dots, which are kept between calls and switched on or off. It also stores the target that
 * `OnTap` later reads, so a tap before any `Show` does nothing.
 */
#include "ui/hud/bubbles/BubblePin.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSpace.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "ui/hud/bubbles/BubbleLayout.h"

namespace {

constexpr float kArrowOut = 28;  // from the bubble's edge to the arrow's middle, in pixels
// The trail, in pixels along the way: its first dot stands clear of the arrow's tip as it nudges, the dots stand this
// far apart, and the last stops short of the thing, which it must not cover.
constexpr float kTrailStart = kArrowOut + 44;
constexpr float kDotStep = 34;
constexpr float kTrailShort = 40;
constexpr float kDotRadius = 11;
// Caps the dots shown, not the places tried: a place skipped for a cover doesn't count.
constexpr int kMostDots = 40;

// Where the line from the middle of the box toward `to` leaves the box.
engine::Vec2 EdgeToward(const engine::Rect& box, engine::Vec2 to) {
  const engine::Vec2 middle = box.Center();
  const engine::Vec2 way = to - middle;
  const engine::Vec2 half = box.Size() / 2.0f;
  // The smaller scale belongs to the side that the line meets first. For a 200 by 100 box and a
  // way of (300, 50), sx is 0.33 and sy is 1, so it leaves by the right side at (100, 16.7) from
  // the middle. With no way at all both are infinite, and the middle is returned.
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
      .Required("trail", &BubblePin::trail)
      .Action("OnTap", &BubblePin::OnTap);
}

void BubblePin::Show(const engine::Rect& box, engine::Vec2 anchor, engine::Ref<engine::Node> target, bool catchesTaps,
                     bool trails, std::span<const engine::Rect> covers) {
  target_ = target;
  GetNode().SetPosition(engine::UiSpace::ToWorld(box.Center()));
  catcher->SetActive(catchesTaps);
  if (catchesTaps) catcher->GetRect()->SetSize(box.Size());
  const engine::Vec2 way = anchor - box.Center();
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  // Within a pixel of the middle there is no direction to divide out, so neither arrow nor dots
  // show.
  arrow->SetActive(length > 1);
  int shown = 0;
  if (length > 1) {
    const engine::Vec2 toward = way / length;
    const engine::Vec2 edge = EdgeToward(box, anchor);
    arrow->SetPosition(engine::UiSpace::ToWorld(edge + toward * kArrowOut));
    arrow->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * 180.0f / 3.14159265f});
    const float end = glm::length(anchor - edge) - kTrailShort;
    // With the anchor 200 pixels from the edge, `end` is 160 and dots fall at 72, 106 and 140.
    for (float along = kTrailStart; trails && trail && along <= end && shown < kMostDots; along += kDotStep) {
      const engine::Vec2 at = edge + toward * along;
      const engine::Rect dot = engine::Rect::FromCenter(at, engine::Vec2(2 * kDotRadius));
      if (std::any_of(covers.begin(), covers.end(), [&](const engine::Rect& cover) { return cover.Overlaps(dot); }))
        continue;
      // The template's own dot serves as the first, and clones are added only when a longer trail
      // needs them.
      while (dots_.Count() <= shown) {
        const engine::Ref<engine::Node> first = dots_.Count() > 0 ? dots_[0] : trail->Find("dot");
        dots_.push_back(dots_.Count() > 0 ? first->Clone(trail) : first);
      }
      dots_[shown]->SetActive(true);
      dots_[shown]->SetPosition(engine::UiSpace::ToWorld(at));
      ++shown;
    }
  }
  // Clears what an earlier, longer trail left on.
  for (int i = shown; i < dots_.Count(); ++i) dots_[i]->SetActive(false);
}

void BubblePin::OnTap() {
  if (!target_ || !CameraController::Find()) return;
  if (owner_) owner_->OnGlide(*target_);
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  if (camera) camera->DropHeldGlide();
  // Asked before the camera is sent off, since the answer decides below whether `own_` is pressed.
  const bool inView = camera && camera->ShowsAlready(target_->Position());
  if (camera) camera->LookFloorMoveAt(target_->Position());
  const auto presses = [](const engine::Ref<engine::Button>& button) {
    return button && button->GetNode().IsActiveInHierarchy() && button->IsInteractable();
  };
  // At most one button is pressed, `work_` first, and neither while it is inactive or not
  // interactable.
  if (presses(work_)) {
    work_->onClick.Invoke();
  } else if (inView && presses(own_)) {
    own_->onClick.Invoke();
  }
}
