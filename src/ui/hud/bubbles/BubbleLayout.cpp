#include "ui/hud/bubbles/BubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/scene/CameraEx.h"
#include "game/guide/GuideTargetManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FloorManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/restaurant/facilities/Placeholder.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/tables/Table.h"
#include "game/roles/GuideRole.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "game/world/camera/CameraController.h"
#include "game/world/effects/NameFollowObject.h"
#include "game/world/input/HandRest.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/bubbles/BubblePin.h"
#include "ui/hud/bubbles/BubbleRole.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kFade = 8;       // how fast a bubble that gives way fades, per second
constexpr float kSnap = 8;       // pixels: a box is measured on this grid, so that a bobbing bubble keeps still
constexpr int kReachFrames = 6;  // how often a run that lays out only when something looks notes what is in reach
constexpr std::string_view kHomePanel = "HomePanel";
constexpr float kSayAfter = 10;  // seconds that a bubble for the player's tap waits in sight before it says why
// Seconds that a mouse at rest holds the bubble under it: one that the player left there lets the bubble go back to its
// thing.
constexpr double kHoverSeconds = 3;
// The spot around the pointer where a hand at work aims, the least that a finger taps.
constexpr float kHandSpot = 96;
// A mouse on its way that has come this near a bubble over someone who walks holds it, for a moment after it last
// moved: she would otherwise carry the bubble off in the instant between the aim and the click.
constexpr float kApproach = kHandSpot / 2;
constexpr double kApproachSeconds = 1;
// Of a widget of the HUD that covered the bubbles, the share that the widgets of the next frame must cover for it to
// have stayed: one that moves a little in a frame stays, and one that shrinks or goes has left the bubbles free.
constexpr float kStayedShare = 0.5f;

Rect Snapped(const Rect& box) { return {glm::floor(box.min / kSnap) * kSnap, glm::ceil(box.max / kSnap) * kSnap}; }

std::optional<Rect> Bounds(const engine::Node& node) {
  std::optional<Rect> box = BubbleLayout::BoundsOf(node);
  if (box) box = Snapped(*box);
  return box;
}

// Whether one of the nodes is the other or holds it, as a table holds the spot that its bubbles follow.
bool IsSameThing(const engine::Node& a, const engine::Node& b) {
  const auto holds = [](const engine::Node& outer, const engine::Node& inner) {
    for (const engine::Node* node = &inner; node; node = node->Parent().Get()) {
      if (node == &outer) return true;
    }
    return false;
  };
  return holds(a, b) || holds(b, a);
}

// A button gives under the finger and springs back after it. Measured meanwhile, the bubble would be smaller, and the
// layout could move it, or another bubble's pin, under the finger between the press and the release.
bool GivesUnderFinger(const engine::Node& node) {
  constexpr float kRest = 1e-3f;
  for (const auto& component : node.Components()) {
    const auto* button = engine::CachedCast<engine::Button>(component.get());
    if (!button) continue;
    if (button->GetState() == engine::Selectable::State::Pressed) return true;
    const engine::Vec3 scale = node.LocalScale();
    if (std::abs(scale.x - 1) > kRest || std::abs(scale.y - 1) > kRest) return true;
  }
  return std::any_of(node.ChildNodes().begin(), node.ChildNodes().end(),
                     [](const engine::Node* child) { return child->IsActiveSelf() && GivesUnderFinger(*child); });
}

bool TakesTaps(const BaseHudItem& item) { return item.GetNode().GetComponentInChildren<engine::Button>() != nullptr; }

// A bubble over someone who walks about, such as Rosa's task: held, it stays where it was drawn on the screen while she
// walks on. The others stand over things that do not walk, and held, they keep their place by their thing as the view
// moves.
bool IsSteadied(const BaseHudItem& item) {
  const auto follower = item.GetComponent<NameFollowObject>();
  return follower && follower->CatchesUp();
}

// Whether the widgets of the last frame (`before`) have all stayed: each is still mostly covered by this frame's.
bool AllStayed(const std::vector<Rect>& before, const std::vector<Rect>& now) {
  return std::all_of(before.begin(), before.end(), [&](const Rect& edge) {
    if (edge.IsEmpty()) return true;
    float covered = 0;
    for (const Rect& other : now) {
      if (const Rect both = edge.Intersection(other); !both.IsEmpty()) covered += both.Width() * both.Height();
    }
    return covered >= kStayedShare * edge.Width() * edge.Height();
  });
}

