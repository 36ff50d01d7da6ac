#pragma once

#include "framework/core/boot/IFrameworkComponent.h"
#include "game/world/input/TouchActions.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

// Which colliders a tap looks for. The world is flat, so both kinds mean the same ones.
enum class TapType { None = 0, Collision3D = 1, Collision2D = 2, All = -1 };
ENGINE_ENUM_NAMES(TapType, None, Collision3D, Collision2D, All)

// Hands taps on the world to the `ITouchAction`s under the finger, the newest first, until one takes the tap.
class TapManager : public Core::IFrameworkComponent {
 public:
  static void Describe(engine::Type<TapManager>& type);

  void OnTap(const engine::Gesture& gesture);
  // Of the kinds of gesture, only touches and taps count.
  void AddTouchType(engine::GestureKind kind);
  void RemoveTouchType(engine::GestureKind kind);
  void EnableLayer(TapLayer layer) { _tapLayer |= static_cast<int>(layer); }
  void DisableLayer(TapLayer layer) { _tapLayer &= ~static_cast<int>(layer); }
  void EnableTouch(bool enable) { enableTouch = enable; }
  void ClearDisableTouch() { enableTouch = false; }
  // Cameras are tried in the order they were added. Without any, the main camera is.
  void AddCamera(engine::Ref<engine::Camera> camera);
  void RemoveCamera(engine::Ref<engine::Camera> camera) { _cameras.Remove(camera); }
  void InnerDestroy() override;

  bool penetrate = false;  // a taken tap goes on to what lies below

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Raycast(const engine::Gesture& gesture, engine::Ref<engine::Camera> camera);
  void HandleTouch(const engine::Gesture& gesture, const engine::Collider& collider);

  engine::List<engine::Ref<engine::Camera>> _cameras;
  engine::List<engine::GestureKind> touchTypes{engine::GestureKind::SingleTap};
  bool enableTouch = true;
  int _tapLayer = std::numeric_limits<int>::max();
  TapType _tapType = TapType::Collision3D;
  int64_t _touchId = 0;
  bool isTouched = false;
};

// Lets taps go through a camera for as long as its own node lives.
class TapManagerCamera : public engine::Component {
 public:
  static void Describe(engine::Type<TapManagerCamera>& type);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Camera> camera;
};
