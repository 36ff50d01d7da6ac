/*
 * Keeps one camera per role and carries points between world, screen and interface through them. A
 * world point is first projected to the screen by the camera that shows it, then taken back
 * through the UIMain camera into the local space of a rectangle. The TransformExtension functions
 * build on these two steps, with a node's parent as the rectangle, since a local position is
 * measured from the parent. Cameras have to be set before anything is projected.
 */
#include "framework/util/scene/CameraEx.h"

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace CameraEx {
namespace {

struct Registry {
  engine::OrderedMap<CameraEnum, Ref<Camera>> cameras;
};

}  // namespace

Ref<Camera> Get(CameraEnum slot) { return engine::PerRun<Registry>().cameras.Get(slot); }

void Set(CameraEnum slot, Ref<Camera> camera) { engine::PerRun<Registry>().cameras[slot] = camera; }

Vec3 WorldToScreenPos(Vec3 world, Ref<Camera> camera) { return camera->WorldToScreenPoint(world); }

// The rectangle is tested before the projection, so without one the camera is not used and may be
// null.
Vec3 WorldToLocalPos(Ref<RectTransform> rect, Vec3 world, Ref<Camera> camera) {
  return rect ? ScreenToLocalPos(rect, WorldToScreenPos(world, camera)) : Vec3(0);
}

// Goes from screen to world to the rectangle's local space. Without a UIMain camera, screen units
// count as world units: (300, 200) on a rectangle at (100, 50), neither turned nor scaled, gives
// (200, 150, 0).
Vec3 ScreenToLocalPos(Ref<RectTransform> rect, Vec2 screen) {
  if (!rect) return Vec3(0);
  const Ref<Camera> camera = UIMain();
  const Vec3 local =
      rect->GetNode().InverseTransformPoint(camera ? camera->ScreenToWorldPoint(screen) : Vec3(screen, 0));
  // Depth is dropped, so the result lies in the rectangle's own plane.
  return {local.x, local.y, 0};
}

void CalculateCameraRect(const Camera& camera, float& xMin, float& yMin, float& xMax, float& yMax) {
  const engine::Rect view = camera.ViewRect();
  xMin = view.min.x;
  yMin = view.min.y;
  xMax = view.max.x;
  yMax = view.max.y;
}

}  // namespace CameraEx

namespace TransformExtension {
namespace {

// Null for a node without a parent, which the conversions turn into the origin. A parent without a
// rectangle is an error, as there is no interface plane to measure in.
Ref<engine::RectTransform> ParentRect(const Node& node) {
  const Ref<Node> parent = node.Parent();
  if (parent && !parent->GetRect()) throw engine::Error("The parent of " + node.Path() + " has no rectangle");
  return parent ? parent->GetRect() : nullptr;
}

}  // namespace

Ref<Camera> GetCamera(Ref<Node> transform) {
  return transform && transform->GetRect() ? CameraEx::UIMain() : CameraEx::Scene();
}

Vec2 GetScreenPos(Ref<Node> transform, Ref<Camera> camera) {
  if (!transform) return Vec2(0);
  if (!camera) camera = GetCamera(transform);
  // Camera::Main() steps in when the slot that GetCamera picked is empty.
  return CameraEx::WorldToScreenPos(transform->Position(), camera ? camera : Camera::Main());
}

Vec2 GetUIPos(Ref<Node> transform, Ref<engine::RectTransform> uiParent, Ref<Camera> camera) {
  if (!transform) return Vec2(0);
  return CameraEx::WorldToLocalPos(uiParent, transform->Position(), camera ? camera : GetCamera(transform));
}

void SetWorldPos(Node& transform, Vec3 world, Ref<Camera> camera) {
  transform.SetLocalPosition(
      CameraEx::WorldToLocalPos(ParentRect(transform), world, camera ? camera : CameraEx::Scene()));
}

// Uses the slot as it stands: an empty one does not fall back to the Scene camera, unlike in the
// overload above.
void SetWorldPos(Node& transform, Vec3 world, CameraEnum slot) {
  transform.SetLocalPosition(CameraEx::WorldToLocalPos(ParentRect(transform), world, CameraEx::Get(slot)));
}

void SetUIScreenPos(Node& transform, Vec2 screen) {
  transform.SetLocalPosition(CameraEx::ScreenToLocalPos(ParentRect(transform), screen));
}

// The target may be a world or an interface node, since GetScreenPos picks the camera by whether
// it has a rectangle.
void SyncUIPos(Node& transform, Ref<Node> target) {
  if (target) SetUIScreenPos(transform, GetScreenPos(target));
}

void Set3DScreenPos(Node& transform, Vec2 screen) {
  transform.SetPosition(CameraEx::Scene()->ScreenToWorldPoint(screen));
}

}  // namespace TransformExtension

void TransformEx::SetScreenPosition(engine::Ref<engine::Node> target, engine::Vec3 screen) {
  if (target) target->SetPosition(engine::Vec2(CameraEx::UIMain()->ScreenToWorldPoint(screen)));
}
