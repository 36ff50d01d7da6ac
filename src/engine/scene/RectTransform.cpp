/*
 * Works out a rectangle's size and anchor point from its parent's rectangle, and keeps the size
 * until something changes. When the anchors, pivot or size delta take a new value, Invalidate
 * moves on the shared change count, makes placements stale and tells the node, then does the same
 * for stretched children. Size() compares that count with the one it last worked at, and climbs
 * through ParentRect only when stretched.
 */
#include "engine/scene/RectTransform.h"

#include "engine/core/TypeInfo.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
  type.CountsWrites()
      .Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("size", &RectTransform::sizeDelta_)
      .Field("given", &RectTransform::given_);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}

void RectTransform::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({}, {});
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // A negative entry means that no length was given, so a given one is held at 0 or more, while
  // the size delta keeps its sign: -20 on a stretched axis is stored as 0 here and as -20 in
  // `sizeDelta_`.
  given_ = glm::max(sizeDelta, 0.0f);
  Drive(sizeDelta);
}

void RectTransform::SetLength(int axis, float length) {
  Vec2 sizeDelta = sizeDelta_;
  sizeDelta[axis] = length;
  given_[axis] = std::max(length, 0.0f);
  Drive(sizeDelta);
}

std::optional<float> RectTransform::GivenLength(int axis) const {
  return given_[axis] < 0 || IsStretched(axis) ? std::nullopt : std::optional(given_[axis]);
}

void RectTransform::Drive(Vec2 sizeDelta) {
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) Invalidate();
}

Vec2 RectTransform::AnchoredPosition() const { return GetNode().position_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Node& node = GetNode();
  node.position_ = Vec3(position, node.position_.z);
  node.InvalidatePlacement();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets 10 and 110 with a pivot of 0.5 give position 60 and size delta 100, from which
  // OffsetMin works back to 60 - 50 = 10.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

// A name tag or bubble asks for its parents' sizes each time it moves, and each of them asks its own parent.
Vec2 RectTransform::Size() const {
  const uint64_t now = Changes();
  if (sizeAt_ == now) return size_;
  size_ = anchorMin_ == anchorMax_ ? sizeDelta_ : sizeDelta_ + ParentRect().Size() * (anchorMax_ - anchorMin_);
  sizeAt_ = now;
  return size_;
}

// Starts at 1, since 0 in `sizeAt_` stands for never.
uint64_t RectTransform::Changes() { return 1 + changes_ + FieldWrites(); }

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_)); }

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size - size * pivot_};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Node& node = GetNode();
  return {node.TransformPoint({min.x, min.y, 0}), node.TransformPoint({min.x, max.y, 0}),
          node.TransformPoint({max.x, max.y, 0}), node.TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ParentRect() const {
  const Node* parent = GetNode().parent_;
  return parent && parent->rect_ ? parent->rect_->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Invalidate() {
  // Comes before the hooks, which would otherwise read the old size.
  NoteChange();
  Node& node = GetNode();
  node.InvalidatePlacement();
  node.Notify("OnRectChanged", &Component::OnRectChanged);
  for (int i = 0; i < node.ChildCount(); ++i) {
    RectTransform* child = node.children_[i]->rect_;
    // A child anchored to a point keeps its size, and InvalidatePlacement has already made its
    // position stale.
    if (child && child->anchorMin_ != child->anchorMax_) child->Invalidate();
  }
}

}  // namespace engine