bool IsPointedAt(const BaseHudItem& item) {
  const auto finger = item.Finger();
  return finger && finger->GetNode().IsActiveInHierarchy();
}

BubbleKind KindOf(const BaseHudItem& item) {
  const auto role = item.GetComponent<BubbleRole>();
  const BubbleKind kind = role ? role->kind : BubbleKind::Note;
  // A bubble that shows nothing to tap, such as the sink's plate count, is only a note.
  if (IsPinnedKind(kind) && !item.GetNode().GetComponentInChildren<engine::Button>()) return BubbleKind::Note;
  return kind;
}

// Where a thing of the world shows on the screen: its furniture or figure, not the rug under it, unless `withFloor`.
std::optional<Rect> ShownOnScreen(const engine::Node& thing, const engine::Camera& camera, bool withFloor = false) {
  std::optional<Rect> box;
  for (const auto& renderer : thing.GetComponentsInChildren<engine::Renderer>()) {
    if (!renderer->IsEnabled() || (renderer->sortingLayer != engine::SortingLayer::Default && !withFloor)) continue;
    const Rect world = renderer->WorldBounds();
    if (world.IsEmpty()) continue;
    const Rect shown{Vec2(camera.WorldToScreenPoint(engine::Vec3(world.min, 0))),
                     Vec2(camera.WorldToScreenPoint(engine::Vec3(world.max, 0)))};
    box = box ? box->Union(shown) : shown;
  }
  return box;
}

// Where the slot that the task in hand asks the player to see to shows on the screen: the furnishing there or, while
// it is still to buy, what stands in for it on its spot, rug and all.
std::optional<Rect> TaskTargetOnScreen(const engine::Camera& camera) {
  const auto task = TaskManager::Instance().curStoryTaskData;
  const engine::Ref<FacilityInstance> slot = task ? TaskManager::WorldTargetOf(*task) : nullptr;
  if (!slot || !slot->GetNode().IsActiveInHierarchy() || !BubbleLayout::IsOnFloorInView(slot->GetNode()))
    return std::nullopt;
  std::optional<Rect> box = ShownOnScreen(slot->GetNode(), camera);
  for (const auto& placeholder : Placeholder::ShownFor(*slot)) {
    if (const auto spot = ShownOnScreen(placeholder->GetNode(), camera, /*withFloor=*/true))
      box = box ? box->Union(*spot) : *spot;
  }
  if (box && !box->Overlaps(engine::Screen::Reach())) return std::nullopt;
  return box;
}

// Where the task bubble's arrow leads when the bubble stands off from Rosa: to where the task is done, rather than to
// her, which reads as the way to go. That is the slot of the world that the task asks for while it shows, else the
// home screen's button that opens where it is done; nothing for a task with neither.
std::optional<Vec2> TaskWayOnScreen(const engine::Camera& camera) {
  if (const auto target = TaskTargetOnScreen(camera)) return target->Center();
  const auto task = TaskManager::Instance().curStoryTaskData;
  const std::string_view name = task ? TaskManager::ButtonOf(*task) : std::string_view();
  if (name.empty()) return std::nullopt;
  const auto button = Core::GuideTargetManager::Instance().Get(std::string(name));
  if (!button || !button->GetNode().IsActiveInHierarchy()) return std::nullopt;
  const auto rect = button->GetNode().GetRect();
  if (!rect) return std::nullopt;
  return engine::UiSpace::ToScreen(rect->WorldRect()).Center();
}

// What a bubble that stays for long keeps off where it can, as the player watches them and taps their bubbles: the
// tables on the screen, and the people, whose faces it never hides while it finds room elsewhere. What the task in
// hand asks the player to tap, such as the spot of the table to buy, counts with the people: a task bubble never
// stands over the very thing that it leads to.
struct KeptClear {
  std::vector<Rect> tables;
  std::vector<Rect> people;
};

