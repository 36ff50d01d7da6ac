#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/UnheardTap.h"

namespace engine {
namespace {

using Items = std::vector<Canvas::Item>;

constexpr float kDragDistance = 16;

template <class Handler>
List<Ref<Handler>> HandlersOn(const Node& node) {
  return node.GetComponents<Handler>().Where(
      [](const Ref<Handler>& handler) { return handler.template As<Component>()->IsActiveAndEnabled(); });
}

// Whether an enabled handler on the node accepts; asks them in the order of the node's components.
template <class Handler, class Accept>
bool AnyHandlerOn(const Node& node, Accept& accept) {
  for (const auto& component : node.Components()) {
    auto* handler = CachedCast<Handler>(component.get());
    if (handler && component->IsActiveAndEnabled() && accept(*handler)) return true;
  }
  return false;
}

template <class Handler, class Accept>
Node* Nearest(Node* node, Accept accept) {
  while (node && !AnyHandlerOn<Handler>(*node, accept)) node = node->ParentNode();
  return node;
}

template <class Handler, class Accept>
Ref<Node> Nearest(const Ref<Node>& node, Accept accept) {
  return Nearest<Handler>(node.Get(), accept);
}

template <class Handler>
Ref<Node> Nearest(const Ref<Node>& node) {
  return Nearest<Handler>(node, [](const Handler&) { return true; });
}

template <class Handler, class Argument>
void Send(Ref<Node> node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
  if (!node) return;
  for (const Ref<Handler>& handler : HandlersOn<Handler>(*node)) {
    if (handler) Guard("Pointer", [&] { ((*handler).*method)(argument); });
  }
}

// Whether a tap area, in the node's own space, stops taps over the whole screen.
bool StopsAllOfScreen(const Node& node, const Rect& area, const Rect& clip) {
  const Rect screen = Screen::Bounds().Expanded(-1);
  const Rect shown = UiSpace::ToScreen(node.LocalToWorld().Bounds(area).Intersection(clip));
  return shown.Contains(screen.min) && shown.Contains(screen.max);
}

// Where a tap lands, and how it meets what is beside the screen.
struct TapAt {
  explicit TapAt(Vec2 screen)
      : screen(screen),
        world(UiSpace::ToWorld(screen)),
        edge(Screen::Bounds().ClosestPoint(screen)),
        isBeside(!Screen::Bounds().Contains(screen)) {}

  // Beside the screen, in a wide window, only what stops taps all over the screen stops them: a panel's blocker or
  // its dimming. A tap there meets it as at the screen's nearest edge.
  bool ReachesAnything() const { return !isBeside || Screen::Reach().Contains(screen); }

  Vec2 screen, world, edge;
  bool isBeside;
};

// Whether the widget, which stops taps over `area` of its node, stops this one.
bool Stops(const Widget& widget, const Rect& area, const Rect& clip, const TapAt& tap) {
  Node& node = widget.GetNode();
  // What shows beside the screen takes taps there as anywhere.
  const bool shows = clip.Contains(tap.world);
  if (!shows && !(tap.isBeside && StopsAllOfScreen(node, area, clip))) return false;
  const Vec2 at = shows ? tap.screen : tap.edge;
  const auto letsThrough = [at](const TapFilter& filter) { return !filter.StopsTapAt(at); };
  return area.Contains(UiSpace::ToLocal(node, at)) && !Nearest<TapFilter>(&node, letsThrough);
}

Ref<Node> HitAmong(const Items& items, Vec2 screen) {
  const TapAt tap(screen);
  if (!tap.ReachesAnything()) return {};
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const auto area = item->widget && item->context.takesTaps ? item->widget->TapArea() : std::nullopt;
    if (area && Stops(*item->widget, *area, item->context.clip, tap)) return item->widget->GetNode();
  }
  return {};
}

// The widgets that may stop a tap, front first, each with an upright box in the world round where it does: for a
// search that tries many points on the same screen, and passes most widgets by their box.
class TapTargets {
 public:
  explicit TapTargets(const Items& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      const auto area = item->widget && item->context.takesTaps ? item->widget->TapArea() : std::nullopt;
      if (!area) continue;
      const Affine& placement = item->widget->GetNode().LocalToWorld();
      Rect box = placement.Bounds(*area);
      // The box stands for the widget only where the widget's own space maps onto the world's, and a little larger
      // than the area so that rounding between the two ways round never loses a point of it.
      const bool boxed = placement.Determinant() != 0 && std::isfinite(box.min.x) && std::isfinite(box.max.x) &&
                         std::isfinite(box.min.y) && std::isfinite(box.max.y);
      if (boxed) box = box.Expanded(kBoxMargin + 1e-5f * std::max(box.Width(), box.Height()));
      targets_.push_back({item->widget, *area, item->context.clip, box, boxed});
    }
  }

