/*
 * While it is enabled, this routes finished touches, swipes and pinches to whatever is on screen.
 * A finished touch is offered to the restaurant world, then to the street board, and each handler
 * returns at once unless its own camera is active. After that the same touch restarts the idle
 * timer that Update reads to choose the frame rate. Swipes and pinches go on to CameraController.
 */
#include "game/world/input/InputController.h"

#include "engine/core/Application.h"
#include "engine/input/Gestures.h"
#include "engine/nav/Collider.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/roles/TravellingMerchantRole.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/StreetBoardTips.h"
#include "minigames/street/branch/BranchStoreButton.h"

using engine::Gesture;

namespace {

constexpr int kPlayingFrameRate = 60;
constexpr int kIdleFrameRate = 30;
// These are node tags, compared as whole strings: a collider whose node carries another tag is
// passed over, whatever components it has.
constexpr std::string_view kTapCollider = "SceneInteractiveOfTap";
constexpr std::string_view kBranchStoreCollider = "BranchStoreBtn";

}  // namespace

void InputController::Describe(engine::Type<InputController>& type) {
  type.Base<Component>().Field("leaveTime", &InputController::leaveTime);
}

void InputController::Update() {
  // With leaveTime at 300, a counter of 299.9 keeps 60 frames a second and 300 drops to 30. A
  // touch sets the counter to 0, so the next Update brings 60 back.
  touch_countdown += engine::Time::DeltaTime();
  engine::Application::GetSettings().targetFrameRate =
      touch_countdown >= leaveTime ? kIdleFrameRate : kPlayingFrameRate;
}

void InputController::Listen(bool on) {
  using enum engine::GestureKind;
  // One table serves both adding and removing, so a gesture added here is also taken off when the
  // component is disabled. Swipe and Drag share a handler.
  const std::pair<engine::GestureKind, void (InputController::*)(const Gesture&)> handlers[] = {
      {TouchUp, &InputController::OnTouchUp},
      {UITouchUp, &InputController::OnUIElementTouchUp},
      {SwipeStart, &InputController::OnSwipeStart},
      {Swipe, &InputController::OnSwipe},
      {Drag, &InputController::OnSwipe},
      {SwipeEnd, &InputController::OnSwipeEnd},
      {Pinch, &InputController::OnPinch},
  };
  for (const auto& [kind, handler] : handlers) {
    if (on) {
      engine::Gestures::On(kind).Add({this, handler});
    } else {
      engine::Gestures::On(kind).Remove({this, handler});
    }
  }
}

void InputController::OnTouchUp(const Gesture& gesture) {
  // Both scene handlers run for every touch; the camera checks inside them decide which one acts.
  SendPoint2Scene(gesture);
  SendPoint2SceneMonopoly(gesture);
  OnUIElementTouchUp(gesture);
}

void InputController::SendPoint2Scene(const Gesture& gesture) {
  const auto camera = CameraController::Instance().Main();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  const engine::Vec2 point(camera->ScreenToWorldPoint(gesture.position));
  // A drag of the view that ends on something moved the camera, and does nothing to it.
  const bool isTap = glm::distance(gesture.position, gesture.startPosition) <= engine::Gestures::kSwipeDistance;
  bool answered = false;  // one tap does one thing
  for (const auto& collider : engine::Collider::AllAt(point)) {
    // Untagged colliders do not count as an answer, so a tap on plain scenery can still reach the
    // story task's spot below.
    if (!collider || collider->GetNode().Tag() != kTapCollider) continue;
    // The comma keeps both steps under the one condition: `answered` is set only when there is a
    // merchant to tap.
    if (const auto merchant = collider->GetComponent<TravellingMerchantRole>()) merchant->TapRole(), answered = true;
    if (const auto sink = collider->GetComponent<WashSink>(); sink && isTap) sink->OnTap(), answered = true;
  }
  // The spot that the story task's arrow leads to answers a tap on the home screen, as its bubble does, where nothing
  // of the world there took the tap.
  if (isTap && !answered && Korvel::UIManager::Instance().GetLayerCount("HomePanel") == 1)
    TaskManager::Instance().OnTapWorld(gesture.position);
}

void InputController::SendPoint2SceneMonopoly(const Gesture& gesture) {
  const auto street = MonopolyManager::Find();
  const auto board = street ? street->MonopolyCamera() : nullptr;
  const auto camera = board ? board->MapCamera() : nullptr;
  // Without a street, a board or an active map camera there is nothing to hit, and the touch ends
  // here.
  if (!camera || !camera->IsActiveAndEnabled()) return;
  const engine::Vec2 point(camera->ScreenToWorldPoint(gesture.position));
  // The squares, their emblems and the people on the board stand in front of the branch store, whose building a tap
  // past them opens.
  if (StreetBoardTips::OnTap(point, true)) return;
  for (const auto& collider : engine::Collider::AllAt(point)) {
    if (!collider || collider->GetNode().Tag() != kBranchStoreCollider) continue;
    // The collider may sit on a child node of the button, so the search goes up through the
    // parents.
    if (const auto store = collider->GetNode().GetComponentInParent<BranchStoreButton>()) {
      store->OnClickOpenBranchStore();
      // Leaving here keeps the general tip at the end from coming up along with the opened store.
      return;
    }
  }
  // Anything else on the board says what it is.
  StreetBoardTips::OnTap(point);
}

void InputController::OnUIElementTouchUp(const Gesture& gesture) {
  // OnTouchUp calls this too, so touches on the world and on the UI both count as play.
  touch_countdown = 0;
  if (const auto world = GameWorld::Find()) world->PlayClickEff(gesture.position);
}

void InputController::OnSwipeStart(const Gesture& gesture) { CameraController::Instance().OnSwipeStart(gesture); }

void InputController::OnSwipe(const Gesture& gesture) {
  // More than one finger ends the camera's swipe instead of moving it. This happens for each such
  // gesture, so the camera can be told of an end several times before the real SwipeEnd arrives.
  if (gesture.touchCount > 1) return OnSwipeEnd(gesture);
  CameraController::Instance().OnSwipe(gesture);
}

void InputController::OnSwipeEnd(const Gesture& gesture) { CameraController::Instance().OnSwipeEnd(gesture); }

void InputController::OnPinch(const Gesture& gesture) { CameraController::Instance().OnPinch(gesture); }
