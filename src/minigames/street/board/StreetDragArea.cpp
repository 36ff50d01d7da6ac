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

float StreetDragArea::FitSize(engine::Vec2 ring, engine::Vec2 clear, float now, float closest) {
  if (clear.x <= 0 || clear.y <= 0 || now <= 0) return std::max(closest, now);
  return std::max({closest, now * ring.x / clear.x, now * ring.y / clear.y});
}

std::optional<StreetDragArea::Frame> StreetDragArea::Measure() const {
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
  return Frame{edged, camera->ScreenToWorldPoint(clear->min) - eye, camera->ScreenToWorldPoint(clear->max) - eye, eye};
}

float StreetDragArea::StepZoom(float now, float to, float rate, float deltaTime) {
  const float next = now + (to - now) * std::clamp(rate * deltaTime, 0.0f, 1.0f);
  return std::abs(to - next) < 2e-3f ? to : next;
}

engine::Vec2 StreetDragArea::WalkView(const engine::List<engine::Vec2>& squares, engine::Rect clear, engine::Vec2 below,
                                      engine::Vec2 above, float fill) {
  if (squares.empty()) return {};
  const auto reach = [&](engine::Vec2 at) { return engine::Rect{at - below, at + above}; };
  const engine::Vec2 room = clear.Size() * fill;
  engine::Rect shown = reach(squares[0]);
  for (int i = 1; i < squares.Count(); ++i) {
    const engine::Rect more = shown.Union(reach(squares[i]));
    if (more.Width() > room.x || more.Height() > room.y) break;
    shown = more;
  }
  return shown.Center() - clear.Center();
}

std::optional<engine::Vec3> StreetDragArea::WalkView(const engine::List<engine::Vec2>& squares, float z) const {
  const std::optional<Frame> frame = Measure();
  if (!frame || squares.empty()) return std::nullopt;
  engine::Rect clear{glm::min(engine::Vec2(frame->low), engine::Vec2(frame->high)),
                     glm::max(engine::Vec2(frame->low), engine::Vec2(frame->high))};
  // The squares are chosen for the view the zoom is heading to, so that the choice holds while it eases in.
  if (_fit > 0 && camera->orthographicSize > 0) {
    const float scale = _fit * _zoomTo / camera->orthographicSize;
    clear = {clear.min * scale, clear.max * scale};
  }
  const engine::Vec2 at = WalkView(squares, clear, margin, engine::Vec2(margin.x, marginTop), walkFill);
  return Bound(engine::Vec3(at.x, at.y, z));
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
  const float zoom = StepZoom(_zoom, _zoomTo, zoomRate, engine::Time::DeltaTime());
  const bool zooming = zoom != _zoom;
  _zoom = zoom;
  if (refit || zooming) camera->orthographicSize = _fit * _zoom;
  // Going back out, the camera, which no longer follows the token, keeps to the bounds as they close in on the
  // ring's middle, so that it ends where the whole ring stands in the clear part.
  if (zooming && _zoomTo >= 1) {
    engine::Node& eye = camera->GetNode();
    eye.SetPosition(Bound(eye.Position()));
  }
  return refit;
}

engine::Vec3 StreetDragArea::Limit(engine::Vec3 pos, bool strict) const {
  const std::optional<Frame> frame = Measure();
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
