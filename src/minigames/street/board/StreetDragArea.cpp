#include "minigames/street/board/StreetDragArea.h"

#include <algorithm>
#include <optional>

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
      .Field("marginTop", &StreetDragArea::marginTop);
}

float StreetDragArea::Clamp(float at, float now, float ringMin, float ringMax, float clearMin, float clearMax) {
  float lowest = ringMin - clearMin;
  float highest = ringMax - clearMax;
  if (lowest > highest) lowest = highest = (lowest + highest) / 2;
  return std::clamp(at, std::min(lowest, now), std::max(highest, now));
}

engine::Vec3 StreetDragArea::ClosestPoint(engine::Vec3 pos) const { return Limit(pos, false); }

engine::Vec3 StreetDragArea::Bound(engine::Vec3 pos) const { return Limit(pos, true); }

engine::Vec3 StreetDragArea::Limit(engine::Vec3 pos, bool strict) const {
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller ? controller->CurrentMap() : nullptr;
  const auto panel = Korvel::UIManager::Instance().FindUI<MonopolyPanel>();
  if (!map || !panel || !camera) return pos;
  std::optional<engine::Rect> ring;
  for (const auto& square : map->Grids()) {
    if (!square) continue;
    const engine::Vec2 at(square->GetNode().Position());
    ring = ring ? ring->Union(engine::Rect{at, at}) : engine::Rect{at, at};
  }
  const std::optional<engine::Rect> clear = panel->ClearView();
  // Before the screen is laid out its clear part has no size yet, and bounds nothing.
  if (!ring || !clear || clear->max.x <= clear->min.x || clear->max.y <= clear->min.y) return pos;
  const engine::Vec3 eye = camera->GetNode().Position();
  const engine::Vec3 low = camera->ScreenToWorldPoint(clear->min) - eye;
  const engine::Vec3 high = camera->ScreenToWorldPoint(clear->max) - eye;
  const auto along = [&](float at, float now, float ringMin, float ringMax, float clearMin, float clearMax) {
    // Strictly bounded, as though the camera stood in the middle of its bounds.
    if (strict) now = ((ringMin - clearMin) + (ringMax - clearMax)) / 2;
    return Clamp(at, now, ringMin, ringMax, clearMin, clearMax);
  };
  return engine::Vec3(along(pos.x, eye.x, ring->min.x - margin.x, ring->max.x + margin.x, low.x, high.x),
                      along(pos.y, eye.y, ring->min.y - margin.y, ring->max.y + marginTop, low.y, high.y), pos.z);
}
