#include "game/world/camera/RestaurantCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"
#include "engine/nav/Collider.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Screen.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/world/input/HandRest.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kZoomPerPinchPixel = 0.001f;

}  // namespace

void RestaurantCamera::Describe(engine::Type<RestaurantCamera>& type) {
  type.Base<Component>()
      .Field("region", &RestaurantCamera::region)
      .Required("virtualCamera", &RestaurantCamera::virtualCamera)
      .Required("defaultPos", &RestaurantCamera::defaultPos)
      .Required("follow", &RestaurantCamera::follow)
      .Required("scrollRange", &RestaurantCamera::scrollRange)
      .Field("scrollRate", &RestaurantCamera::scrollRate)
      .Field("maxZoomRate", &RestaurantCamera::maxZoomRate)
      .Field("minZoomRate", &RestaurantCamera::minZoomRate)
      .Field("defaultZoomRate", &RestaurantCamera::defaultZoomRate);
}

void RestaurantCamera::Init(float designAspectRatio, float designSizeZoom) {
  aspectRatio = designAspectRatio;
  sizeZoom = designSizeZoom;
  ResetCamera();
}

void RestaurantCamera::ResetCamera() {
  follow->SetPosition(defaultPos->Position());
  SetupZoomRate(defaultZoomRate);
}

void RestaurantCamera::AddZoomRate(float delta) { SetupZoomRate(zoomRate + delta * kZoomPerPinchPixel); }

void RestaurantCamera::SetupZoomRate(float rate) {
  zoomRate = engine::Clamp(rate, minZoomRate, maxZoomRate);
  SetupCamera();
}

void RestaurantCamera::SetupCamera() {
  virtualCamera->orthographicSize = aspectRatio * sizeZoom / zoomRate;
  SetupFollowRange();
  LookAt(follow->Position());
  virtualCamera->GetNode().SetPosition(follow->Position());
}

void RestaurantCamera::SetupFollowRange() {
  followRangeReach = engine::Screen::Reach().Width();
  const float height = 2 * virtualCamera->orthographicSize;
  const Vec2 view(height * followRangeReach / engine::Screen::kHeight, height);
  const engine::Rect area = scrollRange->Bounds();
  Vec2 spare = area.Size() - view;
  // A window wider than the whole area keeps it in the middle.
  if (followRangeReach > engine::Screen::kWidth) spare.x = std::max(spare.x, 0.0f);
  followScrollRange = engine::Rect::FromCenter(area.Center(), spare);
}

Vec3 RestaurantCamera::Limited(Vec2 point) {
  if (followRangeReach != engine::Screen::Reach().Width()) SetupFollowRange();
  const auto& [low, high] = followScrollRange;
  return {engine::Clamp(point.x, low.x, high.x), engine::Clamp(point.y, low.y, high.y), 0};
}

Vec3 RestaurantCamera::LookPoint() const { return follow->Position(); }

float RestaurantCamera::ViewHeight() const { return 2 * virtualCamera->orthographicSize; }

void RestaurantCamera::LookAt(Vec3 point) { follow->SetPosition(Limited(point)); }

bool RestaurantCamera::MayStart(Moment moment) {
  if (moment == Moment::WithTheScene) return HandRest::MayBeat();
  if (moment == Moment::AloneAtRest) return HandRest::MayGlideAlone();
  return HandRest::MayGlide(/*withHerWords=*/true);
}

void RestaurantCamera::LookMoveAt(Vec3 point, engine::Callback onArrived, float seconds, Moment moment) {
  // A later glide takes the place of one that waits: that one is over for whoever asked for it.
  if (auto superseded = std::exchange(held_, std::nullopt)) superseded->onArrived();
  // It is one of the game's own beats, and shares their wait: one that comes with a beat, as the glide to Rosa with
  // her words, starts with it.
  if (!engine::TapAnswer::IsAnswering() && !MayStart(moment)) {
    held_ = HeldGlide{point, std::move(onArrived), seconds, follow->Position(), moment, engine::Time::RealNow()};
    return;
  }
  Glide(point, std::move(onArrived), seconds);
}

