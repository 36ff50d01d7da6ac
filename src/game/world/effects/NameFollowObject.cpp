#include "game/world/effects/NameFollowObject.h"

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "framework/util/scene/CameraEx.h"

namespace {

// A thing that goes this far in a moment, such as one set down somewhere else, is followed there at once.
constexpr float kFarUnits = 4;

}  // namespace

void NameFollowObject::Describe(engine::Type<NameFollowObject>& type) {
  type.Base<engine::Component>().Field("catchUp", &NameFollowObject::catchUp);
}

void NameFollowObject::SetFollowTarget(engine::Ref<engine::Node> target) {
  _followTarget = target;
  followed_.reset();
  Init();
  UpdatePos();
}

engine::Vec3 NameFollowObject::Followed() {
  const engine::Vec3 point = _followTarget->Position();
  if (catchUp <= 0) return point;
  // It is placed more than once a frame, as the cameras and the bubbles' layout move; it goes its way once a frame.
  const int64_t frame = engine::Time::FrameCount();
  if (!followed_ || glm::distance(engine::Vec2(*followed_), engine::Vec2(point)) > kFarUnits) {
    followed_ = point;
  } else if (frame != followedFrame_) {
    const float share = 1 - std::exp(-engine::Time::DeltaTime() / catchUp);
    followed_ = engine::Vec3(glm::mix(engine::Vec2(*followed_), engine::Vec2(point), share), point.z);
  }
  followedFrame_ = frame;
  return *followed_;
}

void NameFollowObject::Init() {
  _MainCamera = CameraEx::Scene();
  _UICamera = CameraEx::UIMain();
}

void NameFollowObject::UpdatePos() {
  if (!_followTarget || !_MainCamera || !_UICamera) return;
  const engine::Vec2 screen = _MainCamera->WorldToScreenPoint(Followed());
  const engine::Vec2 at(_UICamera->ScreenToWorldPoint(screen));
  // Most tags stand over a table or a station that does not move, under a camera at rest. Placing such a tag again
  // would give it the very place it has, so it is left there; whatever moved it since (the bubbles' layout) is seen.
  engine::Node& node = GetNode();
  const Placed now{at, node.LocalPosition(), ParentFrame(node), engine::RectTransform::Changes()};
  if (placed_ && placed_->Same(now)) return;
  node.SetPosition(at);
  placed_ = Placed{at, node.LocalPosition(), now.parent, engine::RectTransform::Changes()};
}

engine::Node::Frame NameFollowObject::ParentFrame(const engine::Node& node) {
  const engine::Node* parent = node.ParentNode();
  return parent ? parent->WorldFrame() : engine::Node::Frame{};
}

bool NameFollowObject::Placed::Same(const Placed& other) const {
  const auto sameAffine = [](const engine::Affine& a, const engine::Affine& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
  };
  return at == other.at && local == other.local && sameAffine(parent.placement, other.parent.placement) &&
         parent.z == other.parent.z && rects == other.rects;
}

void NameFollowObject::OnEnable() {
  engine::Loop::On(engine::Phase::Followers).Add({this, &NameFollowObject::UpdatePos});
}

void NameFollowObject::OnDisable() {
  engine::Loop::On(engine::Phase::Followers).Remove({this, &NameFollowObject::UpdatePos});
}
