#pragma once

#include <deque>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

// A smooth line that follows the pressed pointer, and shrinks from its tail.
class MouseTrail : public engine::Component {
 public:
  static void Describe(engine::Type<MouseTrail>& type);

 protected:
  void OnEnable() override;

 private:
  struct Point {
    engine::Vec3 position;
    double expiry;
  };

  void Update() override;
  void LateUpdate() override;
  void AddPoint();
  void DropExpiredPoints();
  engine::Vec3 GetCurvePathPosition(size_t segment, float s) const;

  engine::Ref<engine::Camera> camera;
  float time = 0.35f;  // that a point lives
  int threshold = 10;  // pixels between points
  int precision = 5;   // samples of each segment
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::deque<Point> points;
  engine::Vec2 lastPos;
};