KeptClear TablesAndPeople() {
  KeptClear clear;
  const engine::Ref<engine::Camera> camera = CameraEx::Scene();
  if (!camera) return clear;
  if (const auto target = TaskTargetOnScreen(*camera)) clear.people.push_back(*target);
  const Rect screen = engine::Screen::Reach();
  const auto add = [&](const engine::Node& node, std::vector<Rect>& into) {
    if (!node.IsActiveInHierarchy() || !BubbleLayout::IsOnFloorInView(node)) return;
    if (const std::optional<Rect> shown = ShownOnScreen(node, *camera); shown && shown->Overlaps(screen))
      into.push_back(*shown);
  };
  if (const auto facilities = FacilityInstanceManager::Find()) {
    for (const auto& table : facilities->GetAllTables()) {
      if (table) add(table->GetNode(), clear.tables);
    }
  }
  // Rosa, whose bubble stands over her head and not on it.
  if (const auto rosa = StoryTaskManager::Instance().guideRole) add(rosa->GetNode(), clear.people);
  if (const auto roles = RoleManager::Find()) {
    for (const auto& role : roles->Roles()) {
      // The guests at their tables and in the queue, and the staff at their work. Those on their way somewhere are
      // gone again in a moment, and a bubble that stepped aside for each would never keep still; the passers-by in
      // the street are no part of the restaurant.
      const auto* guest = dynamic_cast<const Customer*>(role.Get());
      const bool still = guest ? guest->GetSeat() || role->ReachedEndOfPath()
                               : dynamic_cast<const Staff*>(role.Get()) && role->ReachedEndOfPath();
      if (still) add(role->GetNode(), clear.people);
    }
  }
  return clear;
}

}  // namespace

std::vector<Rect> BubbleLayout::PeopleInView() { return TablesAndPeople().people; }

std::optional<Rect> BubbleLayout::TaskTargetInView() {
  const engine::Ref<engine::Camera> camera = CameraEx::Scene();
  return camera ? TaskTargetOnScreen(*camera) : std::nullopt;
}

bool BubbleLayout::IsOnFloorInView(const engine::Node& target) {
  const auto restaurant = Restaurant::Find();
  const auto cameras = CameraController::Find();
  if (!restaurant || !restaurant->configuration || !cameras || !cameras->CurrentVirtualCamera()) return true;
  // Somebody's bubbles follow a spot over their head, which may lie outside the region that they stand in: where
  // their feet are tells their floor.
  const auto figure = target.GetComponentInParent<RoleBase>();
  const engine::Node& standing = figure ? figure->GetNode() : target;
  // The upstairs kitchen lies beside the upstairs dining area, outside its region: its furniture is part of the
  // upstairs floor.
  const bool upstairs =
      restaurant->configuration->GetRegion(Vec2(standing.Position())) == RestaurantRegion::SecondFloor ||
      FloorManager::Instance().IsOnFloor(standing, static_cast<int>(RestaurantRegion::SecondFloor));
  return upstairs == (cameras->CurrentRegion() == RestaurantRegion::SecondFloor);
}

void BubbleLayout::Describe(engine::Type<BubbleLayout>& type) {
  type.Base<engine::Component>().Required("pinTemplate", &BubbleLayout::pinTemplate);
}

namespace {

// Adds the rectangle of the node, and of each shown node below it, once for each `Part` that it holds: in the order in
// which a search for those components would list them, without making the list.
template <class Part>
void AddRectsOf(const engine::Node& node, std::optional<Rect>& box) {
  for (const auto& component : node.Components()) {
    if (!engine::CachedCast<Part>(component.get()) || !node.RectOrNull()) continue;
    const Rect shown = engine::UiSpace::ToScreen(node.RectOrNull()->WorldRect());
    if (!shown.IsEmpty()) box = box ? box->Union(shown) : shown;
  }
  for (const engine::Node* child : node.ChildNodes()) {
    if (child->IsActiveSelf()) AddRectsOf<Part>(*child, box);
  }
}

}  // namespace

std::optional<Rect> BubbleLayout::BoundsOf(const engine::Node& node) {
  std::optional<Rect> box;
  AddRectsOf<engine::Graphic>(node, box);
  AddRectsOf<engine::Button>(node, box);
  return box;
}

void BubbleLayout::OnEnable() {
  placedFrame_ = -1;
  lastEdges_.clear();
  panelWasOpen_ = false;
  closedAt_.reset();
  inReachSince_.clear();
  engine::Loop::On(engine::Phase::Arrange).Add({this, &BubbleLayout::Place});
  engine::Loop::On(engine::Phase::Layout).Add({this, &BubbleLayout::NoteReach});
}