void RestaurantCamera::UpdateHeldGlide() {
  // Words that come by themselves wait until the view has come to rest.
  if (IsGliding()) HandRest::NoteViewGliding();
  if (!held_) return;
  // One that only shows a place and found no look after a tap in time goes at the next rest of the hand, as the
  // glides that bring something do: it is never lost.
  if (held_->moment == Moment::AloneAtRest && engine::Time::RealNow() - held_->askedAt > kAloneWaitSeconds)
    held_->moment = Moment::AtRest;
  if (!MayStart(held_->moment)) return;
  HeldGlide glide = std::move(*std::exchange(held_, std::nullopt));
  if (glm::distance(follow->Position(), glide.viewWhenAsked) > kMovedAway) return glide.onArrived();
  Glide(glide.point, std::move(glide.onArrived), glide.seconds);
}

void RestaurantCamera::DropHeldGlide() {
  if (auto held = std::exchange(held_, std::nullopt)) held->onArrived();
}

bool RestaurantCamera::ShowsWell(Vec3 point) const {
  // The middle of the view: the HUD's bars and columns lie round its edges.
  constexpr float kWell = 0.6f;
  const float height = ViewHeight();
  const Vec2 view(height * engine::Screen::Reach().Width() / engine::Screen::kHeight, height);
  const Vec3 middle = follow->Position();
  return std::abs(point.x - middle.x) <= view.x * kWell / 2 && std::abs(point.y - middle.y) <= view.y * kWell / 2;
}

void RestaurantCamera::Glide(Vec3 point, engine::Callback onArrived, float seconds) {
  // The glide under way is over for whoever asked for it.
  if (glide_) glide_.Kill();
  if (auto before = std::exchange(onGlideEnd_, std::move(onArrived))) before();
  glide_ = engine::Tweens::Move(*follow, Limited(point), seconds)
               .SetEase(engine::Ease::Linear)
               .OnComplete({this, &RestaurantCamera::OnGlideEnd});
}

void RestaurantCamera::OnGlideEnd() {
  if (auto arrived = std::exchange(onGlideEnd_, nullptr)) arrived();
}

bool RestaurantCamera::ShowsAlready(Vec3 point) const {
  const auto restaurant = Restaurant::Find();
  const bool upstairs = restaurant && restaurant->configuration->GetRegion(point) == RestaurantRegion::SecondFloor;
  const bool onThisFloor = upstairs == (region == RestaurantRegion::SecondFloor);
  return onThisFloor && ShowsWell(point) && !glide_.IsActive() && !held_;
}

void RestaurantCamera::LookFloorMoveAt(Vec3 point) {
  if (ShowsAlready(point)) return;
  const auto restaurant = Restaurant::Find();
  const bool upstairs = restaurant && restaurant->configuration->GetRegion(point) == RestaurantRegion::SecondFloor;
  game::event().Send(MsgType::HomeChangeSwitchRegion, upstairs ? RestaurantRegion::SecondFloor : RestaurantRegion::None,
                     point);
}

void RestaurantCamera::OnScrollStart(Vec2 position) {
  // The player takes the view: a glide under way stops where it is, and one that waits is dropped.
  if (glide_) {
    glide_.Kill();
    OnGlideEnd();
  }
  if (auto held = std::exchange(held_, std::nullopt)) held->onArrived();
  scrollStartPosition = position;
  followScrollBeginPos = follow->Position();
  isScroll = true;
}

void RestaurantCamera::OnScroll(Vec2 position) {
  if (isScroll) follow->SetPosition(Limited(followScrollBeginPos - (position - scrollStartPosition) * scrollRate));
}

void RestaurantVcam::Describe(engine::Type<RestaurantVcam>& type) {
  type.Base<Component>()
      .Field("region", &RestaurantVcam::region)
      .Field("virtualCamera", &RestaurantVcam::virtualCamera)
      .Field("defaultPos", &RestaurantVcam::defaultPos)
      .Field("scrollRate", &RestaurantVcam::scrollRate)
      .Field("zoom", &RestaurantVcam::zoom);
}
