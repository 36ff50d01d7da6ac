/*
 * Decides which region camera is live and keeps the real cameras in step with it. Start prepares
 * the region cameras, files them by region and shows the default one; later switches replace
 * currentVirtualCamera, which gestures and unlocks then act on. Each Update applies the on and off
 * requests, runs down the unlock timer and serves the waiting glides before it advances the rig
 * brain.
 */
#include "game/world/camera/CameraController.h"

#include "engine/input/Gestures.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/scene/CameraEx.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/world/camera/TalkCamera.h"

void CameraLayer::Describe(engine::Type<CameraLayer>& type) { type.Field("cameras", &CameraLayer::cameras); }

void CameraController::Describe(engine::Type<CameraController>& type) {
  type.Base<Component>()
      .Field("designSize", &CameraController::designSize)
      .Field("designResolution", &CameraController::designResolution)
      .Required("rigBrain", &CameraController::rigBrain)
      .Field("cameraLayers", &CameraController::cameraLayers)
      .Required("defaultVirtualCamera", &CameraController::defaultVirtualCamera)
      .Field("vCamBlendTime", &CameraController::vCamBlendTime)
      .Required("mainCamera", &CameraController::mainCamera)
      .Required("uiCamera", &CameraController::uiCamera);
}

void CameraController::Awake() {
  ComponentSingleton::Awake();
  // One that was made on demand, in a scene without a restaurant, has no cameras.
  if (!mainCamera) return SetEnabled(false);
  // orthographicSize is half the height of the view: a size of 9.5 gives 19 units, and at an
  // aspect of 0.5625 a width of about 10.7.
  cameraHeight = 2 * mainCamera->orthographicSize;
  cameraWidth = cameraHeight * mainCamera->Aspect();
  CameraEx::SetUICamera(uiCamera);
  CameraEx::SetSceneCamera(mainCamera);
}

void CameraController::OnEnable() {
  game::event().Add(MsgType::FacilityUnlock, {this, &CameraController::OnFacilityUnlock});
}

void CameraController::OnDisable() {
  game::event().Remove(MsgType::FacilityUnlock, {this, &CameraController::OnFacilityUnlock});
}

void CameraController::Start() {
  // Height over width, 1920 / 1080 or about 1.78 by default. Init also gets 9.5 / 1.78, about
  // 5.34, and the camera multiplies the two again, so a zoom rate of 1 gives an orthographic size
  // of 9.5.
  const float designAspectRatio = designResolution.y / designResolution.x;
  for (int layer = 0; layer < cameraLayers.Count(); ++layer) {
    for (const auto& camera : cameraLayers[layer].cameras) {
      camera->Layer = layer;
      camera->Init(designAspectRatio, designSize / designAspectRatio);
      cameraMap.TryAdd(camera->Region(), camera);
    }
  }
  ActiveVcam(defaultVirtualCamera, engine::BlendStyle::Cut, 0);
}

void CameraController::Update() {
  // Requests only change the counts; they take effect here, at the next Update.
  uiCamera->SetEnabled(ui_off_count == 0);
  mainCamera->SetEnabled(main_off_count == 0);
  _facilityUnlockT -= engine::Time::DeltaTime();
  // Asks the cameras of every layer, not just the live one, so that a glide held by a camera that
  // is no longer shown still gets started or dropped.
  for (const auto& layer : cameraLayers) {
    for (const auto& camera : layer.cameras) {
      if (camera) camera->UpdateHeldGlide();
    }
  }
  rigBrain->ManualUpdate();
}

engine::Vec3 CameraController::ScreenToWorldPoint(CameraType type, engine::Vec2 screen) const {
  const engine::Ref<engine::Camera> camera = type == CameraType::UI     ? uiCamera
                                             : type == CameraType::Main ? mainCamera
                                                                        : nullptr;
  return camera ? camera->ScreenToWorldPoint(screen) : engine::Vec3(0);
}

void CameraController::SwitchCameraByRegion(RestaurantRegion region) {
  const bool isRoom = region == RestaurantRegion::Room2 || region == RestaurantRegion::Room3;
  // Room2 and Room3 are looked up as Room1. A region without a camera is logged, and the view
  // stays where it is.
  if (const auto camera = cameraMap.Get(isRoom ? RestaurantRegion::Room1 : region)) return ActiveVcam(camera);
  GameDebug::Log("找不到相机 ===> " + engine::ToText(region));
}

void CameraController::ActiveVcam(engine::Ref<RestaurantCamera> camera, engine::BlendStyle style, float blendTime) {
  rigBrain->blendStyle = style;
  rigBrain->blendTime = blendTime;
  // The virtual camera that was enabled last is the live one.
  camera->GetNode().SetActive(false);
  // Switching on alone would change nothing for a node that is already active, hence the step off
  // first.
  camera->GetNode().SetActive(true);
  // Set before the event goes out, so that a listener that asks for CurrentRegion gets the new
  // one.
  currentVirtualCamera = camera;
  game::event().Send(MsgType::CameraChange);
}

void CameraController::OnPinch(const engine::Gesture& gesture) {
  // Needs a live camera, as the swipe handlers do; Start sets the first. A pinch of 100 pixels
  // adds 0.1 to the zoom rate, within the camera's limits.
  currentVirtualCamera->AddZoomRate(gesture.deltaPinch);
}

void CameraController::OnSwipeStart(const engine::Gesture& gesture) {
  // The camera notes this position and its own place, and OnSwipe pans from those two, not from
  // the previous step.
  currentVirtualCamera->OnScrollStart(gesture.position);
}

void CameraController::OnSwipe(const engine::Gesture& gesture) { currentVirtualCamera->OnScroll(gesture.position); }

void CameraController::OnSwipeEnd(const engine::Gesture& gesture) {
  currentVirtualCamera->OnScrollEnd(gesture.position);
}

void CameraController::OnFacilityUnlock(engine::Shared<FacilityData> facility) {
  const auto slot =
      FacilityInstanceManager::Instance().GetFacilityInstance(facility->Region(), facility->Area(), facility->Tag());
  // Returns before the timer is set, so an unlock that cannot be shown does not hold up
  // IsFacilityUnlockOver.
  if (!slot || !currentVirtualCamera) return;
  currentVirtualCamera->LookFloorMoveAt(slot->GetNode().Position());
  // Runs for 0.8 seconds even where the facility is well in view already and LookFloorMoveAt
  // leaves the view still.
  _facilityUnlockT = _facilityUnlockTime;
  TalkCamera::Instance().OnOpened(slot->GetNode().Position());
}
