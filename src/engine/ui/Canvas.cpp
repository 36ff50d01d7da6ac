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
  List<Canvas*> sorted;  // the roots among them by their order, kept for its room
};

// A node's rectangle is neither a widget nor a renderer, and most nodes here have one: it is passed by at once.
bool IsRect(const Node& node, const std::unique_ptr<Component>& component) {
  return component.get() == node.RectOrNull();
}

bool IsBackdrop(const Node& node) {
  for (const auto& component : node.Components()) {
    if (IsRect(node, component)) continue;
    if (const auto* widget = CachedCast<const Widget>(component.get())) return widget->IsBackdrop();
  }
  return false;
}

// Sorts what a root canvas holds into one list for each sorting order. Its lists keep their room from one walk to the
// next, since the interface is walked for every frame drawn and every point hit-tested.
class Collector {
 public:
  void Collect(const Node& root, const Rect& clip, int order, std::vector<Canvas::Item>& items) {
    for (auto& [sortingOrder, sorted] : byOrder_) sorted.clear();
    Walk(root, {.clip = clip}, &byOrder_[order]);
    for (const auto& [sortingOrder, sorted] : byOrder_) items.insert(items.end(), sorted.begin(), sorted.end());
  }

 private:
  void Walk(const Node& node, WidgetContext context, std::vector<Canvas::Item>* items) {
    if (!Shows(node)) return;
    const size_t first = found_.size();
    for (const auto& component : node.Components()) {
      if (IsRect(node, component)) continue;
      if (auto* widget = CachedCast<Widget>(component.get())) {
        if (!widget->IsEnabled()) continue;
        widget->Restyle(context);
        found_.push_back({.widget = widget});
      } else if (auto* renderer = CachedCast<Renderer>(component.get())) {
        const auto* canvas = CachedCast<Canvas>(renderer);
        if (canvas && !canvas->IsEnabled()) return found_.resize(first);
        if (canvas && canvas->OverridesSorting()) items = &byOrder_[canvas->SortingOrder()];
        if (!canvas && renderer->IsEnabled()) found_.push_back({.renderer = renderer});
      }
    }
    for (size_t i = first; i < found_.size(); ++i) items->emplace_back(found_[i]).context = context;
    found_.resize(first);
    if (context.clip.IsEmpty()) return;
    // Backdrops first, so that a list that moves its cells to the front never slides them under its own pattern.
    const List<Node*>& children = node.ChildNodes();
    const size_t marks = kinds_.size();
    bool anyBackdrop = false;
    for (const Node* child : children) {
      const Kind kind = !Shows(*child) ? Kind::Hidden : IsBackdrop(*child) ? Kind::Backdrop : Kind::Shown;
      anyBackdrop |= kinds_.emplace_back(kind) == Kind::Backdrop;
    }
    for (const Kind pass : {Kind::Backdrop, Kind::Shown}) {
      if (pass == Kind::Backdrop && !anyBackdrop) continue;
      for (size_t i = 0; i < children.size(); ++i) {
        if (kinds_[marks + i] == pass) Walk(*children[i], context, items);
      }
    }
    kinds_.resize(marks);
  }

  // What is hidden, or scaled to nothing, shows nothing below it.
  static bool Shows(const Node& node) {
    const Vec3 scale = node.LocalScale();
    return node.IsActiveSelf() && scale.x != 0 && scale.y != 0;
  }

  enum class Kind : char { Hidden, Backdrop, Shown };

  std::map<int, std::vector<Canvas::Item>> byOrder_;
  std::vector<Canvas::Item> found_;
  std::vector<Kind> kinds_;  // of the children of each node on the way down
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
  std::vector<Item> items;
  AllItems(items);
  return items;
}

void Canvas::AllItems(std::vector<Item>& items) {
  Layout::Flush();
  items.clear();
  List<Canvas*>& roots = PerRun<RootCanvases>().sorted;
  roots.clear();
  for (const Ref<Canvas>& canvas : PerRun<RootCanvases>().enabled) {
    if (!canvas->IsRoot()) continue;
    // Few roots are up at a time: an insertion keeps those of the same order as they came, without a buffer.
    auto at = roots.end();
    while (at != roots.begin() && (*std::prev(at))->sortingOrder > canvas->sortingOrder) --at;
    roots.insert(at, canvas.Get());
  }
  for (const Canvas* root : roots) root->Collect(items);
}

bool Canvas::IsRoot() const {
  const Node* parent = GetNode().ParentNode();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Rect Canvas::WorldBounds() const { return UiSpace::WorldBounds(); }

void Canvas::Collect(std::vector<Item>& items) const {
  PerRun<Collector>().Collect(GetNode(), WorldBounds(), sortingOrder, items);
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
