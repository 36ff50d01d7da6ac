#include "engine/render/FrameDamage.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/backend/Display.h"
#include "engine/render/ArtTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPictureSide = 200;

// Pictures of 200 by 200 pixels, one design pixel each.
class FrameDamageTest : public ArtTest {
 protected:
  struct Square {
    Rect rect;
    Color color;
  };

  const DrawList& Listed(const std::vector<Square>& squares) {
    list.Begin(kPictureSide, kPictureSide, 1);
    for (const auto& [rect, color] : squares) list.FillRect(rect, color);
    return list;
  }

  static bool Covers(const std::vector<PixelBox>& boxes, int x, int y) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) {
      return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
    });
  }

  DrawList list;
  FrameDamage damage;
};

// Pixels count from the top left corner; design pixels from the lower left.
constexpr Rect kLeftSquare{{10, 150}, {40, 190}}, kMiddle{{90, 90}, {110, 110}}, kOverMiddle{{100, 100}, {120, 120}};
constexpr Color kOpaque{1, 0, 0, 1}, kSeeThrough{0, 0, 1, 0.5f};

TEST_F(FrameDamageTest, OnlyWhatMovedOrChangedOrderIsDrawnAgain) {
  const Square left{kLeftSquare, kOpaque}, middle{kMiddle, kSeeThrough}, overMiddle{kOverMiddle, kOpaque};
  EXPECT_THAT(damage.Compare(Listed({left, middle, overMiddle})),
              testing::ElementsAre(PixelBox{0, 0, kPictureSide, kPictureSide}));
  EXPECT_THAT(damage.Compare(Listed({left, middle, overMiddle})), testing::IsEmpty());

  // The left square moves down by 40: its old place and its new one are drawn again, and nothing in the middle.
  const Square lower{{{10, 110}, {40, 150}}, kOpaque};
  const std::vector<PixelBox> moved = damage.Compare(Listed({lower, middle, overMiddle}));
  EXPECT_TRUE(Covers(moved, 25, 25) && Covers(moved, 25, 75));
  EXPECT_FALSE(Covers(moved, 100, 100));
  EXPECT_LT(damage.DamagedShare(), 0.2f);

  // Neither middle square moves, but the see-through one is now drawn over the other: their overlap changes colour.
  const std::vector<PixelBox> swapped = damage.Compare(Listed({lower, overMiddle, middle}));
  EXPECT_TRUE(Covers(swapped, 105, 95));
  EXPECT_FALSE(Covers(swapped, 25, 75));

  // Another colour is another triangle; another background or size, another picture.
  EXPECT_TRUE(Covers(damage.Compare(Listed({{kLeftSquare, kSeeThrough}, overMiddle, middle})), 25, 25));
  list.Begin(kPictureSide, kPictureSide, 1);
  list.Clear(kOpaque);
  EXPECT_EQ(damage.Compare(list), (std::vector<PixelBox>{{0, 0, kPictureSide, kPictureSide}}));
  list.Begin(kPictureSide, kPictureSide / 2, 1);
  EXPECT_EQ(damage.Compare(list), (std::vector<PixelBox>{{0, 0, kPictureSide, kPictureSide / 2}}));
}

// New pixels in a texture are new triangles wherever they are drawn from, and nowhere else.
TEST_F(FrameDamageTest, OnlyWhatDrawsFromNewPixelsIsDrawnAgain) {
  const Sprite disc = MakeSprite("disc", "viewBox='0 0 40 40'", "<circle cx='20' cy='20' r='18' fill='#3A8'/>");
  const auto listed = [&] {
    Listed({{kLeftSquare, kOpaque}});
    list.DrawSprite(disc, {Vec2(120, 60), Vec2(160, 100)}, kWhite);
    return std::cref(list);
  };
  // The disc is painted on the atlas's own threads, and its triangles follow its outline once it is painted: both
  // frames below draw it painted, so that only what the test rewrites is new.
  listed();
  Atlas::Instance().Finish();
  damage.Compare(listed());
  // Where the disc lies on its texture, from the corners of its triangles: those right of the square.
  const DrawList::Batch& batch = list.Batches().back();
  ASSERT_TRUE(batch.texture);
  Vec2 low(1), high(0);
  for (int i = 0; i < batch.indexCount; ++i) {
    const DrawList::Vertex& corner = list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]];
    if (corner.position.x < 100) continue;
    low = glm::min(low, corner.uv);
    high = glm::max(high, corner.uv);
  }
  ASSERT_LT(low.x, high.x) << "no disc drawn";
  const Vec2 size(batch.texture->Width(), batch.texture->Height());
  const glm::ivec2 first = glm::floor(low * size), end = glm::ceil(high * size);
  ASSERT_LT(end.x - first.x, batch.texture->Width() / 2) << "the disc fills its texture";

  const FrameDamage::Rewritten elsewhere[] = {{batch.texture.get(), {end.x + 8, first.y, 16, 16}}};
  EXPECT_THAT(damage.Compare(listed(), elsewhere), testing::IsEmpty());
  // One texel at the disc's edge is enough.
  const FrameDamage::Rewritten under[] = {{batch.texture.get(), {end.x - 1, first.y, 1, 1}}};
  const std::vector<PixelBox> redrawn = damage.Compare(listed(), under);
  EXPECT_TRUE(Covers(redrawn, 140, 120));
  EXPECT_FALSE(Covers(redrawn, 25, 25));
  EXPECT_LT(damage.DamagedShare(), 0.2f);
}

// Drawn over the kept picture, each frame of squares that come, go, move, change colour and order, and of a picture
// whose pixels change, shows exactly what drawing it from nothing shows.
TEST_F(FrameDamageTest, RedrawnPicturesMatchWholeOnes) {
  const Sprite disc = MakeSprite("disc", "viewBox='0 0 40 40'", "<circle cx='20' cy='20' r='18' fill='#3A8'/>");
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  std::vector<Square> squares;
  for (int i = 0; i < 12; ++i) {
    const Vec2 corner(between(-20, kPictureSide), between(-20, kPictureSide));
    squares.push_back({{corner, corner + Vec2(between(5, 60), between(5, 60))}, {between(0, 1), 0.5f, 1, 0.6f}});
  }
  const auto poster = Texture::From(Bitmap(16, 8, {200, 40, 40, 255}));
  Display& display = Display::Instance();
  for (int frame = 0; frame < 40; ++frame) {
    const size_t changed = random() % squares.size();
    switch (frame % 4) {
      case 0: squares[changed].rect = {squares[changed].rect.min + 3.5f, squares[changed].rect.max + 3.5f}; break;
      case 1: std::swap(squares[changed], squares[(changed + 1) % squares.size()]); break;
      case 2: squares[changed].color.a = between(0.2f, 1); break;
      default: break;  // a frame in which nothing changes
    }
    // A still picture whose pixels change now and then, as a text's do when its words change.
    if (frame % 5 == 2) poster->Write(frame % 2 * 8, 0, Bitmap(8, 8, {static_cast<uint8_t>(frame * 6), 90, 200, 255}));
    Listed(squares);
    list.DrawTexture(poster, {{150, 10}, {190, 30}}, kWhite);
    if (frame % 8 < 4) list.DrawSprite(disc, {Vec2(frame * 4.f, 60), Vec2(frame * 4.f + 40, 100)}, kWhite);
    const Bitmap redrawn = display.Redraw(list);
    const Bitmap whole = display.Capture(list);
    ASSERT_TRUE(std::equal(redrawn.Data(), redrawn.Data() + kPictureSide * kPictureSide, whole.Data()))
        << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
