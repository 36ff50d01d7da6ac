/*
 * Converts between world, screen and interface points for UtilTool and captures a camera's
 * picture. GetScreenToUIPos chains the first three functions: it tests the range, then the
 * visibility, and only then converts. The conversion goes through the screen, out by the given
 * camera and back by the UIMain one.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "framework/util/UtilTool.h"
#include "framework/util/scene/CameraEx.h"

namespace UtilTool {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

// Both bounds are exclusive and z is ignored: (99, -99) passes, (100, 0) does not.
bool IsScenePos(Vec3 pos) {
  constexpr float kWorldReach = 100;
  return std::abs(pos.x) < kWorldReach && std::abs(pos.y) < kWorldReach;
}

bool IsInScreen(const Camera& main, Vec3 pos) {
  return engine::Screen::Bounds().Contains(main.WorldToScreenPoint(pos));
}

// x and y come from the converted point, z from `transform`, so the result keeps that node's
// depth.
Vec3 ConvertUI(const Camera& camera, const engine::Node& transform, Vec3 pos) {
  const Vec2 screen = camera.WorldToScreenPoint(pos);
  return {Vec2(CameraEx::UIMain()->ScreenToWorldPoint(screen)), transform.Position().z};
}

// A point out of range or off the screen comes back unchanged, so the result may still be a world
// point. The range test comes first and needs no camera.
Vec3 GetScreenToUIPos(Vec3 pos, const engine::Node& transform) {
  if (!IsScenePos(pos)) return pos;
  const Camera& camera = *CameraEx::Scene();
  return IsInScreen(camera, pos) ? ConvertUI(camera, transform, pos) : pos;
}

engine::Rect RectTransToScreenPos(const engine::RectTransform& rt, const Camera& cam) {
  const auto [lowerLeft, upperLeft, upperRight, lowerRight] = rt.WorldCorners();
  return {cam.WorldToScreenPoint(lowerLeft), cam.WorldToScreenPoint(upperRight)};
}

engine::Bitmap CaptureCamera(const Camera& camera, engine::Rect rect) {
  const int width = engine::ToInt(rect.Width());
  const int height = engine::ToInt(rect.Height());
  // A bitmap's rows count down from the top.
  engine::Bitmap picture =
      camera.Capture(width, height).Cropped(engine::ToInt(rect.min.x), engine::ToInt(-rect.min.y), width, height);
  // Makes the picture opaque, whatever alpha the capture left.
  for (engine::Pixel& pixel : std::span(picture.Data(), picture.Width() * picture.Height())) pixel.a = 255;
  return picture;
}

}  // namespace UtilTool
