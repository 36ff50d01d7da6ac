#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Cast.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

struct RootCanvases {
  List<Ref<Canvas>> enabled;
};

bool IsBackdrop(const Node& node) {
  for (const auto& component : node.Components()) {
    if (const auto* widget = CachedCast<const Widget>(component.get())) return widget->IsBackdrop();
  }
  return false;
}

// Sorts what a root canvas holds into one list for each sorting order.
class Collector {
 public:
  void Walk(const Node& node, WidgetContext context, std::vector<Canvas::Item>* items) {
    const Vec3 scale = node.LocalScale();
    if (!node.IsActiveSelf() || scale.x == 0 || scale.y == 0) return;
    const size_t first = found_.size();
    for (const auto& component : node.Components()) {
      if (auto* widget = CachedCast<Widget>(component.get())) {
        if (!widget->IsEnabled()) continue;
        widget->Restyle(context);
        found_.push_back({.widget = widget});
      } else if (auto* renderer = CachedCast<Renderer>(component.get())) {
        const auto* canvas = CachedCast<Canvas>(renderer);
        if (canvas && !canvas->IsEnabled()) return found_.resize(first);
        if (canvas && canvas->OverridesSorting()) items = &byOrder[canvas->SortingOrder()];
        if (!canvas && renderer->IsEnabled()) found_.push_back({.renderer = renderer});
      }
    }
    for (size_t i = first; i < found_.size(); ++i) items->emplace_back(found_[i]).context = context;
    found_.resize(first);
    if (context.clip.IsEmpty()) return;
    // Backdrops first, so that a list that moves its cells to the front never slides them under its own pattern.
    const List<Node*>& children = node.ChildNodes();
    for (const Node* child : children) {
      if (IsBackdrop(*child)) Walk(*child, context, items);
    }
    for (const Node* child : children) {
      if (!IsBackdrop(*child)) Walk(*child, context, items);
    }
  }

  std::map<int, std::vector<Canvas::Item>> byOrder;

 private:
  std::vector<Canvas::Item> found_;
};

// Whether the rectangle runs across the whole width of the screen, give or take a rounding.
bool SpansScreen(const Rect& world) {
  constexpr float kSlack = 0.01f;  // a design pixel, in the world
  const Rect screen = UiSpace::WorldBounds();
  return world.min.x <= screen.min.x + kSlack && world.max.x >= screen.max.x - kSlack;
}

// Draws a widget that spans the screen out to the window's edges, as copies of itself side by side.
void DrawToWindowEdges(Widget& widget, const WidgetContext& context, DrawList& list) {
  const Rect reach = UiSpace::ToWorld(Screen::Reach());
  const Affine& placement = widget.GetNode().LocalToWorld();
  const float step = std::abs(placement.Direction({widget.RepeatWidth(), 0}).x);
  if (step <= 0) return;
  const Rect own = widget.GetRect().WorldRect();
  const int copies = static_cast<int>(std::ceil(std::max(own.min.x - reach.min.x, reach.max.x - own.max.x) / step));
  list.SetTransform({});
  list.PushClip({{reach.min.x, context.clip.min.y}, {reach.max.x, context.clip.max.y}});
  for (int copy = -copies; copy <= copies; ++copy) {
    Affine moved = placement;
    moved.origin.x += copy * step;
    list.SetTransform(moved);
    widget.Draw(list, context);
  }
  list.PopClip();
}

// Draws a cover over the whole window, clipped only where its canvas clips it above and below.
void DrawOverWindow(Widget& widget, const WidgetContext& context, DrawList& list) {
  const Rect reach = UiSpace::ToWorld(Screen::Reach());
  list.SetTransform({});
  list.PushClip({{reach.min.x, context.clip.min.y}, {reach.max.x, context.clip.max.y}});
  widget.DrawOverWindow(list, context, reach);
  list.PopClip();
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Sortable>().WithRect().Field("overrideSorting", &Canvas::overrideSorting_);
}

std::vector<Canvas::Item> Canvas::AllItems() {
  Layout::Flush();
  List<Ref<Canvas>> roots = PerRun<RootCanvases>().enabled.Where([](auto& canvas) { return canvas->IsRoot(); });
  roots.Sort([](const auto& a, const auto& b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Item> items;
  for (const Ref<Canvas>& root : roots) root->Collect(items);
  return items;
}

bool Canvas::IsRoot() const {
  const Node* parent = GetNode().ParentNode();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Rect Canvas::WorldBounds() const { return UiSpace::WorldBounds(); }

void Canvas::Collect(std::vector<Item>& items) const {
  Collector collector;
  collector.Walk(GetNode(), {.clip = WorldBounds()}, &collector.byOrder[sortingOrder]);
  for (const auto& [order, sorted] : collector.byOrder) items.insert(items.end(), sorted.begin(), sorted.end());
}

void Canvas::Draw(DrawList& list) {
  std::vector<Item> items;
  Collect(items);
  std::optional<Rect> clip;
  const bool isWide = Screen::Reach().Width() > Screen::kWidth;
  for (const auto& [widget, renderer, context] : items) {
    if (context.alpha <= 0) continue;
    if (isWide && widget && SpansScreen(context.clip)) {
      const Rect world = widget->GetRect().WorldRect();
      const bool fills = SpansScreen(world) && widget->FillsWindow(world);
      if (fills || widget->CoversWindow(world)) {
        if (std::exchange(clip, std::nullopt)) list.PopClip();
        fills ? DrawToWindowEdges(*widget, context, list) : DrawOverWindow(*widget, context, list);
        continue;
      }
    }
    if (clip != context.clip) {
      if (std::exchange(clip, context.clip)) list.PopClip();
      list.SetTransform({});
      list.PushClip(context.clip);
    }
    if (widget) {
      list.SetTransform(widget->GetNode().LocalToWorld());
      widget->Draw(list, context);
    } else {
      list.SetEffect(context.effect);
      renderer->Draw(list);
    }
  }
  if (clip) list.PopClip();
}

void Canvas::OnEnable() {
  if (!IsRoot()) return;
  PerRun<RootCanvases>().enabled.emplace_back(this);
  Node& node = GetNode();
  node.SetLocalScale(Vec3(1 / UiSpace::kPixelsPerUnit));
  node.GetRect()->SetSizeDelta(Screen::Size());
  node.SetPosition(UiSpace::Center());
}

void Canvas::OnDisable() { PerRun<RootCanvases>().enabled.Remove(this); }

}  // namespace engine
