#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {

class Bitmap;
class DrawList;
class RenderQueue;

// An orthographic view of the world, centred on its node, that fills the window: the screen, and in a wide window as
// much again on either side (Screen::Reach). Screen points are design pixels from the screen's lower left corner; their
// z is the distance in front of the camera.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The enabled cameras in the order they draw in.
  static List<Ref<Camera>> All();
  // The enabled camera whose node is tagged "MainCamera", or else the one that draws first.
  static Ref<Camera> Main();

  static void DrawAll(DrawList& list);
  // What all cameras show now of the window's reach, or this one alone, at `scale` pixels to the design pixel.
  static Bitmap CaptureScreen(float scale = 1);
  Bitmap Capture(int width, int height) const;

  // Width over height of what the window shows.
  float Aspect() const;
  Rect ViewRect() const;
  bool Sees(Vec2 world) const { return ViewRect().Contains(world); }
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }

  float orthographicSize = 9.5f;  // half the height of the view
  float depth = 0;                // a higher one draws later
  uint32_t cullingMask = ~0u;     // one bit for each node layer that it draws
  Color background = kClear;      // covers what earlier cameras drew, unless it is clear

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(const RenderQueue& queue, DrawList& list) const;
};

}  // namespace engine
