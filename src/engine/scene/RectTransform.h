#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

// The rectangle of an interface node, in design pixels. The anchors pick a region of the parent's rectangle, from
// (0, 0) at its lower left to (1, 1); the rectangle is that region grown by `SizeDelta`, and the node's origin is its
// pivot. The anchored position is the pivot's offset from the same point of the anchor region.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
  void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
  // Makes the rectangle cover its parent's exactly.
  void Stretch();

  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The corners' offsets from the corners of the anchor region.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  // Worked out once and kept until a rectangle, a parent link or a field list changes anywhere.
  Vec2 Size() const;
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);

  // Sets the size delta of one axis: 0 is x, 1 is y.
  void SetLength(int axis, float length);
  // The length that a template or code asked for. An axis without one is left to layout.
  std::optional<float> GivenLength(int axis) const;
  bool IsStretched(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
  // For layout: sets the size delta without making it a given length.
  void Drive(Vec2 sizeDelta);

  // In the node's own space.
  Rect LocalRect() const;
  Rect WorldRect() const { return GetNode().LocalToWorld().Bounds(LocalRect()); }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

  bool isPlaced = false;  // by a layout, which then owns its size

  // A rectangle, the rectangle of a node or the parent of a node changed: every kept size is worked out again.
  static void NoteChange() { ++changes_; }
  // Moves on with every change that a rectangle's size or anchor point may follow from: what is kept with it stands
  // while it stands.
  static uint64_t Changes();

 private:
  friend class Node;

  Rect ParentRect() const;
  // The point of the parent's space that the anchored position counts from.
  Vec2 AnchorPoint() const;
  // Tells this node and those that hang on its rectangle that it changed.
  void Invalidate();
  static inline uint64_t changes_ = 0;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100};
  Vec2 given_{-1};
  mutable Vec2 size_{0};
  mutable uint64_t sizeAt_ = 0;  // the changes that `size_` was worked out at, 0 for never
};

}  // namespace engine
