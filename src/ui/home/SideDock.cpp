#include "ui/home/SideDock.h"

#include <cmath>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/world/input/HandRest.h"

namespace {

constexpr float kGapAbove = 24;         // between the column and what it stands above, in design pixels
constexpr float kSmallestScale = 0.6f;  // past this a button's caption could no longer be read
constexpr float kScaleStep = 0.01f;     // smaller changes are not worth a new layout
constexpr float kAimMargin = 60;        // design pixels round the dock in which a pointer still aims at it

// The buttons of the column: each child of a row or column in the dock that holds a button and is no column itself.
void CollectButtons(engine::Node& node, std::vector<engine::Ref<engine::Node>>& found) {
  const bool isColumn = node.GetComponent<engine::LayoutGroup>().Get() != nullptr;
  for (engine::Node* child : node.ChildNodes()) {
    if (!child->IsActiveSelf()) continue;
    if (child->GetComponent<engine::LayoutGroup>()) {
      CollectButtons(*child, found);
    } else if (isColumn && child->GetComponentInChildren<engine::Button>()) {
      found.emplace_back(child);
    }
  }
}

}  // namespace

void SideDock::Describe(engine::Type<SideDock>& type) {
  type.Base<UIBind>().Required("back", &SideDock::back).Field("below", &SideDock::below);
}

void SideDock::OnEnable() {
  // What the dock holds as the screen opens is in it from the start.
  admitted_.clear();
  waiting_.clear();
  std::vector<engine::Ref<engine::Node>> buttons;
  CollectButtons(GetNode(), buttons);
  for (const auto& button : buttons) admitted_.push_back(button->InstanceId());
  OnUpdate();
  game::update().Add(this);
}

void SideDock::OnDisable() { game::update().Remove(this); }

// Offers come and go with their times, and features open as the game goes on: the panel follows them.
void SideDock::OnUpdate() {
  AdmitNewcomers();
  const bool any = static_cast<bool>(GetNode().GetComponentInChildren<engine::Button>());
  if (back->IsActiveSelf() != any) back->SetActive(any);
  FitAbove();
}

void SideDock::AdmitNewcomers() {
  std::vector<engine::Ref<engine::Node>> buttons;
  CollectButtons(GetNode(), buttons);
  std::vector<int> present;
  for (const auto& button : buttons) present.push_back(button->InstanceId());
  // One that has gone comes back as a newcomer.
  std::erase_if(admitted_, [&](int id) { return std::find(present.begin(), present.end(), id) == present.end(); });
  std::erase_if(waiting_, [&](const auto& held) {
    return std::find(present.begin(), present.end(), held.first) == present.end();
  });
  const double now = engine::Time::RealNow();
  const bool aimedAt = IsPointerOver();
  for (const auto& button : buttons) {
    const int id = button->InstanceId();
    if (std::find(admitted_.begin(), admitted_.end(), id) != admitted_.end()) continue;
    auto held = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& h) { return h.first == id; });
    if (held == waiting_.end()) {
      if (!aimedAt) {
        admitted_.push_back(id);
        continue;
      }
      waiting_.emplace_back(id, now);
      Hold(*button, true);
      continue;
    }
    // A pointer that rests over the dock for long is not about to tap: the button comes once no finger is down.
    const bool waitedLong = now - held->second >= HandRest::kLongestWaitSeconds && !engine::Input::IsPointerHeld();
    if (aimedAt && !waitedLong) continue;
    Hold(*button, false);
    waiting_.erase(held);
    admitted_.push_back(id);
  }
}

bool SideDock::IsPointerOver() const {
  const auto rect = GetNode().GetRect();
  if (!rect) return false;
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect()).Expanded(kAimMargin);
  return shown.Contains(engine::Input::PointerPosition());
}

void SideDock::Hold(engine::Node& button, bool holds) {
  button.GetOrAddComponent<engine::LayoutItem>()->ignoreLayout = holds;
  if (button.ParentNode()) engine::Layout::MarkDirty(*button.ParentNode());
  const auto shade = button.GetOrAddComponent<engine::CanvasGroup>();
  shade->alpha = holds ? 0.0f : 1.0f;
  shade->blocksTaps = !holds;
}

void SideDock::FitAbove() {
  engine::Node& node = GetNode();
  const engine::Node* parent = node.ParentNode();
  if (!parent || !node.GetRect()) return;
  float scale = 1;
  const engine::Rect own = node.GetRect()->LocalRect();
  if (below && below->IsActiveInHierarchy() && below->GetRect() && own.Height() > 0) {
    // In the parent's space, where the column's own scale does not count.
    const engine::Rect floor = below->GetRect()->WorldRect();
    const float floorTop = parent->InverseTransformPoint(engine::Vec3(floor.min.x, floor.max.y, 0)).y;
    const float top = node.LocalPosition().y + own.max.y * shownScale_;
    scale = engine::Clamp((top - floorTop - kGapAbove) / own.Height(), kSmallestScale, 1.0f);
  }
  if (std::abs(scale - shownScale_) < kScaleStep) return;
  shownScale_ = scale;
  node.SetLocalScale(engine::Vec3(scale, scale, 1));
}
