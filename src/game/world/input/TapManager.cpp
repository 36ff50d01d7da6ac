/*
 * Delivers taps on the world to the touch actions whose colliders lie under the finger. OnTap
 * stamps the dispatch with an id, Raycast walks the hits of each camera, and HandleTouch filters
 * by layer and gesture kind before it calls the action. The shared flag isTouched ends the walk
 * for all cameras once a tap is taken.
 */
#include "game/world/input/TapManager.h"

#include "engine/core/Time.h"
#include "engine/nav/Collider.h"
#include "engine/render/Camera.h"
#include "framework/core/boot/GameModule.h"

using engine::Gesture;
using engine::GestureKind;

void TapManager::Describe(engine::Type<TapManager>& type) {
  type.Base<IFrameworkComponent>()
      .Field("cameras", &TapManager::_cameras)
      .Field("touchTypes", &TapManager::touchTypes)
      .Field("enableTouch", &TapManager::enableTouch)
      .Field("penetrate", &TapManager::penetrate)
      .Field("tapLayer", &TapManager::_tapLayer)
      .Field("tapType", &TapManager::_tapType);
}

void TapManager::OnEnable() {
  for (const GestureKind kind : touchTypes) AddTouchType(kind);
}

void TapManager::OnDisable() {
  for (const GestureKind kind : touchTypes) RemoveTouchType(kind);
}

void TapManager::InnerDestroy() {
  _tapLayer = static_cast<int>(TapLayer::Default);
  IFrameworkComponent::InnerDestroy();
}

void TapManager::AddTouchType(GestureKind kind) {
  using enum GestureKind;
  // Other kinds are dropped silently, so a swipe listed in touchTypes never reaches OnTap.
  if (kind == TouchDown || kind == TouchUp || kind == SingleTap || kind == DoubleTap)
    engine::Gestures::On(kind).Add({this, &TapManager::OnTap});
}

void TapManager::RemoveTouchType(GestureKind kind) { engine::Gestures::On(kind).Remove({this, &TapManager::OnTap}); }

void TapManager::AddCamera(engine::Ref<engine::Camera> camera) {
  if (camera && !_cameras.Contains(camera)) _cameras.push_back(camera);
}

void TapManager::OnTap(const Gesture& gesture) {
  if (!IsEnabled() || !enableTouch || gesture.isOverUI || _tapType == TapType::None) return;
  // The frame number serves as the id of this dispatch. An action remembers the last id that
  // reached it, so one seen through two cameras answers only once.
  _touchId = engine::Time::FrameCount();
  isTouched = false;
  const auto cameras = _cameras.empty() ? engine::List<engine::Ref<engine::Camera>>{engine::Camera::Main()} : _cameras;
  for (const auto& camera : cameras) Raycast(gesture, camera);
}

void TapManager::Raycast(const Gesture& gesture, engine::Ref<engine::Camera> camera) {
  if (!camera || !camera->IsActiveAndEnabled()) return;
  const auto hits = engine::Collider::AllAt(camera->ScreenToWorldPoint(gesture.position));
  // Runs from the last hit to the first. Once isTouched is set, the remaining cameras fall through
  // this loop without a call.
  for (int i = hits.Count() - 1; i >= 0 && !isTouched; --i) {
    if (hits[i]) HandleTouch(gesture, *hits[i]);
  }
}

void TapManager::HandleTouch(const Gesture& gesture, const engine::Collider& collider) {
  const auto action = collider.GetComponent<ITouchAction>();
  if (!action || action->touchId == _touchId) return;
  // The mask must share a bit with the action's layer. After DisableLayer(Battle) clears bit 4, a
  // Battle action gives 0 and is skipped, while a Room action still gives 2.
  if (action->layer != TapLayer::None && (_tapLayer & static_cast<int>(action->layer)) <= 0) return;
  if (action->touchType != GestureKind::None && action->touchType != gesture.kind) return;
  // With penetrate on, isTouched stays false and the actions below get the tap as well.
  if (action->Touch(gesture, _touchId) && !penetrate) isTouched = true;
}

void TapManagerCamera::Describe(engine::Type<TapManagerCamera>& type) {
  type.Base<Component>().Field("camera", &TapManagerCamera::camera);
}

void TapManagerCamera::Start() {
  if (const auto taps = Core::GameModule::Get<TapManager>()) taps->AddCamera(camera);
}

void TapManagerCamera::OnDestroy() {
  // The manager may already be gone when this node is destroyed, hence the check.
  if (const auto taps = Core::GameModule::Get<TapManager>()) taps->RemoveCamera(camera);
}