void BubbleLayout::OnDisable() {
  engine::Loop::On(engine::Phase::Arrange).Remove({this, &BubbleLayout::Place});
  engine::Loop::On(engine::Phase::Layout).Remove({this, &BubbleLayout::NoteReach});
  for (const auto& pin : pins_) pin->GetNode().SetActive(false);
  placed_.clear();
}

void BubbleLayout::OnGlide(const engine::Node& target) {
  if (!glided_.Contains(target.InstanceId())) glided_.push_back(target.InstanceId());
}

void BubbleLayout::NoteReach() {
  if (engine::Loop::DrawsEveryFrame()) return inReachSince_.clear();
  // To a tenth of a second, which no wait of a bubble tells apart.
  if (engine::Time::FrameCount() % kReachFrames != 0) return;
  const auto manager = HudManager::Find();
  if (!manager) return;
  const double now = engine::Time::Now();
  std::vector<int> inReach;
  for (const auto& item : manager->LiveItems()) {
    const engine::Node& node = item->GetNode();
    if (!node.IsActiveInHierarchy() || dynamic_cast<FingerHudItem*>(item.Get())) continue;
    const auto follower = node.GetComponent<NameFollowObject>();
    if (follower && follower->FollowTarget() && !IsOnFloorInView(*follower->FollowTarget())) continue;
    inReach.push_back(node.InstanceId());
    if (!inReachSince_.Contains(node.InstanceId())) inReachSince_[node.InstanceId()] = now;
  }
  // One that has gone out of reach leaves the layout as it would have in that frame, and joins anew when it comes back.
  std::vector<int> gone;
  for (const auto& [id, since] : inReachSince_) {
    if (std::find(inReach.begin(), inReach.end(), id) == inReach.end()) gone.push_back(id);
  }
  for (int id : gone) {
    inReachSince_.Remove(id);
    LetGo(id);
  }
}

BubblePin& BubbleLayout::Pin(int index) {
  while (pins_.Count() <= index) {
    const engine::Ref<engine::Node> copy = pinTemplate->Clone(pinTemplate->Parent());
    copy->SetName(pinTemplate->Name());
    pins_.push_back(copy->GetComponent<BubblePin>());
    pins_.back()->SetOwner(engine::Ref<BubbleLayout>(this));
  }
  return *pins_[index];
}

int BubbleLayout::HeldBubble() {
  using engine::Input;
  const double now = engine::Time::RealNow();
  const Vec2 pointer = Input::PointerPosition();
  const auto under = [&] {
    for (const Placed& placed : placed_) {
      if (!placed.hidden && placed.item && placed.box.Contains(pointer) && TakesTaps(*placed.item))
        return placed.item->GetNode().InstanceId();
    }
    return 0;
  };
  heldNear_ = false;
  if (!Input::IsPointerHeld()) {
    pressedId_ = 0;
    const std::optional<double> hovered = Input::SecondsSinceHover();
    if (!hovered || *hovered >= kHoverSeconds) return 0;
    if (const int id = under()) return id;
    if (*hovered >= kApproachSeconds) return 0;
    // Not yet on it: the nearest bubble over a walker within the approach, whose place it took was what the hand
    // aimed at.
    int nearest = 0;
    float best = kApproach;
    for (const Placed& placed : placed_) {
      if (placed.hidden || !placed.item || !TakesTaps(*placed.item) || !IsSteadied(*placed.item)) continue;
      const float apart = glm::length(glm::clamp(pointer, placed.box.min, placed.box.max) - pointer);
      if (apart <= best) best = apart, nearest = placed.item->GetNode().InstanceId();
    }
    heldNear_ = nearest != 0;
    return nearest;
  }
  // A press that went down on a bubble holds it to the end, wherever the finger goes meanwhile.
  constexpr double kSamePress = 1e-3;
  if (const double pressedAt = now - Input::SecondsSincePress(); std::abs(pressedAt - pressedAt_) > kSamePress) {
    pressedAt_ = pressedAt;
    pressedId_ = under();
  }
  return pressedId_;
}

