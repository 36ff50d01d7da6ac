/*
 * Enabled cameras enter a list that belongs to the run and leave it when disabled. Drawing sorts a
 * copy of that list by depth and lets each camera set its view on the shared DrawList before the
 * render queue fills it in. The captures go the same way with a list of their own, which the
 * display then turns into a picture.
 */
#include "engine/render/Camera.h"

#include "engine/backend/Display.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

struct EnabledCameras {
  std::vector<Ref<Camera>> list;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("background", &Camera::background);
}

List<Ref<Camera>> Camera::All() {
  const auto& enabled = PerRun<EnabledCameras>().list;
  List<Ref<Camera>> cameras(enabled.begin(), enabled.end());
  // The sort is stable, so cameras of equal depth draw in the order they were enabled in.
  std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return cameras;
}

Ref<Camera> Camera::Main() {
  const List<Ref<Camera>> cameras = All();
  for (const Ref<Camera>& camera : cameras) {
    if (camera->GetNode().Tag() == kMainTag) return camera;
  }
  return cameras.empty() ? nullptr : cameras[0];
}

void Camera::DrawAll(DrawList& list) {
  Loop::Present();
  const RenderQueue queue;
  for (const Ref<Camera>& camera : All()) camera->Draw(queue, list);
}

Bitmap Camera::CaptureScreen(float scale) {
  DrawList list;
  list.Begin(RoundToInt(Screen::Reach().Width() * scale), RoundToInt(Screen::kHeight * scale), scale);
  DrawAll(list);
  return Display::Instance().Capture(list);
}

Bitmap Camera::Capture(int width, int height) const {
  DrawList list;
  // The height alone sets the scale; another width shows more or less of the world at the sides
  // and does not stretch it.
  list.Begin(width, height, static_cast<float>(height) / Screen::kHeight);
  Draw(RenderQueue(), list);
  return Display::Instance().Capture(list);
}

float Camera::Aspect() const { return Screen::ReachAspect(); }

Rect Camera::ViewRect() const {
  return Rect::FromCenter(GetNode().Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 offset = world - GetNode().Position();
  // A point orthographicSize above the node comes out kHeight / 2 above the middle, at the upper
  // edge of the screen. ScreenToWorldPoint undoes this, so the two must change together.
  return {Screen::Size() / 2.f + Vec2(offset) * (Screen::kHeight / (2 * orthographicSize)), offset.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 offset = (Vec2(screen) - Screen::Size() / 2.f) * (2 * orthographicSize / Screen::kHeight);
  return GetNode().Position() + Vec3(offset, screen.z);
}

void Camera::OnEnable() { PerRun<EnabledCameras>().list.emplace_back(this); }

void Camera::OnDisable() { std::erase(PerRun<EnabledCameras>().list, this); }

void Camera::Draw(const RenderQueue& queue, DrawList& list) const {
  // Clear drops what the list has recorded so far, so a camera with a clear background must not
  // call it if the earlier ones are to remain visible.
  if (background.a > 0) list.Clear(background);
  const float aspect = static_cast<float>(list.Width()) / list.Height();
  const bool isScreen = std::abs(aspect - Aspect()) < 0.01f;  // whole pixels seldom make exactly 9:16
  list.SetView(isScreen ? ViewRect()
                        : Rect::FromCenter(GetNode().Position(), Vec2(aspect, 1) * (2 * orthographicSize)));
  queue.Draw(list, cullingMask);
}

}  // namespace engine
