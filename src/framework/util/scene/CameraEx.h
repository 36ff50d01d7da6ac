#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Node;
class RectTransform;
}  // namespace engine

enum class CameraEnum { UIMain = 1, UITip, Model, Scene };

// The game's cameras by role, and conversions between the world, the screen and the plane of an interface rectangle.
// Projecting through an empty slot throws; a rectangle that is not live gives zero.
namespace CameraEx {

using engine::Camera;
using engine::RectTransform;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// Null for an empty slot, and for a value that names none.
Ref<Camera> Get(CameraEnum slot);
void Set(CameraEnum slot, Ref<Camera> camera);
inline Ref<Camera> UIMain() { return Get(CameraEnum::UIMain); }
inline Ref<Camera> UITip() { return Get(CameraEnum::UITip); }
inline Ref<Camera> Model() { return Get(CameraEnum::Model); }
inline Ref<Camera> Scene() { return Get(CameraEnum::Scene); }
inline void SetUICamera(Ref<Camera> camera) { Set(CameraEnum::UIMain, camera); }
inline void SetSceneCamera(Ref<Camera> camera) { Set(CameraEnum::Scene, camera); }

Vec3 WorldToScreenPos(Vec3 world, Ref<Camera> camera);
// The point of the rectangle that covers what `camera` shows at `world`.
Vec3 WorldToLocalPos(Ref<RectTransform> rect, Vec3 world, Ref<Camera> camera = Scene());
// Without an interface camera, the interface is taken to lie directly on the screen.
Vec3 ScreenToLocalPos(Ref<RectTransform> rect, Vec2 screen);
// The part of the world that the camera shows.
void CalculateCameraRect(const Camera& camera, float& xMin, float& yMin, float& xMax, float& yMax);

}  // namespace CameraEx

// Placing nodes by world and screen points.
namespace TransformExtension {

using engine::Camera;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// The interface camera for a node with a rectangle, else the world's.
Ref<Camera> GetCamera(Ref<Node> transform);
// Both are zero for a node that is not live, and use GetCamera unless a camera is given.
Vec2 GetScreenPos(Ref<Node> transform, Ref<Camera> camera = {});
Vec2 GetUIPos(Ref<Node> transform, Ref<engine::RectTransform> uiParent, Ref<Camera> camera = {});

// These move an interface node over a world point, a screen point or another node. A node without a parent goes to
// the origin; a parent without a rectangle throws.
void SetWorldPos(Node& transform, Vec3 world, Ref<Camera> camera = {});
void SetWorldPos(Node& transform, Vec3 world, CameraEnum slot);
void SetUIScreenPos(Node& transform, Vec2 screen);
void SyncUIPos(Node& transform, Ref<Node> target);
// Moves a world node under a screen point, into the plane of the world's camera.
void Set3DScreenPos(Node& transform, Vec2 screen);

}  // namespace TransformExtension

namespace TransformEx {

// Moves a node to where the interface camera sees a screen point; its z stays.
void SetScreenPosition(engine::Ref<engine::Node> target, engine::Vec3 screen);

}  // namespace TransformEx
