#include "engine/render/Atlas.h"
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

TEST_F(WideWindowTest, CoversStandOutPastTheWindowsSidesAsPastTheScreens) {
  // A burst of rays behind a reward, larger than the screen and marked as a cover; and the same picture unmarked.
  Place("<Image sprite='ui_white' mode='Stretch' color='#0000FF' size='1800' coversWindow='true'/>");
  playthrough.Step();
  const engine::Bitmap covered = engine::Camera::CaptureScreen(kShotScale);
  // It stands 360 past each side of the screen; in a window 1080 wider it grows by as much, so that it covers it all.
  for (const float x : {20.f, 200.f, 1080.f, 1960.f, 2140.f}) EXPECT_EQ(Shown(covered, x, 960), kBlue) << x;

  Place("<Image sprite='ui_white' mode='Stretch' color='#FF0000' size='1800'/>");
  playthrough.Step();
  const engine::Bitmap kept = engine::Camera::CaptureScreen(kShotScale);
  EXPECT_EQ(Shown(kept, 1080, 960), kRed);
  EXPECT_EQ(Shown(kept, 560, 960), kRed);
  EXPECT_EQ(Shown(kept, 300, 960), kBlue) << "what is no cover keeps to the screen";
  EXPECT_EQ(Shown(kept, 1860, 960), kBlue);
}

// The rays behind a new face cover the window, and a window wider than the screen shows them larger: at the size it
// shows them at, they are drawn ahead for the data folder like the rest of the slow art, so that the frame that brings
// the card reads them and the screen does not stand still while they are drawn.
TEST_F(WideWindowTest, ACoverIsDrawnAheadAtTheSizeThatTheWindowShowsItAt) {
  Place("<Image sprite='ui_white' size='100'/>");  // the art ahead waits for the first frame's own pictures
  const auto drawnWhenShown = [&] {
    playthrough.Step();
    engine::Camera::CaptureScreen(kShotScale);  // the first frame at this scale and width; then the art ahead
    engine::Atlas::Instance().Finish();
    engine::Camera::CaptureScreen(kShotScale);
    const int before = engine::Atlas::Instance().RasterCount();
    engine::Node& rays = Place("<Image sprite='ui_sunburst' size='1700' coversWindow='true'/>");
    playthrough.Step();
    engine::Camera::CaptureScreen(kShotScale);
    rays.DestroyNow();
    return engine::Atlas::Instance().RasterCount() - before;
  };
  EXPECT_EQ(drawnWhenShown(), 0) << "twice the screen's width";
  // A window made wider shows it larger again.
  engine::Screen::FitWindow(1600, 900);
  EXPECT_EQ(drawnWhenShown(), 0) << "1600 x 900";
}

// The reach of a window as its real size gives it. One of the screen's shape or taller shows exactly the screen, to
// the last bit, so that it draws as it did before windows had any reach; a wider one shows the world beside it.
TEST(WindowReachTest, AWindowOfTheScreensShapeOrTallerReachesExactlyTheScreen) {
  int off = 0;
  for (int width = 200; width <= 4000; ++width) {
    const int exact = (width * engine::Screen::kHeight + engine::Screen::kWidth - 1) / engine::Screen::kWidth;
    for (const int height : {exact, exact + 1, exact + 7, 2 * width}) {
      if (engine::Screen::ReachWidthOf(width, height) != engine::Screen::kWidth) ++off;
    }
  }
  EXPECT_EQ(off, 0);

  const struct {
    int width, height;
    float reach;
  } wide[] = {{1280, 1100, 2234.1818f}, {1600, 900, 3413.3333f}, {1081, 1920, 1081}, {1920, 1080, 3413.3333f}};
  for (const auto& [width, height, reach] : wide) {
    EXPECT_NEAR(engine::Screen::ReachWidthOf(width, height), reach, 1e-3f) << width << "x" << height;
  }

  engine::Screen::FitWindow(1117, 1986);  // 1117 / (1117 / 1080.f) is a hair above 1080 in floats
  EXPECT_EQ(engine::Screen::Reach(), engine::Screen::Bounds());
  engine::Screen::FitWindow(1280, 1100);
  EXPECT_NEAR(engine::Screen::Reach().min.x, -577.09f, 1e-2f);
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

}  // namespace
