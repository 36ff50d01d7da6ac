// Where a node stands. World placements are worked out on demand, and kept until something above them moves.
#include "engine/scene/Node.h"

#include <utility>

#include "engine/scene/RectTransform.h"

namespace engine {

Vec3 Node::LocalPosition() const { return rect_ ? position_ + Vec3(rect_->AnchorPoint(), 0) : position_; }

void Node::SetLocalPosition(Vec3 position) {
  position_ = rect_ ? position - Vec3(rect_->AnchorPoint(), 0) : position;
  InvalidatePlacement();
}

Vec3 Node::Position() const {
  const Vec2 origin = LocalToWorld().origin;
  return {origin.x, origin.y, worldZ_};
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
  eulerAngles_ = degrees;
  InvalidatePlacement();
}

Vec3 Node::EulerAngles() const { return parent_ ? parent_->EulerAngles() + eulerAngles_ : eulerAngles_; }

void Node::SetEulerAngles(Vec3 degrees) { SetLocalEulerAngles(parent_ ? degrees - parent_->EulerAngles() : degrees); }

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidatePlacement();
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

const Affine& Node::LocalToWorld() const {
  if (!placementStale_) return world_;
  Vec2 scale(scale_.x, scale_.y);
  if (eulerAngles_.y != 0) scale.x *= std::cos(eulerAngles_.y * kDegToRad);
  if (eulerAngles_.x != 0) scale.y *= std::cos(eulerAngles_.x * kDegToRad);
  world_ = Affine::From(LocalPosition(), eulerAngles_.z, scale);
  worldZ_ = position_.z;
  if (parent_) {
    world_ = parent_->LocalToWorld() * world_;
    worldZ_ += parent_->worldZ_;
  }
  placementStale_ = false;
  inverseStale_ = true;
  return world_;
}

Vec3 Node::TransformPoint(Vec3 local) const {
  const Vec2 point = LocalToWorld().Point(local);
  return {point.x, point.y, worldZ_ + local.z};
}

namespace {

// Subtracting the origin first keeps the precision far from the middle of the world, where the interface lies.
Vec3 Undo(const Affine& placement, const Affine& inverse, float z, Vec3 world) {
  const Vec2 point = inverse.Direction(Vec2(world) - placement.origin);
  return {point.x, point.y, world.z - z};
}

}  // namespace

// Name tags and bubbles ask their parents for this each time they move, so the inverse is kept.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Affine& placement = LocalToWorld();
  if (std::exchange(inverseStale_, false)) inverse_ = placement.Inverse();
  return Undo(placement, inverse_, worldZ_, world);
}

Node::Frame Node::WorldFrame() const {
  const Affine& placement = LocalToWorld();
  return {placement, worldZ_};
}

Vec3 Node::Frame::InverseTransformPoint(Vec3 world) const { return Undo(placement, placement.Inverse(), z, world); }

// A stale node has only stale nodes below it, so the walk can stop there.
void Node::InvalidatePlacement() {
  if (std::exchange(placementStale_, true)) return;
  for (Node* child : children_) child->InvalidatePlacement();
}

}  // namespace engine
