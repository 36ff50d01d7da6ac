#include "ui/home/SideDock.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/core/update/UpdateSystem.h"

namespace {

constexpr float kGapAbove = 24;         // between the column and what it stands above, in design pixels
constexpr float kSmallestScale = 0.6f;  // past this a button's caption could no longer be read
constexpr float kScaleStep = 0.01f;     // smaller changes are not worth a new layout

}  // namespace

void SideDock::Describe(engine::Type<SideDock>& type) {
  type.Base<UIBind>().Required("back", &SideDock::back).Field("below", &SideDock::below);
}

void SideDock::OnEnable() {
  OnUpdate();
  game::update().Add(this);
}

void SideDock::OnDisable() { game::update().Remove(this); }

// Offers come and go with their times, and features open as the game goes on: the panel follows them.
void SideDock::OnUpdate() {
  const bool any = static_cast<bool>(GetNode().GetComponentInChildren<engine::Button>());
  if (back->IsActiveSelf() != any) back->SetActive(any);
  FitAbove();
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
