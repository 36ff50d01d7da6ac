#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/world/camera/RestaurantCamera.h"

class FacilityData;
namespace engine {
struct Gesture;
}

enum class CameraType { Main, UI };

// A group of region cameras.
struct CameraLayer {
  static void Describe(engine::Type<CameraLayer>& type);

  engine::List<engine::Ref<RestaurantCamera>> cameras;
};

// Holds the cameras of the world and of the interface. It switches the view between the regions, passes gestures on to
// the live one, and brings newly bought facilities into view.
class CameraController : public Korvel::ComponentSingleton<CameraController> {
 public:
  static void Describe(engine::Type<CameraController>& type);

  engine::Ref<engine::Camera> Main() const { return mainCamera; }
  engine::Ref<engine::Camera> UI() const { return uiCamera; }
  engine::Ref<RestaurantCamera> CurrentVirtualCamera() const { return currentVirtualCamera; }
  RestaurantRegion CurrentRegion() const { return currentVirtualCamera->Region(); }
  // Of the main camera's view at the start, in world units.
  float CameraHeight() const { return cameraHeight; }
  float CameraWidth() const { return cameraWidth; }
  // False while the view is on its way to a new facility.
  bool IsFacilityUnlockOver() const { return _facilityUnlockT <= 0; }
  // Zero without such a camera.
  engine::Vec3 ScreenToWorldPoint(CameraType type, engine::Vec2 screen) const;

  // The private rooms share one camera.
  void SwitchCameraByRegion(RestaurantRegion region);
  void ActiveVcam(engine::Ref<RestaurantCamera> camera, engine::BlendStyle style, float blendTime);
  void ActiveVcam(engine::Ref<RestaurantCamera> camera) {
    ActiveVcam(camera, engine::BlendStyle::EaseIn, vCamBlendTime);
  }

  void OnPinch(const engine::Gesture& gesture);
  void OnSwipeStart(const engine::Gesture& gesture);
  void OnSwipe(const engine::Gesture& gesture);
  void OnSwipeEnd(const engine::Gesture& gesture);

  // A camera is off until every request with false has been answered by one with true.
  void RequestEnable_UICamera(bool enable) { CountRequest(ui_off_count, enable); }
  void RequestEnable_MainCamera(bool enable) { CountRequest(main_off_count, enable); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  static void CountRequest(int& offCount, bool enable) { offCount = std::max(offCount + (enable ? -1 : 1), 0); }

  void Update() override;
  void OnFacilityUnlock(engine::Shared<FacilityData> facility);

  float designSize = 9.5f;  // half the height of the view at zoom 1
  engine::Vec2 designResolution{1080, 1920};
  engine::Ref<engine::CameraBrain> rigBrain;
  engine::List<CameraLayer> cameraLayers;
  engine::Ref<RestaurantCamera> defaultVirtualCamera;
  float vCamBlendTime = 0.3f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> uiCamera;

  engine::Ref<RestaurantCamera> currentVirtualCamera;
  float cameraHeight = 0;
  float cameraWidth = 0;
  int ui_off_count = 0;
  int main_off_count = 0;
  engine::OrderedMap<RestaurantRegion, engine::Ref<RestaurantCamera>> cameraMap;
  float _facilityUnlockTime = 0.8f;
  float _facilityUnlockT = 0;
};
