#include "ui/hud/bubbles/BubbleRole.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"

namespace {

struct ShownHudEdges {
  engine::List<engine::Ref<HudEdges>> marks;
};

}  // namespace

void BubbleRole::Describe(engine::Type<BubbleRole>& type) {
  type.Base<engine::Component>()
      .Field("kind", &BubbleRole::kind)
      .Field("caption", &BubbleRole::caption)
      .Field("actsFromTheEdge", &BubbleRole::actsFromTheEdge)
      .Field("actsAsItGlides", &BubbleRole::actsAsItGlides)
      .Field("keepsPlace", &BubbleRole::keepsPlace)
      .Field("tail", &BubbleRole::tail);
}

void BubbleRole::ShowCaption(bool shows, bool underFinger) {
  // The hand of a finger that points at a bubble reaches this far below the bubble's own caption.
  constexpr float kHandDepth = 100;
  if (!caption) return;
  if (!captionRest_) captionRest_ = caption->LocalPosition();
  caption->SetLocalPosition(*captionRest_ - engine::Vec3(0, underFinger ? kHandDepth : 0, 0));
  caption->SetActive(shows);
}

void BubbleRole::KeepCaptionWithin(const engine::Rect& screen, std::span<const engine::Rect> widgets) {
  // What it keeps from the screen's edge.
  constexpr float kEdge = 12;
  if (!caption || !caption->IsActiveSelf()) return;
  const auto rect = caption->GetRect();
  if (!rect) return;
  engine::Layout::Flush();  // a line that has just come is measured as it shows
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
  // The room of its row: the screen less the columns that stand at its sides, such as the docks of side buttons. A bar
  // across the screen leaves no room beside it and is no column.
  engine::Rect room = screen;
  for (const engine::Rect& widget : widgets) {
    if (!widget.Overlaps(shown) || widget.Width() > screen.Width() / 2) continue;
    if (widget.Center().x > shown.Center().x) {
      room.max.x = std::min(room.max.x, widget.min.x);
    } else {
      room.min.x = std::max(room.min.x, widget.max.x);
    }
  }
  if (shown.Width() + 2 * kEdge > room.Width()) room = screen;
  if (shown.Width() + 2 * kEdge > room.Width()) return;
  float slide = 0;
  if (shown.min.x < room.min.x + kEdge) {
    slide = room.min.x + kEdge - shown.min.x;
  } else if (shown.max.x > room.max.x - kEdge) {
    slide = room.max.x - kEdge - shown.max.x;
  }
  if (slide != 0)
    caption->SetPosition(caption->Position() + engine::Vec3(slide / engine::UiSpace::kPixelsPerUnit, 0, 0));
}

void BubbleRole::ShowTail(bool shows) {
  if (tail) tail->GetOrAddComponent<engine::CanvasGroup>()->alpha = shows ? 1.0f : 0.0f;
}

void HudEdges::Describe(engine::Type<HudEdges>& type) {
  type.Base<engine::Component>()
      .Required("edges", &HudEdges::edges)
      .Field("rows", &HudEdges::rows)
      .Field("pills", &HudEdges::pills);
}

void HudEdges::OnEnable() { engine::PerRun<ShownHudEdges>().marks.push_back(engine::Ref<HudEdges>(this)); }

void HudEdges::OnDisable() {
  if (auto* shown = engine::FindPerRun<ShownHudEdges>()) shown->marks.Remove(engine::Ref<HudEdges>(this));
}

namespace {

std::vector<HudEdges::Shown> Marked(bool pills) {
  std::vector<HudEdges::Shown> found;
  const auto* shown = engine::FindPerRun<ShownHudEdges>();
  if (!shown) return found;
  const auto add = [&](const engine::Ref<engine::Node>& edge) {
    if (!edge || !edge->IsActiveInHierarchy() || !edge->GetRect()) return;
    engine::Rect rect = engine::UiSpace::ToScreen(edge->GetRect()->WorldRect());
    // A bar across the screen runs on to the window's edges in a wide window, as it is drawn.
    const engine::Rect reach = engine::Screen::Reach();
    if (rect.min.x <= 0 && rect.max.x >= engine::Screen::kWidth) {
      rect.min.x = std::min(rect.min.x, reach.min.x);
      rect.max.x = std::max(rect.max.x, reach.max.x);
    }
    found.push_back({edge, rect});
  };
  for (const engine::Ref<HudEdges>& mark : shown->marks) {
    if (!mark || !mark->GetNode().IsActiveInHierarchy()) continue;
    if (pills) {
      for (const engine::Ref<engine::Node>& pill : mark->pills) add(pill);
      continue;
    }
    for (const engine::Ref<engine::Node>& edge : mark->edges) add(edge);
    for (const engine::Ref<engine::Node>& row : mark->rows) {
      if (!row || !row->IsActiveInHierarchy()) continue;
      for (engine::Node* part : row->ChildNodes()) add(engine::Ref<engine::Node>(part));
    }
  }
  return found;
}

}  // namespace

std::vector<HudEdges::Shown> HudEdges::ShownPills() { return Marked(/*pills=*/true); }

std::vector<HudEdges::Shown> HudEdges::ShownWidgets() { return Marked(/*pills=*/false); }

std::vector<engine::Rect> HudEdges::ShownEdges() {
  std::vector<engine::Rect> rects;
  for (const Shown& widget : ShownWidgets()) rects.push_back(widget.rect);
  for (const Shown& pill : ShownPills()) rects.push_back(pill.rect.Expanded(kPillBerth));
  return rects;
}