  Ref<Node> HitAt(Vec2 screen) const {
    const TapAt tap(screen);
    if (!tap.ReachesAnything()) return {};
    for (const Target& target : targets_) {
      // A widget whose clip leaves the point out stops it only beside the screen.
      if (!tap.isBeside && (!target.clip.Contains(tap.world) || (target.boxed && !target.box.Contains(tap.world)))) {
        continue;
      }
      if (Stops(*target.widget, target.area, target.clip, tap)) return target.widget->GetNode();
    }
    return {};
  }

 private:
  static constexpr float kBoxMargin = 0.02f;  // two design pixels, in the world

  struct Target {
    Widget* widget;
    Rect area;  // in its node's own space
    Rect clip;
    Rect box;  // in the world
    bool boxed;
  };

  std::vector<Target> targets_;
};

// Follows the one pointer from press to release.
class Tracker {
 public:
  // `hit` is what the position hits now; a press that ends an earlier one looks again, as that may change the screen.
  void Press(Vec2 position, Ref<Node> hit) {
    if (Release(false)) hit = EventSystem::HitTest(position);
    Move(position, std::move(hit));
    event_.pressPosition = position;
    pressedOn_ = event_.hit;
    lastPressHit = event_.hit;
    pressed_ = Nearest<PressHandler>(pressedOn_);
    clicking_ = Nearest<ClickHandler>(pressedOn_);
    if (focused && clicking_ != &focused->GetNode()) EventSystem::Focus({});
    Send(pressed_, &PressHandler::OnPointerDown, event_);
  }

  void Move(Vec2 position, Ref<Node> hit) {
    event_.delta = position - std::exchange(event_.position, position);
    event_.hit = std::move(hit);
    if (const Ref<Node> hovered = Nearest<HoverHandler>(event_.hit); hovered != hovered_) {
      Send(std::exchange(hovered_, hovered), &HoverHandler::OnPointerExit, event_);
      Send(hovered, &HoverHandler::OnPointerEnter, event_);
    }
    if (pressedOn_ && glm::distance(position, event_.pressPosition) > kDragDistance) BeginDrag();
    if (event_.delta != Vec2(0)) Send(dragged_, &DragHandler::OnDrag, event_);
  }

