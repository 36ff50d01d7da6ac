#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"
#include "game/restaurant/facilities/FacilityEnums.h"

namespace engine {
class Collider;
class VirtualCamera;
}  // namespace engine

// The view of one region. It pans and zooms a virtual camera, and keeps all that it shows inside a scroll area.
class RestaurantCamera : public engine::Component {
 public:
  static void Describe(engine::Type<RestaurantCamera>& type);

  RestaurantRegion Region() const { return region; }
  float ZoomRate() const { return zoomRate; }
  float DefaultZoomRate() const { return defaultZoomRate; }
  // The point that the view centres on, and the height of the world that it shows.
  engine::Vec3 LookPoint() const;
  float ViewHeight() const;

  void Init(float designAspectRatio, float designSizeZoom);
  // Back to the first position and zoom.
  void ResetCamera();
  // A larger rate shows less. `delta` is in the pixels of a pinch.
  void AddZoomRate(float delta);
  void SetupZoomRate(float rate);

  // These get as near to the point as the scroll area allows.
  void LookAt(engine::Vec3 point);
  // A glide that answers the player's tap starts at once. One that the game makes by itself, such as a story's beat,
  // is a beat too (HandRest): it never starts under a finger that is down or has just lifted, but once the hand has
  // rested, and it is dropped when the view has moved meanwhile, as the player has put it where they want it.
  // `onArrived` is called also for a dropped glide, and for one that the player's drag cuts short.
  //
  // When such a glide may start: under a hand at rest or with Rosa's words (HandRest::MayGlide); for one that brings
  // nothing with it and only shows a place, only as the player looks at what a tap just did (HandRest::MayGlideAlone),
  // and once kAloneWaitSeconds have passed without such a moment, under a hand at rest as the others;
  // with the beats, for a story scene's own camera work, which the scene's panel holds the screen for.
  enum class Moment { AtRest, AloneAtRest, WithTheScene };
  static constexpr double kAloneWaitSeconds = 10.0;
  void LookMoveAt(engine::Vec3 point, engine::Callback onArrived, float seconds, Moment moment = Moment::AtRest);
  // A tap of the player's that moves or works on what is in view goes before a glide of the game's own that waits:
  // that one is over for whoever asked for it.
  void DropHeldGlide();
  // World units: a view that has moved further is no longer where it was.
  static constexpr float kMovedAway = 0.01f;
  // Whether the point stands well inside the view, clear of its edges where the HUD lies.
  bool ShowsWell(engine::Vec3 point) const;
  // Starts or drops the glide that waits for the hand; called every frame.
  void UpdateHeldGlide();
  bool HasHeldGlide() const { return held_.has_value(); }
  bool IsGliding() const { return glide_.IsActive(); }
  // Asks the home screen to show a point, on whichever floor it lies. One that the view already shows well on this
  // floor leaves the view still: a tap on a bubble over what is in sight does not slide the room.
  void LookFloorMoveAt(engine::Vec3 point);
  // Whether LookFloorMoveAt would leave the view as it is, as it shows the point well on this floor already.
  bool ShowsAlready(engine::Vec3 point) const;

  // Panning, by screen positions. The view stops when the finger does.
  void OnScrollStart(engine::Vec2 position);
  void OnScroll(engine::Vec2 position);
  void OnScrollEnd(engine::Vec2 /*position*/) {}

  int Layer = 0;

 private:
  void SetupCamera();
  // Works out where the view's centre may go at this zoom and the window's width.
  void SetupFollowRange();
  // Limits a point to the range. A resize may change the window's width at any time, which calls for a new range.
  engine::Vec3 Limited(engine::Vec2 point);
  void Glide(engine::Vec3 point, engine::Callback onArrived, float seconds);
  void OnGlideEnd();

  RestaurantRegion region = RestaurantRegion::None;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::Node> defaultPos;
  engine::Ref<engine::Node> follow;
  engine::Ref<engine::Collider> scrollRange;
  float scrollRate = 0.01f;  // world units to the dragged pixel
  float maxZoomRate = 1;
  float minZoomRate = 1;
  float defaultZoomRate = 1;

  float zoomRate = 1;
  float aspectRatio = 0;
  float sizeZoom = 0;
  engine::Rect followScrollRange{};  // inside out where the view is larger than the scroll area
  float followRangeReach = 0;        // the window's width in design pixels when the range was made
  bool isScroll = false;
  engine::Vec2 scrollStartPosition{0};
  engine::Vec2 followScrollBeginPos{0};

  struct HeldGlide {
    engine::Vec3 point;
    engine::Callback onArrived;
    float seconds = 0;
    engine::Vec3 viewWhenAsked;
    Moment moment = Moment::AtRest;
    double askedAt = 0;  // real time
  };
  static bool MayStart(Moment moment);
  std::optional<HeldGlide> held_;
  engine::Tween glide_{};
  engine::Callback onGlideEnd_;
};

// The settings of a region's view as plain data.
class RestaurantVcam : public engine::Component {
 public:
  static void Describe(engine::Type<RestaurantVcam>& type);

  void SetLayer(int value) { layer = value; }

  RestaurantRegion region = RestaurantRegion::None;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::Node> defaultPos;
  float scrollRate = 0.01f;
  float zoom = 1;
  int layer = 0;
};
