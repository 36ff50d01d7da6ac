#include "minigames/street/board/StreetDragArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPanel.h"

void StreetDragArea::Describe(engine::Type<StreetDragArea>& type) {
  type.Base<engine::Component>()
      .Required("camera", &StreetDragArea::camera)
      .Field("margin", &StreetDragArea::margin)
      .Field("marginTop", &StreetDragArea::marginTop)
      .Field("aheadTop", &StreetDragArea::aheadTop)
      .Field("zoomRate", &StreetDragArea::zoomRate)
      .Field("walkFill", &StreetDragArea::walkFill);
}

float StreetDragArea::Clamp(float at, float now, float ringMin, float ringMax, float clearMin, float clearMax) {
  float lowest = ringMin - clearMin;
  float highest = ringMax - clearMax;
  if (lowest > highest) lowest = highest = (lowest + highest) / 2;
  return std::clamp(at, std::min(lowest, now), std::max(highest, now));
}

engine::Vec3 StreetDragArea::ClosestPoint(engine::Vec3 pos) const { return Limit(pos, false); }

engine::Vec3 StreetDragArea::Bound(engine::Vec3 pos) const { return Limit(pos, true); }

engine::Vec3 StreetDragArea::BoundAhead(engine::Vec3 pos) const { return Limit(pos, true, true); }

float StreetDragArea::FitSize(engine::Vec2 ring, engine::Vec2 clear, float now, float closest) {
  if (clear.x <= 0 || clear.y <= 0 || now <= 0) return std::max(closest, now);
  return std::max({closest, now * ring.x / clear.x, now * ring.y / clear.y});
}

std::optional<StreetDragArea::Frame> StreetDragArea::Measure(bool ahead) const {
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller ? controller->CurrentMap() : nullptr;
  const auto panel = Korvel::UIManager::Instance().FindUI<MonopolyPanel>();
  if (!map || !panel || !camera) return std::nullopt;
  std::optional<engine::Rect> ring;
  for (const auto& square : map->Grids()) {
    if (!square) continue;
    const engine::Vec2 at(square->GetNode().Position());
    ring = ring ? ring->Union(engine::Rect{at, at}) : engine::Rect{at, at};
  }
  const std::optional<engine::Rect> clear = panel->ClearView();
  // Before the screen is laid out its clear part has no size yet, and bounds nothing.
  if (!ring || !clear || clear->max.x <= clear->min.x || clear->max.y <= clear->min.y) return std::nullopt;
  const engine::Vec3 eye = camera->GetNode().Position();
  const engine::Rect edged{ring->min - margin, ring->max + engine::Vec2(margin.x, marginTop)};
  const float scale = ahead && _fit > 0 && camera->orthographicSize > 0 ? _fit * _zoomTo / camera->orthographicSize : 1;
  return Frame{edged, (camera->ScreenToWorldPoint(clear->min) - eye) * scale,
               (camera->ScreenToWorldPoint(clear->max) - eye) * scale, eye};
}

float StreetDragArea::StepZoom(float now, float to, float& speed, float rate, float deltaTime) {
  // A critically damped spring, stepped by its exact course, so that a long frame cannot throw it past its end.
  const float left = now - to;
  const float pull = speed + rate * left;
  const float fade = std::exp(-rate * std::max(deltaTime, 0.0f));
  const float next = to + (left + pull * deltaTime) * fade;
  speed = (pull - rate * (left + pull * deltaTime)) * fade;
  if (std::abs(to - next) >= 2e-3f) return next;
  speed = 0;
  return to;
}

engine::Vec2 StreetDragArea::WalkView(const engine::List<engine::Vec2>& squares, engine::Rect clear, engine::Vec2 below,
                                      engine::Vec2 above, float fill, float chefAbove) {
  if (squares.empty()) return {};
  const auto reach = [&](engine::Vec2 at) { return engine::Rect{at - below, at + above}; };
  const engine::Vec2 room = clear.Size() * fill;
  engine::Rect shown = reach(squares[0]);
  shown.max.y = std::max(shown.max.y, squares[0].y + chefAbove);
  for (int i = 1; i < squares.Count(); ++i) {
    const engine::Rect more = shown.Union(reach(squares[i]));
    if (more.Width() > room.x || more.Height() > room.y) break;
    shown = more;
  }
  return shown.Center() - clear.Center();
}

std::optional<engine::Vec3> StreetDragArea::WalkView(const engine::List<engine::Vec2>& squares, float z) const {
  // The squares and the bounds are those of the view the zoom is heading to, so that the place holds while it eases
  // in: a camera sent there at the roll is still where it should be once the zoom is in.
  const std::optional<Frame> frame = Measure(/*ahead=*/true);
  if (!frame || squares.empty()) return std::nullopt;
  const engine::Rect clear{glm::min(engine::Vec2(frame->low), engine::Vec2(frame->high)),
                           glm::max(engine::Vec2(frame->low), engine::Vec2(frame->high))};
  const engine::Vec2 at = WalkView(squares, clear, margin, engine::Vec2(margin.x, aheadTop), walkFill, marginTop);
  return BoundAhead(engine::Vec3(at.x, at.y, z));
}

bool StreetDragArea::FitRing() {
  const std::optional<Frame> frame = Measure();
  if (!frame) return false;
  if (_closest <= 0) _closest = camera->orthographicSize;
  const engine::Vec2 clear(std::abs(frame->high.x - frame->low.x), std::abs(frame->high.y - frame->low.y));
  // The clear part is measured at the zoom of the moment, which the fit does not depend on.
  const float fit = FitSize(frame->ring.max - frame->ring.min, clear, camera->orthographicSize, _closest);
  // A hair's change is no change: the same ring on the same screen keeps its zoom.
  const bool refit = std::abs(fit - _fit) >= 1e-3f * fit;
  if (refit) _fit = fit;
  const float zoom = StepZoom(_zoom, _zoomTo, _zoomSpeed, zoomRate, engine::Time::DeltaTime());
  const bool zooming = zoom != _zoom;
  // Going back out, the camera, which no longer follows the token, goes as much of its way to where the whole ring
  // stands in the clear part as the zoom goes of its own, so that the two glide as one. The bounds close in on the
  // ring's middle at the same pace, and it ends where the first view stands.
  const float share = zooming && _zoomTo >= 1 ? (zoom - _zoom) / (_zoomTo - _zoom) : 0;
  _zoom = zoom;
  if (refit || zooming) camera->orthographicSize = _fit * _zoom;
  if (share > 0) {
    engine::Node& eye = camera->GetNode();
    const engine::Vec3 at = eye.Position();
    eye.SetPosition(Bound(at + (BoundAhead(at) - at) * std::min(share, 1.0f)));
  }
  return refit;
}

engine::Vec3 StreetDragArea::Limit(engine::Vec3 pos, bool strict, bool ahead) const {
  const std::optional<Frame> frame = Measure(ahead);
  if (!frame) return pos;
  const auto& [ring, low, high, eye] = *frame;
  const auto along = [&](float at, float now, float ringMin, float ringMax, float clearMin, float clearMax) {
    // Strictly bounded, as though the camera stood in the middle of its bounds.
    if (strict) now = ((ringMin - clearMin) + (ringMax - clearMax)) / 2;
    return Clamp(at, now, ringMin, ringMax, clearMin, clearMax);
  };
  return engine::Vec3(along(pos.x, eye.x, ring.min.x, ring.max.x, low.x, high.x),
                      along(pos.y, eye.y, ring.min.y, ring.max.y, low.y, high.y), pos.z);
}