  // Whether it told anybody.
  bool Release(bool mayClick) {
    const Ref<Node> pressedOn = std::exchange(pressedOn_, {});
    const Ref<Node> clicking = std::exchange(clicking_, {});
    const bool clicks = mayClick && (clicking == Nearest<ClickHandler>(event_.hit) || StayedOn(clicking));
    const bool tells = pressed_ || clicks || dragged_;
    // What stops a tap and has nobody to hear it may still answer one that went down and up on it.
    const bool unheard = mayClick && !pressed_ && !clicking && !dragged_ && pressedOn && pressedOn == event_.hit &&
                         glm::distance(event_.position, event_.pressPosition) <= kDragDistance;
    Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, event_);
    if (clicks) Send(clicking, &ClickHandler::OnPointerClick, event_);
    Send(std::exchange(dragged_, {}), &DragHandler::OnEndDrag, event_);
    if (unheard) Send(Nearest<UnheardTapHandler>(event_.hit), &UnheardTapHandler::OnUnheardTap, event_);
    return tells;
  }

  bool enabled = true;
  Ref<TextInput> focused;
  Ref<Node> lastPressHit;

 private:
  // A drag of something above the pressed widget takes the press away from it.
  void BeginDrag() {
    const Vec2 direction = event_.position - event_.pressPosition;
    dragged_ =
        Nearest<DragHandler>(std::exchange(pressedOn_, {}), [&](const auto& h) { return h.WantsDrag(direction); });
    if (!dragged_) return;
    clicking_ = nullptr;
    if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }

  // A finger that has stayed where it went down taps what it went down on, also when that has moved from under it
  // meanwhile, as the buttons of a panel that is opening do, or a bubble over the world while the view glides. Nothing
  // but that button's own panel, or nothing that takes taps, may be under it now.
  bool StayedOn(const Ref<Node>& clicking) const {
    if (!clicking || !clicking->IsActiveInHierarchy()) return false;
    if (glm::distance(event_.position, event_.pressPosition) > kDragDistance) return false;
    if (!event_.hit) return true;
    for (Ref<Node> node = clicking; node; node = node->Parent()) {
      if (node == event_.hit) return true;
    }
    return false;
  }

  PointerEvent event_;
  Ref<Node> pressedOn_, pressed_, clicking_, dragged_, hovered_;
};

Rect ShownPart(const Canvas::Item& item) {
  return UiSpace::ToScreen(item.widget->GetRect().WorldRect().Intersection(item.context.clip));
}

// Tries the middle of the rectangle, then points all over it. `hit` is told what the point found hits.
template <class Accept>
std::optional<Vec2> FindPoint(const TapTargets& targets, const Rect& rect, Accept accept, Ref<Node>* hit = nullptr) {
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
      if (Ref<Node> found = targets.HitAt(point); found && accept(found)) {
        if (hit) *hit = std::move(found);
        return point;
      }
    }
  }
  return std::nullopt;
}

// The wheel scrolls the innermost upright view under the pointer, past sideways rows inside it; with none, the
// nearest view of any kind.
void SendWheel(Ref<Node> hit, float pixels) {
  const auto wantsWheel = [](const DragHandler& handler) { return handler.WantsWheel(); };
  const Ref<Node> upright = Nearest<DragHandler>(hit, wantsWheel);
  if (!upright) return Send(Nearest<DragHandler>(hit), &DragHandler::OnWheel, pixels);
  for (const Ref<DragHandler>& handler : HandlersOn<DragHandler>(*upright)) {
    if (handler && handler->WantsWheel()) Guard("Pointer", [&] { handler->OnWheel(pixels); });
  }
}

}  // namespace

Ref<Node> EventSystem::TapReceiver(const Ref<Node>& hit) {
  const Ref<Node> clicked = Nearest<ClickHandler>(hit);
  return clicked ? clicked : Nearest<PressHandler>(hit);
}

Ref<Node> EventSystem::LastPressHit() { return PerRun<Tracker>().lastPressHit; }

bool EventSystem::Handle(const InputEvent& event) {
  using enum InputEvent::Kind;
  Tracker& tracker = PerRun<Tracker>();
  if (event.kind == Key || event.kind == Text) return tracker.enabled && Focused() && Focused()->Handle(event);

  const Ref<Node> hit = HitTest(event.position);
  if (!tracker.enabled) return static_cast<bool>(hit);
  if (event.kind == Press) tracker.Press(event.position, hit);
  if (event.kind == Move || event.kind == Release) tracker.Move(event.position, hit);
  if (event.kind == Release || event.kind == Cancel) tracker.Release(event.kind == Release);
  if (event.kind == Pinch) SendWheel(hit, event.pinch);
  return static_cast<bool>(hit);
}

