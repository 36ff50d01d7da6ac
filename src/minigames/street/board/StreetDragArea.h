#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "framework/ui/controls/DragMoveXY.h"

namespace engine {
class Camera;
}

// Where the board's camera may be dragged to: as far as shows the ring's outer squares at the edge of the part of the
// screen that no button covers, and no further, so that no square can be pushed under the buttons with nothing of the
// board left in their place. A ring smaller than that part stays in its middle. It also sets the zoom at which the
// whole ring stands in that part.
class StreetDragArea : public IDragArea {
 public:
  static void Describe(engine::Type<StreetDragArea>& type);

  bool Contains(engine::Vec3 pos) const override { return ClosestPoint(pos) == pos; }
  engine::Vec3 ClosestPoint(engine::Vec3 pos) const override;
  // The place nearest `pos` inside the bounds, wherever the camera stands now: where the token's camera may go.
  engine::Vec3 Bound(engine::Vec3 pos) const;
  // The same within the bounds of the zoom under way, once it is reached: where the camera is headed while it zooms.
  engine::Vec3 BoundAhead(engine::Vec3 pos) const;

  // Along one axis: the camera's place nearest `at` from which the ring [ringMin, ringMax] fills the clear part, whose
  // edges lie `clearMin` and `clearMax` from the camera. A camera that stands `now` beyond that, as the token's camera
  // may leave it, is not pulled back, only kept from going further out.
  static float Clamp(float at, float now, float ringMin, float ringMax, float clearMin, float clearMax);

  // Zooms the camera out as far as the ring, with its margins, needs to stand whole in the clear part, and never in
  // closer than the scene's own view; a window that changes its shape zooms again. True when the zoom changed.
  bool FitRing();
  // The camera's half height at which a ring of `ring` world units fits a clear part of `clear` world units seen at
  // the half height `now`, no closer than `closest`.
  static float FitSize(engine::Vec2 ring, engine::Vec2 clear, float now, float closest);

  // While the token walks the camera comes in on it, `factor` of the whole ring's zoom, so that the chef reads at a
  // size a player follows; after the stop it goes back out to the whole ring, and pulls itself into the ring's bounds
  // on the way. FitRing eases the zoom there, a little every frame.
  void ZoomTo(float factor) { _zoomTo = factor; }
  float Zoom() const { return _zoom; }
  // One frame's step of the zoom `now` toward `to`, moving at `speed` a second, which the step carries on: the zoom
  // gathers speed from rest and slows into its end, never past it, with no kick at either end; `rate` is how brisk it
  // is, most of the way there in 3 / `rate` seconds. It lands once near.
  static float StepZoom(float now, float to, float& speed, float rate, float deltaTime);

  // Where the camera stands to show a walk: the first of `squares` (the token) in the middle of the clear part, and
  // with it as many of the next ones, in order, as `fill` of the clear part holds, each with its margins below and
  // above; the rest wait for the next step. `clear` is the clear part around the camera, in world units.
  // The first square reaches `chefAbove` above its middle when that is more: the chef's cap and pin over it.
  static engine::Vec2 WalkView(const engine::List<engine::Vec2>& squares, engine::Rect clear, engine::Vec2 below,
                               engine::Vec2 above, float fill, float chefAbove = 0);
  // The same for this board: the camera's place nearest that view within the bounds, seen at the zoom under way.
  std::optional<engine::Vec3> WalkView(const engine::List<engine::Vec2>& squares, float z) const;

 private:
  // The ring with its margins in world units, and the clear part's corners as seen from the camera now.
  struct Frame {
    engine::Rect ring;
    engine::Vec3 low, high, eye;
  };
  // With `ahead`, the clear part's corners as seen at the zoom under way once it is reached.
  std::optional<Frame> Measure(bool ahead = false) const;
  engine::Vec3 Limit(engine::Vec3 pos, bool strict, bool ahead = false) const;

  engine::Ref<engine::Camera> camera;
  // Beyond the squares' middles: half a square on the sides and below, and above as high as the chef's pin stands over
  // his cap, so that on the ring's top squares his head keeps clear of the captions of the buttons above the board.
  engine::Vec2 margin{0.9f, 0.9f};
  float marginTop = 2.6f;
  // Above the squares ahead of a walk, which the chef has yet to reach: a figure's height.
  float aheadTop = 1.6f;
  float _closest = 0;  // the camera's half height as the scene set it
  float _fit = 0;      // the half height at which the whole ring stands in the clear part
  float _zoom = 1;     // of _fit, where the camera stands now
  float _zoomTo = 1;
  float _zoomSpeed = 0;  // of _fit, a second
  float zoomRate = 8;
  // Of the clear part that the squares ahead of a walk may take: the rest is room for the camera's lag.
  float walkFill = 0.85f;
};
