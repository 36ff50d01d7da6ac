#include "engine/render/Letterbox.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// How many tiles cover each pixel of a window, for tiles clipped to their bars.
std::vector<int> Coverage(int width, int height, const PixelBox& picture, int tile) {
  const std::vector<PixelBox> bars = MarginsAround(width, height, picture);
  std::vector<int> count(width * height, 0);
  for (const MarginTile& drawn : MarginTiles(width, height, picture, tile, tile)) {
    for (const PixelBox& bar : bars) {
      for (int y = std::max(bar.y, drawn.box.y); y < std::min(bar.y + bar.height, drawn.box.y + tile); ++y) {
        for (int x = std::max(bar.x, drawn.box.x); x < std::min(bar.x + bar.width, drawn.box.x + tile); ++x) {
          ++count[y * width + x];
        }
      }
    }
  }
  return count;
}

bool Inside(const PixelBox& box, int x, int y) {
  return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

struct Shape {
  int width, height;
  PixelBox picture;
};

class LetterboxTest : public testing::TestWithParam<Shape> {};

// Every pixel outside the picture is covered by exactly one tile, and none inside it.
TEST_P(LetterboxTest, TilesCoverTheBarsOnceAndLeaveThePictureAlone) {
  const auto& [width, height, picture] = GetParam();
  const std::vector<int> count = Coverage(width, height, picture, 7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(count[y * width + x], Inside(picture, x, y) ? 0 : 1) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         testing::Values(Shape{60, 40, {19, 0, 22, 40}},   // wider than 9:16: bars left and right
                                         Shape{30, 90, {0, 18, 30, 53}},   // taller: bars above and below
                                         Shape{61, 40, {20, 0, 22, 40}},   // the right bar a pixel wider
                                         Shape{22, 40, {0, 0, 22, 40}}));  // no bars at all

TEST(Letterbox, BarsMeetThePictureWithWholeTilesMirroredOnTheFarSide) {
  const PixelBox picture{25, 0, 50, 40};
  const std::vector<MarginTile> tiles = MarginTiles(100, 40, picture, 10, 10);
  ASSERT_FALSE(tiles.empty());
  for (const MarginTile& tile : tiles) {
    const bool left = tile.box.x < picture.x;
    EXPECT_EQ(tile.flipX, !left);
    EXPECT_FALSE(tile.flipY);
    // A seam falls on the picture's edge on both sides, so the pattern is symmetric about the picture.
    EXPECT_EQ((left ? picture.x - tile.box.x : tile.box.x - (picture.x + picture.width)) % 10, 0);
  }
  EXPECT_THAT(MarginsAround(100, 40, picture), testing::ElementsAre(PixelBox{0, 0, 25, 40}, PixelBox{75, 0, 25, 40}));
  EXPECT_TRUE(MarginTiles(100, 40, picture, 0, 10).empty());
}

}  // namespace
}  // namespace engine