Ref<Node> EventSystem::HitTest(Vec2 screen) {
  // A hit test comes with every press, move and release: the list of what shows keeps its room between them.
  struct Shown {
    Items items;
    bool inUse = false;
  };
  Shown& shown = PerRun<Shown>();
  if (shown.inUse) return HitAmong(Canvas::AllItems(), screen);
  shown.inUse = true;
  const struct Done {
    Shown& shown;
    ~Done() { shown.inUse = false; }
  } done{shown};
  Canvas::AllItems(shown.items);
  return HitAmong(shown.items, screen);
}

bool EventSystem::IsPointerOverUI() { return static_cast<bool>(HitTest(Input::PointerPosition())); }

void EventSystem::SetEnabled(bool enabled) {
  PerRun<Tracker>().enabled = enabled;
  if (!enabled) PerRun<Tracker>().Release(false);
}

bool EventSystem::IsEnabled() { return PerRun<Tracker>().enabled; }

Ref<TextInput> EventSystem::Focused() { return PerRun<Tracker>().focused; }

void EventSystem::Focus(Ref<TextInput> input) {
  const Ref<TextInput> before = std::exchange(PerRun<Tracker>().focused, input);
  if (before && before != input) before->onEndEdit.Invoke(before->Text());
}

List<UiQuery::VisibleLabel> UiQuery::Labels() {
  List<VisibleLabel> labels;
  for (const Canvas::Item& item : Canvas::AllItems()) {
    auto* label = dynamic_cast<Label*>(item.widget);
    if (!label || label->Text().empty() || item.context.alpha * label->Alpha() <= 0) continue;
    if (const Rect rect = ShownPart(item); !rect.IsEmpty()) labels.push_back({label, rect});
  }
  return labels;
}

List<UiQuery::Tappable> UiQuery::Tappables() {
  const Items items = Canvas::AllItems();
  const TapTargets targets(items);
  List<Tappable> found;
  for (const Canvas::Item& item : items) {
    const Ref<Node> node =
        item.widget && item.widget->TapArea() ? EventSystem::TapReceiver(item.widget->GetNode()) : nullptr;
    if (!node || found.Any([&](const Tappable& known) { return known.node == node; })) continue;
    const Rect rect = ShownPart(item);
    Ref<Node> hit;
    const auto point = FindPoint(
        targets, rect, [&](const Ref<Node>& at) { return EventSystem::TapReceiver(at) == node; }, &hit);
    if (point) found.push_back({node, rect, *point, hit});
  }
  return found;
}

std::optional<Vec2> UiQuery::TapPoint(const Node& node) {
  const Items items = Canvas::AllItems();
  const TapTargets targets(items);
  const auto reaches = [&](const Ref<Node>& hit) {
    const Ref<Node> receiver = EventSystem::TapReceiver(hit);
    return hit->IsUnder(node) || (receiver && node.IsUnder(*receiver));
  };
  // Tap areas first, so that a cell is tapped on its button rather than on its picture.
  for (const bool wantsArea : {true, false}) {
    for (const Canvas::Item& item : items) {
      if (!item.widget || item.widget->TapArea().has_value() != wantsArea) continue;
      if (!item.widget->GetNode().IsUnder(node)) continue;
      if (const auto point = FindPoint(targets, ShownPart(item), reaches)) return point;
    }
  }
  return std::nullopt;
}

bool UiQuery::IsVisible(const Node& node) {
  const Items items = Canvas::AllItems();
  return std::any_of(items.begin(), items.end(), [&](const Canvas::Item& item) {
    return item.widget && item.context.alpha > 0 && item.widget->GetNode().IsUnder(node) && !ShownPart(item).IsEmpty();
  });
}

}  // namespace engine