bool BubbleLayout::Settles(const std::vector<Rect>& edges, bool panelOpen) {
  const double now = engine::Time::RealNow();
  if ((panelWasOpen_ && !panelOpen) || !AllStayed(lastEdges_, edges)) closedAt_ = now;
  panelWasOpen_ = panelOpen;
  lastEdges_ = edges;
  if (!closedAt_) return false;
  // As the game's own beats do, they wait for the hand to rest: it has kept still a moment, no finger is down, and
  // that moment has gone by since the window closed; for a hand that never keeps still, a few seconds at most.
  const double since = now - *closedAt_;
  const bool rests = !engine::Input::IsPointerHeld() && HandRest::SecondsStill() >= HandRest::kRestSeconds;
  if (since < HandRest::kRestSeconds || (!rests && since < HandRest::kLongestWaitSeconds)) return true;
  closedAt_.reset();
  return false;
}

void BubbleLayout::Place() {
  const int held = HeldBubble();
  // Where the player's hand is at work: a finger down or just lifted, or a mouse on its way or resting a moment, as it
  // holds a bubble. A bubble that stands there by keeping its place by its thing may stay, as the player saw it there
  // or saw it come with the view under a dragging finger; none comes there by taking a new place, or by coming anew.
  std::optional<Rect> hand;
  const std::optional<double> hovered = engine::Input::SecondsSinceHover();
  if (engine::Input::IsPointerHeld() || engine::Input::SecondsSinceTouch() < HandRest::kRestSeconds ||
      (hovered && *hovered < kHoverSeconds))
    hand = Rect::FromCenter(engine::Input::PointerPosition(), Vec2(kHandSpot));
  placed_.clear();
  const auto manager = HudManager::Find();
  if (!manager) return;
  // A bubble that came or changed its words this frame is measured as it will be drawn, not at its last size: placed by
  // a smaller box, it would stand over its neighbours for a frame.
  engine::Layout::Flush();
  // A run that does not draw every frame lays the bubbles out only when something looks: they glide, fade and wait
  // by the frames gone since, as they would have frame by frame.
  const bool everyFrame = engine::Loop::DrawsEveryFrame();
  const double now = engine::Time::Now();
  float dt = engine::Time::DeltaTime();
  int frames = 1;
  if (!everyFrame && placedFrame_ >= 0) {
    frames = static_cast<int>(std::max<int64_t>(0, engine::Time::FrameCount() - placedFrame_));
    if (frames != 1) dt = static_cast<float>(now - placedAt_);
  }
  placedAt_ = now;
  placedFrame_ = engine::Time::FrameCount();
  // How long a bubble has waited in sight by the end of this layout.
  const auto waitedAfter = [&](int id) {
    if (const Shown* shown = shown_.Find(id)) return shown->waited + dt;
    const double* since = everyFrame ? nullptr : inReachSince_.Find(id);
    return since ? static_cast<float>(now - *since) : 0.0f;
  };
  std::vector<engine::Ref<BaseHudItem>> items;
  std::vector<BubbleBox> boxes;
  std::vector<engine::Ref<engine::Node>> things;  // what each bubble is about, when it follows something
  std::vector<Rect> restBoxes;  // each bubble's own box from where it stands, before a finger pointing at it is added
  std::set<std::string_view> measuredSaying;  // the kinds of bubble with one measured with its line
  std::vector<int> saysWhy;                   // and those bubbles
  items_.clear();
  const std::vector<Rect> edges = HudEdges::ShownEdges();
  std::vector<std::optional<Vec2>> docks;  // where each bubble docked, as `Shown::dockedAt`
  for (const auto& item : manager->LiveItems()) {
    engine::Node& node = item->GetNode();
    if (!node.IsActiveInHierarchy() || dynamic_cast<FingerHudItem*>(item.Get())) continue;
    const auto follower = node.GetComponent<NameFollowObject>();
    if (follower && follower->FollowTarget()) {
      if (!IsOnFloorInView(*follower->FollowTarget())) continue;
      // Once more now that the camera has moved, so that the layout starts from where the thing is this frame.
      follower->UpdatePos();
    } else if (const Shown* shown = shown_.Find(node.InstanceId())) {
      // A bubble that stands on a spot of the screen, such as the idle tip of work out of view, starts from that spot.
      node.SetPosition(node.Position() - engine::Vec3(shown->shift / engine::UiSpace::kPixelsPerUnit, 0));
    }
    // A task done and waiting for its tap leaves Rosa's side for its dock by the HUD, and keeps still there until the
    // tap: she walks on, and a finger on its way to the bubble would otherwise find it gone.
    // It is placed by its lower left corner, as measured without the grid, which the beat of its dot never moves, and
    // once docked it keeps that spot while it waits.
    std::optional<Vec2> dockedAt;
    const auto* task = dynamic_cast<const TaskChatHudItem*>(item.Get());
    const bool waitsForTap = task && task->WaitsForTap();
    if (waitsForTap) {
      if (const std::optional<Rect> box = BoundsOf(node)) {
        const Shown* shown = shown_.Find(node.InstanceId());
        dockedAt = shown ? shown->dockedAt : std::nullopt;
        // A widget of the HUD that has come since, such as "Buy more" or the bar at the foot of the screen back from
        // a lesson, does not cover it: it docks anew, clear of it.
        if (dockedAt) {
          const Rect kept{*dockedAt, *dockedAt + (box->max - box->min)};
          if (std::any_of(edges.begin(), edges.end(), [&](const Rect& edge) { return kept.Overlaps(edge); }))
            dockedAt.reset();
        }
        if (!dockedAt) {
          // With room for the grid that the layout measures it on, and clear of the tables where it can be: it stays.
          const Rect measured = box->Expanded(kSnap);
          const std::vector<Rect> tables = TablesAndPeople().tables;
          if (const auto shift = TaskDockShift(measured, engine::Screen::Reach(), edges, tables))
            dockedAt = box->min + *shift;
        }
        if (dockedAt)
          node.SetPosition(node.Position() + engine::Vec3((*dockedAt - box->min) / engine::UiSpace::kPixelsPerUnit, 0));
      }
    }
    const bool docked = dockedAt.has_value();
    // A bubble that has waited long enough to say why is measured with its line, so that the line finds room too. Only
    // the first of each kind says it, and the others are measured as they show, without it: with a line that they never
    // show they would find no room by their things. Nor is one with nothing to tap, such as the sink's plate count: it
    // never says why.
    if (const auto role = node.GetComponent<BubbleRole>(); role && role->caption && KindOf(*item) == BubbleKind::Act) {
      const Shown* shown = shown_.Find(node.InstanceId());
      // This layout's own time counts already, as it does for the line below.
      const float waited = shown || !everyFrame ? waitedAfter(node.InstanceId()) : 0;
      if ((waited >= kSayAfter || role->saysAtOnce) && measuredSaying.insert(typeid(*item).name()).second) {
        role->ShowCaption(true, IsPointedAt(*item));
        saysWhy.push_back(node.InstanceId());
      }
    }
    std::optional<Rect> box = Bounds(node);
    if (!box) continue;
    // A bubble under the finger keeps the box that it has at rest, so that it and every other bubble keep their places.
    // The box goes with the bubble's thing, as the camera moves, and a bubble that never comes to rest is not frozen
    // where it stood when it last did.
    const Vec2 at = engine::UiSpace::ToScreen(Vec2(node.Position()));
    if (const Shown* shown = shown_.Find(node.InstanceId()); shown && shown->restBox && GivesUnderFinger(node))
      box = Rect{shown->restBox->min + at, shown->restBox->max + at};
    restBoxes.push_back(Rect{box->min - at, box->max - at});
    // A finger pointing at the bubble is part of it: no other bubble may stand under the finger.
    item->UpdatePos();
    if (const auto finger = item->Finger(); finger && finger->GetNode().IsActiveInHierarchy()) {
      if (const auto pointer = Bounds(finger->GetNode())) box = box->Union(*pointer);
    }
    items.push_back(item);
    items_.push_back(node.InstanceId());
    docks.push_back(dockedAt);
    BubbleBox placed{*box, engine::UiSpace::ToScreen(Vec2(node.Position())), KindOf(*item)};
    if (const auto role = node.GetComponent<BubbleRole>()) placed.fixed = role->keepsPlace;
    placed.waitsForTap = waitsForTap;
    if (docked) {
      // About its own spot, where it needs no arrow.
      placed.fixed = true;
      placed.anchor = box->Center();
    }
    const Shown* shown = shown_.Find(node.InstanceId());
    if (shown && shown->stoodAside) placed.lastShift = shown->aside;
    if (shown && shown->drawnAt && node.InstanceId() == held) {
      placed.heldShift = IsSteadied(*item) ? *shown->drawnAt - at : shown->shift;
      placed.heldPinned = shown->pinned;
      // One that a mouse only nears still keeps off the people, as it would unheld.
      placed.heldByPointer = !heldNear_;
    }
    placed.underHand =
        hand && shown && !shown->hidden && Rect(box->min + shown->shift, box->max + shown->shift).Overlaps(*hand);
    boxes.push_back(placed);
    things.push_back(follower ? follower->FollowTarget() : nullptr);
  }
  // A tip about work whose own bubble shows would be that bubble twice: the bubble that does the work speaks for it.
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].kind != BubbleKind::Guide || !things[i]) continue;
    for (size_t j = 0; j < boxes.size() && !boxes[i].givesWay; ++j) {
      boxes[i].givesWay = boxes[j].kind == BubbleKind::Act && things[j] && IsSameThing(*things[i], *things[j]);
    }
  }
  // Talk is the world's murmur: a panel that the player opens over the home screen has their ear, and the talk waits.
  // A bubble lent to a panel, such as a street race's guests' words, is that panel's own and goes on.
  const bool panelOpen = Korvel::UIManager::Instance().GetLayerCount(kHomePanel) > 1;
  // A window over the bubbles has just closed: each that showed keeps its place by its thing, with its arrow if it had
  // one, while the player finds and taps what they saw; a bubble that has just come is placed about them.
  if (Settles(edges, panelOpen)) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Shown* shown = shown_.Find(items_[i]);
      if (!shown || shown->hidden || boxes[i].heldShift) continue;
      boxes[i].heldShift = shown->shift;
      boxes[i].heldPinned = shown->pinned;
    }
  }
  const Rect screenRect = engine::Screen::Reach();  // the window, beside the screen too
  const bool anyGuide =
      std::any_of(boxes.begin(), boxes.end(), [](const BubbleBox& b) { return b.kind == BubbleKind::Guide; });
  const KeptClear keepClear = anyGuide ? TablesAndPeople() : KeptClear();
  const std::vector<BubbleSpot> spots =
      PlaceBubbles(boxes, screenRect, edges, keepClear.tables, keepClear.people, hand);

  std::vector<std::optional<Vec2>> drawnAt(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (const Shown* shown = shown_.Find(items_[i])) drawnAt[i] = shown->shift;
  }
  const std::vector<Vec2> glides =
      GlideBubbles(boxes, spots, drawnAt, screenRect, edges, frames > 0 ? dt / frames : 0, frames);
  for (auto& [id, shown] : shown_) shown.seen = false;
  // What a pin's trail of dots leaves out: every bubble as it is drawn this frame, and the widgets of the screen.
  std::vector<Rect> drawnBoxes = edges;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!spots[i].hidden) drawnBoxes.push_back(Rect{boxes[i].box.min + glides[i], boxes[i].box.max + glides[i]});
  }
  int pinCount = 0;
  std::vector<int> stillPinned;
  std::set<std::string_view> captioned;
  for (size_t i = 0; i < items.size(); ++i) {
    engine::Node& node = items[i]->GetNode();
    const BubbleSpot& spot = spots[i];
    const bool joins = !shown_.Contains(node.InstanceId());
    const float waited = waitedAfter(node.InstanceId());
    Shown& shown = shown_[node.InstanceId()];
    const bool quiet = spot.hidden || (panelOpen && boxes[i].kind == BubbleKind::Talk && !items[i]->IsLent());
    const float alpha = quiet ? 0.0f : 1.0f;
    shown.shift = glides[i];
    // One that gives way to another bubble about its thing goes at once, so that the thing never shows two.
    shown.alpha =
        joins || boxes[i].givesWay ? alpha : shown.alpha + std::clamp(alpha - shown.alpha, -dt * kFade, dt * kFade);
    shown.waited = waited;
    shown.dockedAt = docks[i];
    shown.aside = spot.shift;
    shown.pinned = spot.pinned;
    shown.hidden = spot.hidden;
    // A guide that stands off in the open, clear of the tables, keeps that place too while it stays clear.
    shown.stoodAside = (!spot.pinned || (boxes[i].kind == BubbleKind::Guide && !spot.outOfSight)) && !spot.hidden &&
                       spot.shift != Vec2(0);
    shown.seen = true;
    shown.restBox = restBoxes[i];
    shown.node = engine::Ref<engine::Node>(&node);
    node.SetPosition(node.Position() + engine::Vec3(shown.shift / engine::UiSpace::kPixelsPerUnit, 0));
    shown.drawnAt = engine::UiSpace::ToScreen(Vec2(node.Position()));
    const auto fade = node.GetOrAddComponent<engine::CanvasGroup>();
    fade->alpha = shown.alpha;
    fade->blocksTaps = !quiet;
    // One line for each kind of wait is enough: a second bill out of sight says nothing new.
    if (const auto role = node.GetComponent<BubbleRole>(); role && role->caption) {
      const bool waits = boxes[i].kind == BubbleKind::Act && (shown.waited >= kSayAfter || role->saysAtOnce) &&
                         std::find(saysWhy.begin(), saysWhy.end(), node.InstanceId()) != saysWhy.end();
      const bool says = (spot.pinned || waits) && !spot.hidden && captioned.insert(typeid(*items[i]).name()).second;
      role->ShowCaption(says, IsPointedAt(*items[i]));
      if (says) role->KeepCaptionWithin(screenRect, edges);
    }
    // Docked, it stands over nothing of the world to point at.
    if (const auto role = node.GetComponent<BubbleRole>()) role->ShowTail(!spot.pinned && !docks[i]);
    items[i]->UpdatePos();  // its finger

    const Rect box{boxes[i].box.min + shown.shift, boxes[i].box.max + shown.shift};
    placed_.push_back({items[i], box, spot.pinned, spot.hidden});
    if (spot.pinned && !spot.hidden) {
      BubblePin& pin = Pin(pinCount++);
      pin.GetNode().SetActive(true);
      const auto follower = node.GetComponent<NameFollowObject>();
      const engine::Ref<engine::Node> target = follower ? follower->FollowTarget() : nullptr;
      // Once the camera has gone there, a thing that the camera cannot bring out from under the HUD is acted on
      // where its bubble stands; so is a thing in plain sight whose bubble only found no room beside it.
      const bool glided = target && glided_.Contains(target->InstanceId());
      const auto role = node.GetComponent<BubbleRole>();
      const bool actsHere = role && role->actsFromTheEdge;
      // One that stands off from a thing in sight leads the eye to it.
      const bool catches = boxes[i].kind == BubbleKind::Act && spot.outOfSight && !glided && !actsHere;
      // The task bubble's arrow shows the way to where its task is done.
      std::optional<Vec2> way;
      if (boxes[i].kind == BubbleKind::Guide && dynamic_cast<TaskChatHudItem*>(items[i].Get())) {
        if (const engine::Ref<engine::Camera> camera = CameraEx::Scene()) way = TaskWayOnScreen(*camera);
      }
      pin.Show(box, way.value_or(boxes[i].anchor), target, catches, !spot.outOfSight || way, drawnBoxes);
      const engine::Ref<engine::Button> own = catches ? node.GetComponentInChildren<engine::Button>() : nullptr;
      pin.AlsoPresses(role && role->actsAsItGlides ? own : nullptr);
      pin.PressesInView(own);
      if (target) stillPinned.push_back(target->InstanceId());
    }
  }
  glided_.RemoveIf([&](int id) { return std::find(stillPinned.begin(), stillPinned.end(), id) == stillPinned.end(); });
  for (int i = pinCount; i < pins_.Count(); ++i) pins_[i]->GetNode().SetActive(false);
  // A bubble that leaves the layout, to its pool or to a hidden layer, comes back whole.
  std::vector<int> gone;
  for (const auto& [id, shown] : shown_) {
    if (!shown.seen) gone.push_back(id);
  }
  for (int id : gone) LetGo(id);
}

void BubbleLayout::LetGo(int id) {
  const Shown* shown = shown_.Find(id);
  if (!shown) return;
  if (shown->node) {
    if (const auto fade = shown->node->GetComponent<engine::CanvasGroup>()) fade->alpha = 1, fade->blocksTaps = true;
    if (const auto role = shown->node->GetComponent<BubbleRole>()) {
      if (role->caption) role->caption->SetActive(false);
      role->ShowTail(true);
    }
  }
  shown_.Remove(id);
}
