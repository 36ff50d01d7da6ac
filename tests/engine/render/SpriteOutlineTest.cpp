#include "engine/render/SpriteOutline.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/backend/Display.h"
#include "engine/render/ArtTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/SvgRasteriser.h"

namespace engine {
namespace {

constexpr Pixel kInk{200, 120, 40, 255};

Bitmap Painted(int width, int height, const std::function<uint8_t(int x, int y)>& alpha) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Data()[y * width + x] = {kInk.r, kInk.g, kInk.b, alpha(x, y)};
  }
  return picture;
}

// An isometric floor tile: a diamond twice as wide as it is high, with a soft edge.
Bitmap Diamond(int width) {
  const int height = width / 2;
  return Painted(width, height, [=](int x, int y) {
    const float reach =
        std::abs(x + 0.5f - width / 2.f) / (width / 2.f) + std::abs(y + 0.5f - height / 2.f) / (height / 2.f);
    return static_cast<uint8_t>(reach < 0.97f ? 255 : reach < 1 ? 90 : 0);
  });
}

// Little tufts far apart, as on a lawn.
Bitmap Tufts() {
  return Painted(300, 120, [](int x, int y) {
    const bool tuft = (x % 100 < 6 && y % 60 < 8) || (x > 290 && y > 112);
    return static_cast<uint8_t>(tuft ? 255 : 0);
  });
}

bool Inside(std::span<const Vec2> polygon, Vec2 point) {
  bool left = false, right = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    left |= side > 1e-4f;
    right |= side < -1e-4f;
  }
  return !(left && right);
}

// The outline's polygons that hold the point, given in the picture's pixels.
std::vector<int> Holders(const SpriteOutline& outline, Vec2 size, Vec2 point) {
  std::vector<int> holders;
  std::vector<Vec2> polygon;
  int begin = 0;
  for (size_t piece = 0; piece < outline.pieceEnds.size(); ++piece) {
    polygon.clear();
    for (int i = begin; i < outline.pieceEnds[piece]; ++i) polygon.push_back(outline.points[i] * size);
    if (Inside(polygon, point)) holders.push_back(static_cast<int>(piece));
    begin = outline.pieceEnds[piece];
  }
  return holders;
}

TEST(SpriteOutlineTest, HoldsEveryFilteredSampleOfWhatShowsAndFillsNoPixelTwice) {
  const struct {
    const char* name;
    Bitmap picture;
    size_t fewestPieces;
    float mostArea;
  } cases[] = {{"diamond", Diamond(120), 1, 0.56f}, {"tufts", Tufts(), 4, 0.1f}};
  for (const auto& [name, picture, fewestPieces, mostArea] : cases) {
    SCOPED_TRACE(name);
    const SpriteOutline outline = SpriteOutline::Of(picture);
    ASSERT_FALSE(outline.IsEmpty());
    EXPECT_GE(outline.pieceEnds.size(), fewestPieces);
    EXPECT_LE(outline.Area(), mostArea);
    const Vec2 size(picture.Width(), picture.Height());
    // A sample takes from the texels whose centres are less than a texel away on both axes: one polygon must hold
    // the square of those samples, clipped to the picture.
    const Vec2 reach[] = {{-0.49f, -0.49f}, {1.49f, -0.49f}, {-0.49f, 1.49f}, {1.49f, 1.49f}, {0.5f, 0.5f}};
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.At(x, y).a == 0) continue;
        const std::vector<int> holder = Holders(outline, size, Vec2(x, y) + 0.5f);
        ASSERT_EQ(holder.size(), 1u) << "texel " << x << ", " << y;
        for (const Vec2& offset : reach) {
          const Vec2 sample = glm::clamp(Vec2(x, y) + offset, Vec2(0.01f), size - 0.01f);
          ASSERT_EQ(Holders(outline, size, sample), holder) << "texel " << x << ", " << y;
        }
      }
    }
    for (float y = 0.25f; y < size.y; y += 0.5f) {
      for (float x = 0.25f; x < size.x; x += 0.5f) ASSERT_LE(Holders(outline, size, {x, y}).size(), 1u);
    }
    size_t triangles = 0;
    int begin = 0;
    for (const int end : outline.pieceEnds) {
      triangles += end - begin - 2;
      begin = end;
    }
    EXPECT_EQ(outline.triangles.size(), 3 * triangles);
  }
}

TEST(SpriteOutlineTest, LeavesTheRectangleToWhatFillsItOrShowsNothing) {
  EXPECT_TRUE(SpriteOutline::Of(Painted(64, 40, [](int, int) { return 255; })).IsEmpty());
  EXPECT_TRUE(SpriteOutline::Of(Painted(64, 40, [](int x, int) { return x < 60 ? 255 : 0; })).IsEmpty());
  EXPECT_TRUE(SpriteOutline::Of(Bitmap(30, 30)).IsEmpty());
  EXPECT_TRUE(SpriteOutline::Of(Bitmap()).IsEmpty());
}

class OutlinedDrawingTest : public ArtTest {};

// Drawn texel for pixel over black, the polygons leave every texel that shows: what they cut away is clear.
TEST_F(OutlinedDrawingTest, LeavesEveryPixelOfThePicture) {
  const Sprite floor = MakeSprite("floor", "viewBox='-68 -4 200 104'",
                                  "<g transform='matrix(1 .5 -1 .5 0 0)'><rect width='128' height='64' fill='#B9A48E'/>"
                                  "<path d='M0 20H128' stroke='#9A836F' stroke-width='2'/></g>"
                                  "<circle cx='-60' cy='4' r='3' fill='#FFC53D'/><circle cx='120' cy='90' r='2'/>");
  DrawList list;
  const auto draw = [&] {
    list.Begin(200, 104, 1);
    list.SetTransform(Affine{{1, 0}, {0, 1}, -floor.Bounds().min});
    list.DrawSprite(floor, kWhite);
  };
  // The first frame that asks for a picture draws its rectangle; its outline is known once the picture is painted.
  draw();
  Atlas::Instance().Finish();
  draw();
  ASSERT_GT(list.Indices().size(), 6u) << "drawn as a plain rectangle";
  const Bitmap drawn = Display::Instance().Capture(list);

  const Bitmap art = RasteriseSvg(floor.Info(), 1);
  ASSERT_EQ(art.Width(), drawn.Width());
  ASSERT_EQ(art.Height(), drawn.Height());
  int wrong = 0;
  for (int y = 0; y < art.Height(); ++y) {
    for (int x = 0; x < art.Width(); ++x) {
      const Pixel texel = art.At(x, y), pixel = drawn.At(x, y);
      const auto over = [&](uint8_t channel) { return channel * texel.a / 255; };
      wrong += std::abs(pixel.r - over(texel.r)) > 2 || std::abs(pixel.g - over(texel.g)) > 2 ||
               std::abs(pixel.b - over(texel.b)) > 2;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace engine
