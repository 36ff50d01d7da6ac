/*
 * Turns swipes into a glide of the node towards targetPos. A swipe step moves only the target,
 * held inside the area if there is one, and Update then closes part of the gap each frame. A swipe
 * that starts over the UI does not set isDragging, so its later steps are ignored.
 */
#include "framework/ui/controls/DragMoveXY.h"

#include "engine/nav/Collider.h"
#include "engine/render/Camera.h"

using engine::GestureKind;
using engine::Gestures;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr GestureKind kSwipeSteps[] = {GestureKind::SwipeStart, GestureKind::Swipe, GestureKind::SwipeEnd};
constexpr float kRestingDistance = 0.1f;

}  // namespace

void BoxDragArea::Describe(engine::Type<BoxDragArea>& type) {
  type.Base<Component>().Field("boxEdge", &BoxDragArea::boxEdge);
}

Vec3 BoxDragArea::ClosestPoint(Vec3 pos) const {
  // Keeps the given z, so Contains tests x and y alone.
  return boxEdge ? Vec3(boxEdge->Bounds().ClosestPoint(pos), pos.z) : pos;
}

void DragMoveXY::Describe(engine::Type<DragMoveXY>& type) {
  type.Base<Component>()
      .Required("camera", &DragMoveXY::camera)
      .Field("isUpdate", &DragMoveXY::isUpdate)
      .Field("speed", &DragMoveXY::speed)
      .Field("area", &DragMoveXY::area)
      .Action("OnPointerDown", &DragMoveXY::StopMove);
}

void DragMoveXY::SetPosition(Vec3 pos) { GetNode().SetPosition(targetPos = pos); }

void DragMoveXY::SetTargetPos(Vec3 pos, bool isFocus) {
  // Limiting the target itself keeps a drag past the edge from piling up, so turning back takes
  // effect at once.
  targetPos = area ? area->GetValidPos(pos) : pos;
  if (isFocus) GetNode().SetPosition(targetPos);
}

void DragMoveXY::OnEnable() {
  for (const GestureKind kind : kSwipeSteps) Gestures::On(kind).Add({this, &DragMoveXY::OnSwipe});
  SyncPosition();
}

void DragMoveXY::OnDisable() {
  for (const GestureKind kind : kSwipeSteps) Gestures::On(kind).Remove({this, &DragMoveXY::OnSwipe});
}

void DragMoveXY::OnSwipe(const engine::Gesture& gesture) {
  if (gesture.kind == GestureKind::SwipeStart && !gesture.isOverUI) {
    StopMove();
    isMoveEnd = false;
    isDragging = true;
  } else if (gesture.kind == GestureKind::Swipe && isDragging) {
    // Subtracting two converted points cancels the camera's own position; a swipe worth 2 units to
    // the right gives -2 in x.
    MoveDelta(camera->ScreenToWorldPoint(Vec2()) - camera->ScreenToWorldPoint(gesture.deltaPosition));
  } else if (gesture.kind == GestureKind::SwipeEnd) {
    isDragging = false;
  }
}

void DragMoveXY::Update() {
  if (!isUpdate || isMoveEnd) return;
  const Vec3 position = GetNode().Position();
  isMoveEnd = !isDragging && glm::distance(position, targetPos) <= kRestingDistance;
  // At speed 5, a frame of 0.02 s covers a tenth of the gap; the clamp stops frames longer than
  // 0.2 s from overshooting.
  GetNode().SetPosition(position + (targetPos - position) * glm::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f));
}
