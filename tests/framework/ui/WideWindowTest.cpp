#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/StageTest.h"

namespace {

using engine::Pixel;

constexpr Pixel kWorld{0xEB, 0xDC, 0xC6, 0xFF};  // the stage's world camera clears to this
constexpr Pixel kRed{0xFF, 0, 0, 0xFF};
constexpr Pixel kBlue{0, 0, 0xFF, 0xFF};
constexpr float kShotScale = 0.1f;

// A window twice as wide as the screen: the world is seen to its edges, the interface keeps to the screen in the
// middle, and only what covers the screen's width goes on beside it.
class WideWindowTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    engine::Screen::SetReachWidth(2 * engine::Screen::kWidth);
  }
  void TearDown() override { engine::Screen::SetReachWidth(engine::Screen::kWidth); }

  // A pixel of the window, by design pixels from the window's top left corner.
  static Pixel Shown(const engine::Bitmap& shot, float x, float y) {
    return shot.At(static_cast<int>(x * kShotScale), static_cast<int>(y * kShotScale));
  }
  static bool Hits(float x, float y) { return static_cast<bool>(engine::EventSystem::HitTest({x, y})); }
};

TEST_F(WideWindowTest, TheWorldCameraSeesTheWholeWidth) {
  const engine::Camera& world = *engine::Camera::Main();
  EXPECT_FLOAT_EQ(world.ViewRect().Width(), 2 * world.ViewRect().Height() * 9 / 16);
  // Screen points run on beside the screen: its left edge lies a quarter of the view from the left.
  const engine::Vec3 left = world.ScreenToWorldPoint(engine::Vec2(-540, 960));
  EXPECT_NEAR(left.x, world.ViewRect().min.x, 1e-3f);
  EXPECT_NEAR(world.WorldToScreenPoint(left).x, -540, 1e-2f);

  Place("<Image mode='Solid' color='#FF0000' size='400'/>");
  playthrough.Step();
  const engine::Bitmap shot = engine::Camera::CaptureScreen(kShotScale);
  ASSERT_EQ(shot.Width(), 216);
  EXPECT_EQ(Shown(shot, 1080, 960), kRed);  // the middle of the screen
  EXPECT_EQ(Shown(shot, 100, 960), kWorld);
  EXPECT_EQ(Shown(shot, 2100, 960), kWorld);
}

TEST_F(WideWindowTest, WhatCoversTheScreenGoesOnToTheWindowsEdges) {
  // A dimming over the whole screen dims the whole window and stops taps beside the screen too.
  Place("<Image mode='Solid' color='#0000FF' anchor='fill' tapTarget='true'/>");
  // A bar along the top that runs to the window's corners, one that keeps to the screen, and a button at the edge.
  Place("<Image mode='Solid' color='#FF0000' anchor='fill-top' height='100' fillsWindow='true'/>");
  Place("<Image mode='Solid' color='#FF0000' anchor='fill-bottom' height='100' tapTarget='true'/>");
  Place("<Image mode='Solid' color='#FF0000' anchor='left' size='100' tapTarget='true'/>");
  playthrough.Step();
  const engine::Bitmap shot = engine::Camera::CaptureScreen(kShotScale);
  for (const float x : {20.f, 300.f, 1800.f, 2140.f}) {
    EXPECT_EQ(Shown(shot, x, 960), kBlue) << x;
    EXPECT_EQ(Shown(shot, x, 30), kRed) << x;
    EXPECT_EQ(Shown(shot, x, 1890), kBlue) << x;  // the bottom bar stays on the screen
  }
  EXPECT_EQ(Shown(shot, 1000, 1890), kRed);

  // Beside the screen the dimming takes the taps, where on the screen the button at its edge does.
  const engine::Ref<engine::Node> beside = engine::EventSystem::HitTest({-100, 960});
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside, engine::EventSystem::HitTest({540, 1200}));
  EXPECT_NE(engine::EventSystem::HitTest({30, 960}), beside);
  EXPECT_EQ(engine::EventSystem::HitTest({-100, 40}), beside);  // the bottom bar does not reach out
  EXPECT_FALSE(Hits(-600, 960));                                // past the window

  // In a window of the screen's shape nothing lies beside it.
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
  EXPECT_FALSE(Hits(-100, 960));
  EXPECT_EQ(engine::Camera::CaptureScreen(kShotScale).Width(), 108);
}

}  // namespace
