#include "ui/home/SteadyColumn.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "game/world/input/HandRest.h"

namespace {

constexpr float kAimMargin = 60;  // design pixels round the column in which a pointer still aims at it

// The buttons of the column: each child of a row or column in it that holds a button and is no column itself.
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

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void SteadyColumn::Describe(engine::Type<SteadyColumn>& type) { type.Base<engine::Component>(); }

void SteadyColumn::OnEnable() {
  // What the column holds as the screen opens is in it from the start.
  admitted_.clear();
  waiting_.clear();
  aimedAt_.reset();
  std::vector<engine::Ref<engine::Node>> buttons;
  CollectButtons(GetNode(), buttons);
  for (const auto& button : buttons) admitted_.push_back(button->InstanceId());
  // Before the rows and columns are laid out, so that a button that came in this frame never shows in the column for
  // a frame before it is held back.
  engine::Loop::On(engine::Phase::Arrange).Add({this, &SteadyColumn::Admit});
}

void SteadyColumn::OnDisable() {
  engine::Loop::On(engine::Phase::Arrange).Remove({this, &SteadyColumn::Admit});
  // One that still waits comes back whole with the screen, as one that the column held from the start.
  std::vector<engine::Ref<engine::Node>> buttons;
  CollectButtons(GetNode(), buttons);
  for (const auto& button : buttons) {
    if (IsHeld(*button)) Hold(*button, false);
  }
  waiting_.clear();
}

bool SteadyColumn::IsHeld(const engine::Node& button) const {
  const int id = button.InstanceId();
  return std::any_of(waiting_.begin(), waiting_.end(), [id](const auto& held) { return held.first == id; });
}

void SteadyColumn::Admit() {
  std::vector<engine::Ref<engine::Node>> buttons;
  CollectButtons(GetNode(), buttons);
  std::vector<int> present;
  for (const auto& button : buttons) present.push_back(button->InstanceId());
  // One that has gone comes back as a newcomer.
  std::erase_if(admitted_, [&](int id) { return !Contains(present, id); });
  std::erase_if(waiting_, [&](const auto& held) { return !Contains(present, held.first); });

  const double now = engine::Time::RealNow();
  if (IsPointerOver()) aimedAt_ = now;
  const bool fingerDown = engine::Input::IsPointerHeld();
  const double still = HandRest::SecondsStill();
  const bool handAway = !aimedAt_ || now - *aimedAt_ >= kAfterSeconds;
  const bool mayCome = !fingerDown && handAway && still >= HandRest::kStillSeconds;
  for (const auto& button : buttons) {
    const int id = button->InstanceId();
    if (Contains(admitted_, id)) continue;
    auto held = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& h) { return h.first == id; });
    if (held == waiting_.end()) {
      if (mayCome) {
        admitted_.push_back(id);
        continue;
      }
      waiting_.emplace_back(id, now);
      Hold(*button, true);
      continue;
    }
    // A pointer that rests over the column for long is not about to tap, and a hand that never keeps still would
    // keep the button out for good: it comes once no finger is down.
    const double waited = now - held->second;
    const bool waitedLong =
        !fingerDown && ((waited >= HandRest::kLongestWaitSeconds && still >= HandRest::kRestSeconds) ||
                        waited >= HandRest::kRestlessSeconds);
    if (!mayCome && !waitedLong) continue;
    Hold(*button, false);
    waiting_.erase(held);
    admitted_.push_back(id);
  }
}

bool SteadyColumn::IsPointerOver() const {
  const auto rect = GetNode().GetRect();
  if (!rect) return false;
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect()).Expanded(kAimMargin);
  return shown.Contains(engine::Input::PointerPosition());
}

void SteadyColumn::Hold(engine::Node& button, bool holds) {
  button.GetOrAddComponent<engine::LayoutItem>()->ignoreLayout = holds;
  if (button.ParentNode()) engine::Layout::MarkDirty(*button.ParentNode());
  const auto shade = button.GetOrAddComponent<engine::CanvasGroup>();
  shade->alpha = holds ? 0.0f : 1.0f;
  shade->blocksTaps = !holds;
}
