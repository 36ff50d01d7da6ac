/*
 * Darkens the screen except for a hole round a guide's target, and holds back taps that miss the
 * target. SetTarget picks the rectangle to point at and calls Play, which hands it to the tap
 * filter, measures it and opens the hole wide enough to clear the canvas. Update then measures the
 * target again and eases the hole down onto it, while drawing shades whatever Hole() reports at
 * that moment. The base class owns the target, its centre and the shading; the circle and the
 * rectangle supply the size, the easing and the edge.
 */
#include <algorithm>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSpace.h"
#include "framework/util/scene/CameraEx.h"
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideTargetManager.h"
#include "ui/guide/GuideView.h"

namespace Core {

namespace {

constexpr engine::Color kRim{1.0f, 0.965f, 0.878f, 0.9f};  // the cream of the panels
constexpr float kRimWidth = 6;
constexpr int kArcSegments = 12;  // for each quarter of a round hole

// The tolerance grows with the value: near 500 a change of up to 0.005 counts as none, while below
// 1 the limit stays at 0.00001.
bool HasChanged(float from, float to) { return std::abs(from - to) > 1e-5f * std::max(1.0f, std::abs(to)); }

// A hole that reaches past the canvas, as it does when it has just opened, leaves strips with no
// width or height, or turned inside out; those are dropped here.
void FillIfAny(engine::DrawList& list, const engine::Rect& rect, engine::Color color) {
  if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) list.FillRect(rect, color);
}

// Darkens `all` but for `hole`.
void FillAround(engine::DrawList& list, const engine::Rect& all, const engine::Rect& hole, engine::Color color) {
  // Four strips that never overlap, since a translucent colour laid twice would show darker. With
  // `all` from 0 to 100 on both axes and a hole of x 30 to 50, y 40 to 60, the full-width strips
  // cover y 0 to 40 and 60 to 100, and the side strips x 0 to 30 and 50 to 100 between them.
  const float bottom = std::max(all.min.y, hole.min.y), top = std::min(all.max.y, hole.max.y);
  FillIfAny(list, {all.min, {all.max.x, bottom}}, color);
  FillIfAny(list, {{all.min.x, top}, all.max}, color);
  FillIfAny(list, {{all.min.x, bottom}, {std::min(all.max.x, hole.min.x), top}}, color);
  FillIfAny(list, {{std::max(all.min.x, hole.max.x), bottom}, {all.max.x, top}}, color);
}

engine::Vec2 OnCircle(engine::Vec2 center, float radius, float angle) {
  return center + radius * engine::Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void GuideUIPenetrate::Describe(engine::Type<GuideUIPenetrate>& type) {
  type.Base<engine::Widget>().Field("target", &GuideUIPenetrate::target);
}

std::optional<engine::Rect> GuideUIPenetrate::TapArea() const { return GetRect().LocalRect(); }

// Tests the target's own rectangle, not the drawn hole: a tap in the margin between the target and
// the rim is still stopped. Without a target, or while disabled, it stops every tap.
bool GuideUIPenetrate::StopsTapAt(engine::Vec2 screen) const {
  if (!IsEnabled() || !target) return true;
  return !target->LocalRect().Contains(engine::UiSpace::ToLocal(target->GetNode(), screen));
}

void IGuideShape::Describe(engine::Type<IGuideShape>& type) {
  type.Base<engine::Widget>()
      .Field("rect3D", &IGuideShape::rect3D)
      .Field("shrinkTime", &IGuideShape::shrinkTime)
      .Field("dim", &IGuideShape::dim);
}

// An object in the world is represented by rect3D, which must be placed and sized before Play
// measures it. Otherwise the node's own rectangle serves; if it has none, the target is null and
// Shade darkens everything.
void IGuideShape::SetTarget(engine::Node& targetNode, const GuideTargetCollect* collect) {
  if (collect && collect->is3D && rect3D) {
    Update3DSize(targetNode, *collect);
    target = rect3D;
    GuideDebug::LogWarning("可能3D对象点击无响应",
                           "3D对象点击，1.必须要在该对象或子节点添加Collider 2.添加响应点击的脚本(继承自ITouchAction) "
                           "3.设置正确的Layer");
  } else {
    target = targetNode.GetRect();
  }
  Play();
}

// Lays rect3D over the object as the scene camera sees it. Both lengths are stepped off along the
// camera's right axis, so the object's own rotation does not alter them: where a world unit spans
// 50 pixels, a size of 2 by 1 gives 100 by 50.
void IGuideShape::Update3DSize(engine::Node& targetNode, const GuideTargetCollect& collect) {
  const engine::Ref<engine::Camera> camera = CameraEx::Scene();
  // The camera's right axis, or nothing for a camera squashed flat.
  const engine::Vec3 right =
      camera ? engine::Normalized(camera->GetNode().TransformPoint({1, 0, 0}) - camera->GetNode().Position())
             : engine::Vec3(1, 0, 0);
  const engine::Vec3 at = targetNode.Position();
  TransformExtension::SetWorldPos(rect3D->GetNode(), at, CameraEnum::Scene);
  const auto onScreen = [&](engine::Vec3 world) { return CameraEx::WorldToScreenPos(world, camera); };
  const engine::Vec3 origin = onScreen(at);
  rect3D->SetSizeDelta({glm::distance(origin, onScreen(at + right * collect.size.x)),
                        glm::distance(origin, onScreen(at + right * collect.size.y))});
}

engine::Ref<GuideUIPenetrate> IGuideShape::Penetrate() { return GetNode().GetOrAddComponent<GuideUIPenetrate>(); }

// Measure has to come before OnPlay, which works out the opening size from the centre.
void IGuideShape::Play() {
  GetNode().SetActive(true);
  if (!target) return;
  Penetrate()->target = target;
  Measure();
  OnPlay();
}

// Takes the corners in the order of CanvasCorners, so 0 to 3 runs along the width and 0 to 1 along
// the height. The centre is right only for a target whose sides run along this shape's axes.
void IGuideShape::Measure() {
  const std::array<engine::Vec2, 4> corners = TargetCorners();
  center = {(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2};
  OnMeasure(corners);
}

// Brought into this node's local space, the one in which the canvas rectangle and the hole are
// drawn.
std::array<engine::Vec2, 4> IGuideShape::TargetCorners() const {
  std::array<engine::Vec2, 4> corners;
  const std::array<engine::Vec3, 4> world = target->WorldCorners();
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = engine::Vec2(GetNode().InverseTransformPoint(world[i]));
  return corners;
}

// The order is min, min x with max y, max, max x with min y; GuideShapeRect::OnPlay relies on it.
std::array<engine::Vec2, 4> IGuideShape::CanvasCorners() const {
  const engine::Rect all = GetRect().LocalRect();
  return {all.min, engine::Vec2(all.min.x, all.max.y), all.max, engine::Vec2(all.max.x, all.min.y)};
}

void IGuideShape::Draw(engine::DrawList& list, const engine::WidgetContext& context) {
  Shade(list, context, GetRect().LocalRect());
}

// Widens the shade sideways to the window's edges, where these lie beyond the canvas; its height
// stays that of the canvas.
void IGuideShape::DrawOverWindow(engine::DrawList& list, const engine::WidgetContext& context,
                                 const engine::Rect& reach) {
  const engine::Affine& placement = GetNode().LocalToWorld();
  const engine::Rect window = placement.Inverse().Bounds(reach);
  engine::Rect all = GetRect().LocalRect();
  all.min.x = std::min(all.min.x, window.min.x);
  all.max.x = std::max(all.max.x, window.max.x);
  list.SetTransform(placement);
  Shade(list, context, all);
}

void IGuideShape::Shade(engine::DrawList& list, const engine::WidgetContext& context, const engine::Rect& all) {
  const engine::Color color = dim.WithAlpha(dim.a * context.alpha);
  if (!target) return list.FillRect(all, color);
  const engine::Rect hole = Hole();
  FillAround(list, all, hole, color);
  DrawHoleEdge(list, hole, context.alpha);
}

void GuideShapeCircle::Describe(engine::Type<GuideShapeCircle>& type) {
  type.Base<IGuideShape>().Field("highlightOffset", &GuideShapeCircle::highlightOffset);
}

// Half the diagonal, so that the circle encloses the target's corners: 60 by 80 gives a radius of
// 50.
void GuideShapeCircle::OnMeasure(const std::array<engine::Vec2, 4>& corners) {
  radius = glm::distance(corners[0], corners[2]) / 2;
}

// Starts at the farthest canvas corner, so nothing is dark at first: about 583 for a target in the
// middle of a 1000 by 600 canvas. A hole that is already larger keeps its size.
void GuideShapeCircle::OnPlay() {
  for (const engine::Vec2& corner : CanvasCorners()) curRadius = std::max(curRadius, glm::distance(corner, center));
}

// Measuring each time lets the hole follow a target that moves or changes size; the centre jumps
// with it, and only the radius is eased.
void GuideShapeCircle::Update() {
  if (!target) return;
  Measure();
  const float next =
      engine::SmoothDamp(curRadius, radius + highlightOffset, shrinkVelocity, shrinkTime, engine::Time::DeltaTime());
  if (HasChanged(curRadius, next)) curRadius = next;
}

engine::Rect GuideShapeCircle::Hole() const { return {center - curRadius, center + curRadius}; }

void GuideShapeCircle::DrawHoleEdge(engine::DrawList& list, const engine::Rect& hole, float alpha) {
  // The square around the hole, but for the disc: a fan of thin triangles from each of its corners.
  const engine::Color color = dim.WithAlpha(dim.a * alpha);
  // Ordered by the quadrant that each quarter of the arc sweeps, counted from angle 0, which
  // differs from the order of CanvasCorners. A corner out of step would throw its triangles across
  // the hole.
  const std::array<engine::Vec2, 4> corners{engine::Vec2(hole.max.x, hole.max.y), engine::Vec2(hole.min.x, hole.max.y),
                                            hole.min, engine::Vec2(hole.max.x, hole.min.y)};
  std::vector<engine::Vec2> rim;
  for (size_t quarter = 0; quarter < corners.size(); ++quarter) {
    for (int i = 0; i < kArcSegments; ++i) {
      // Each segment spans 7.5 degrees: quarter 1 with i at 3 runs from 112.5 to 120.
      const float from =
          (static_cast<float>(quarter) + static_cast<float>(i) / kArcSegments) * std::numbers::pi_v<float> / 2;
      const float to = from + std::numbers::pi_v<float> / 2 / kArcSegments;
      const std::array<engine::Vec2, 3> fan{corners[quarter], OnCircle(center, curRadius, from),
                                            OnCircle(center, curRadius, to)};
      list.FillConvex(fan, color);
      rim.push_back(fan[1]);
    }
  }
  // Only the start of each segment was collected, so the first point is repeated to close the
  // ring.
  rim.push_back(rim.front());
  list.DrawLine(rim, kRimWidth, kRimWidth, kRim.WithAlpha(kRim.a * alpha), kRim.WithAlpha(kRim.a * alpha));
}

void GuideShapeRect::Describe(engine::Type<GuideShapeRect>& type) {
  type.Base<IGuideShape>().Field("highlightOffset", &GuideShapeRect::highlightOffset);
}

void GuideShapeRect::OnMeasure(const std::array<engine::Vec2, 4>& corners) {
  targetOffsetX = glm::distance(corners[0], corners[3]) / 2;
  targetOffsetY = glm::distance(corners[0], corners[1]) / 2;
}

// Even corners set the horizontal half-size and odd ones the vertical. Each pair lies at opposite
// ends of the canvas, so the hole clears it on both axes wherever the centre is.
void GuideShapeRect::OnPlay() {
  const std::array<engine::Vec2, 4> screen = CanvasCorners();
  for (size_t j = 0; j < screen.size(); ++j) {
    float& offset = j % 2 == 1 ? currentOffsetY : currentOffsetX;
    offset = std::max(offset, glm::distance(screen[j], center));
  }
}

// Keeps the target's proportions: half-sizes of 100 by 50 with a highlightOffset of 10 settle at
// 110 by 55.
void GuideShapeRect::Update() {
  if (!target) return;
  Measure();
  const float deltaTime = engine::Time::DeltaTime();
  // The vertical margin follows the horizontal one; a target without width gets the same margin on both axes.
  const float toY =
      targetOffsetX > 0 ? targetOffsetY * (1 + highlightOffset / targetOffsetX) : targetOffsetY + highlightOffset;
  const float x =
      engine::SmoothDamp(currentOffsetX, targetOffsetX + highlightOffset, shrinkVelocityX, shrinkTime, deltaTime);
  const float y = engine::SmoothDamp(currentOffsetY, toY, shrinkVelocityY, shrinkTime, deltaTime);
  if (HasChanged(currentOffsetX, x)) currentOffsetX = x;
  if (HasChanged(currentOffsetY, y)) currentOffsetY = y;
}

// FillAround has already shaded right up to a rectangular hole, so only the rim is left to draw.
void GuideShapeRect::DrawHoleEdge(engine::DrawList& list, const engine::Rect& hole, float alpha) {
  const std::array<engine::Vec2, 5> rim{hole.min, engine::Vec2(hole.min.x, hole.max.y), hole.max,
                                        engine::Vec2(hole.max.x, hole.min.y), hole.min};
  list.DrawLine(rim, kRimWidth, kRimWidth, kRim.WithAlpha(kRim.a * alpha), kRim.WithAlpha(kRim.a * alpha));
}

// Uses the eased half-sizes, not the measured ones, so the shade follows the hole as it closes.
engine::Rect GuideShapeRect::Hole() const {
  const engine::Vec2 half{currentOffsetX, currentOffsetY};
  return {center - half, center + half};
}

}  // namespace Core
