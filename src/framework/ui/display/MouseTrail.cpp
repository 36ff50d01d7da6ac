/*
 * Draws a fading trail behind a held pointer. `Update` collects points in the node's own space,
 * each with an expiry, and forgets them on release; `LateUpdate` then retires old points and
 * rebuilds the whole line. Points are added at the back with a later expiry, and the retiring of
 * the tail relies on that order.
 */
#include "framework/ui/display/MouseTrail.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

using engine::Input;
using engine::Vec3;

void MouseTrail::Describe(engine::Type<MouseTrail>& type) {
  type.Field("camera", &MouseTrail::camera)
      .Field("time", &MouseTrail::time)
      .Field("threshold", &MouseTrail::threshold)
      .Field("precision", &MouseTrail::precision)
      .Field("lineRenderer", &MouseTrail::lineRenderer);
}

void MouseTrail::OnEnable() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  lineRenderer->useWorldSpace = false;
}

void MouseTrail::Update() {
  const bool moved = glm::distance(Input::PointerPosition(), lastPos) > static_cast<float>(threshold);
  if (Input::PointerWentDown() || (Input::IsPointerHeld() && moved)) AddPoint();
  if (Input::PointerWentUp()) points.clear();
}

void MouseTrail::AddPoint() {
  if (!camera) camera = engine::Camera::Main();
  lastPos = Input::PointerPosition();
  const engine::Vec2 local = GetNode().InverseTransformPoint(camera->ScreenToWorldPoint(lastPos));
  points.push_back({Vec3(local, 0), engine::Time::Now() + time});
}

void MouseTrail::DropExpiredPoints() {
  const double now = engine::Time::Now();
  // The newest point expires last, so here all have. Past this line the back is still alive, which
  // stops the loop below before it runs off the end.
  if (points.back().expiry < now) return points.clear();
  if (points[0].expiry >= now) return;
  // The newest of the expired points stays as the tail, and slides towards the next.
  while (points[1].expiry < now) points.pop_front();
  // With expiries 1.0 and 1.2, at 1.05 the tail moves a quarter of the way. Its expiry stays, so
  // the next frame's share applies to what is left.
  const auto share = static_cast<float>((now - points[0].expiry) / (points[1].expiry - points[0].expiry));
  points[0].position = glm::mix(points[0].position, points[1].position, share);
}

void MouseTrail::LateUpdate() {
  engine::List<Vec3>& line = lineRenderer->positions;
  line.clear();
  if (points.size() >= 2) DropExpiredPoints();
  if (points.size() < 2) return;

  line.push_back(points[0].position);
  if (points.size() == 2) return line.push_back(points[1].position);
  for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
    // The step of 0.2 goes with a precision of 5: the fifth sample has s = 1, the segment's end.
    for (int j = 1; j <= precision; ++j) line.push_back(GetCurvePathPosition(segment, 0.2f * static_cast<float>(j)));
  }
}

// Catmull-Rom.
Vec3 MouseTrail::GetCurvePathPosition(size_t segment, float s) const {
  const Vec3 p1 = points[segment].position;
  const Vec3 p2 = points[segment + 1].position;
  // With no point before the first segment, p2 stands in and the starting slope becomes zero; past
  // the last, p3 carries on straight.
  const Vec3 p0 = segment > 0 ? points[segment - 1].position : p2;
  const Vec3 p3 = segment + 2 < points.size() ? points[segment + 2].position : 2.0f * p2 - p1;
  s = engine::Clamp01(s);
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s * s +
                 (3.0f * (p1 - p2) + p3 - p0) * s * s * s);
}
