#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

// Where something may be dragged to.
class IDragArea : public engine::Component {
 public:
  virtual engine::Vec3 GetValidPos(engine::Vec3 pos) const { return Contains(pos) ? pos : ClosestPoint(pos); }
  virtual bool Contains(engine::Vec3 pos) const = 0;
  virtual engine::Vec3 ClosestPoint(engine::Vec3 pos) const = 0;
};

// The bounds of a collider; everywhere when it has none.
class BoxDragArea : public IDragArea {
 public:
  static void Describe(engine::Type<BoxDragArea>& type);
  bool Contains(engine::Vec3 pos) const override { return ClosestPoint(pos) == pos; }
  engine::Vec3 ClosestPoint(engine::Vec3 pos) const override;

  engine::Ref<engine::Collider> boxEdge;
};

class IDragMoveTarget : public engine::Component {
 public:
  virtual void MoveDelta(engine::Vec3 delta) = 0;
  virtual void StopMove() = 0;
};

// Lets a swipe drag the world under a camera: the node glides after a target that moves against the finger.
class DragMoveXY : public IDragMoveTarget {
 public:
  static void Describe(engine::Type<DragMoveXY>& type);

  void MoveDelta(engine::Vec3 delta) override { SetTargetPos(targetPos + delta, false); }
  void StopMove() override { SyncPosition(); }
  void SyncPosition() { targetPos = GetNode().Position(); }
  // Goes there at once, whatever the area.
  void SetPosition(engine::Vec3 pos);
  // With `isFocus`, goes there at once.
  void SetTargetPos(engine::Vec3 pos, bool isFocus);
  void SetUpdate(bool follows) { isUpdate = follows; }

  bool isDragging = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void OnSwipe(const engine::Gesture& gesture);

  engine::Ref<engine::Camera> camera;
  bool isUpdate = true;
  engine::Vec3 speed{5};
  engine::Vec3 targetPos;
  engine::Ref<IDragArea> area;
  bool isMoveEnd = false;
};
