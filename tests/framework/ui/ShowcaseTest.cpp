/*
 * Walks a figure round a sink in the Showcase scene and compares captured pixels with the figure
 * shown and hidden, to tell which of the two is drawn in front.
 */
#include "engine/nav/Collider.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/StageTest.h"

namespace {

TEST(ShowcaseTest, AFigureWalksRoundTheSinkFromBehindItToBeforeIt) {
  play::Playthrough playthrough({.boot = {.scene = "Showcase", .extraContent = {TEST_CONTENT_DIR}}});
  playthrough.Start();
  engine::Node& walker = *engine::Scenes::FindNode("yard/walker");
  engine::Node& sink = *engine::Scenes::FindNode("yard/sink");
  // Whether the figure changes the picture at a point of the world.
  const auto covers = [&](engine::Vec2 point) {
    // Halved to match the half-size capture. Screen y runs up while bitmap rows run down, so y
    // 1200 becomes 600 and then row 360.
    const glm::ivec2 pixel = engine::Camera::Main()->WorldToScreenPoint(engine::Vec3(point, 0)) / 2.0f;
    const auto colour = [&] { return engine::Camera::CaptureScreen(0.5f).At(pixel.x, 960 - pixel.y); };
    const engine::Pixel with = colour();
    walker.SetActive(false);
    const engine::Pixel without = colour();
    walker.SetActive(true);
    return with != without;
  };

  walker.SetPosition(engine::Vec2(0.2f, 0.5f));
  playthrough.Step();
  EXPECT_FALSE(covers({0.2f, 0.75f}));
  EXPECT_TRUE(covers({0.2f, 1.7f}));

  engine::PathAgent& agent = *walker.GetComponent<engine::PathAgent>();
  agent.SetDestination({-0.2f, -0.7f});
  ASSERT_TRUE(playthrough.WaitUntil(
      [&] {
        // Checked at every poll of the wait, so a path cutting through the sink fails even if it
        // ends in the right place.
        EXPECT_FALSE(sink.GetComponent<engine::Collider>()->Contains(walker.Position()));
        return agent.ReachedEndOfPath();
      },
      10));
  EXPECT_TRUE(covers({-0.2f, 0.4f}));
}

}  // namespace
