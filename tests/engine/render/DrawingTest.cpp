/*
 * Draws sprites, text, tiles and whole scenes into bitmaps and compares single pixels with the
 * colours expected there. Paint records a draw list and captures it, after which At reads the
 * picture with y pointing up. ColorSeen instead spawns nodes with a camera and returns the middle
 * pixel. Several tests also read the atlas's raster count, or the batches of the list, to see how
 * much work the drawing took.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/backend/Display.h"
#include "engine/render/ArtTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TileRenderer.h"

namespace engine {
namespace {

constexpr Pixel kNothing{0, 0, 0, 255}, kPlain{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Rect kWhole{{0, 0}, {100, 100}};

// Draws on a picture of 100 by 100 design pixels.
class DrawingTest : public ArtTest {
 protected:
  void Paint(const std::function<void(DrawList&)>& draw) {
    list.Begin(100, 100, 1);
    draw(list);
    picture = Display::Instance().Capture(list);
  }
  // Rows of the bitmap count from the top, so y = 93 is read from row 6.
  Pixel At(int x, int y) const { return picture.At(x, 99 - y); }

  // The colour that a camera at the origin sees in its middle.
  Pixel ColorSeen(const std::string& nodes, const std::string& camera = "") {
    const Ref<Node> root = Spawn("<Node><Camera " + camera + "/>" + nodes + "</Node>");
    const Pixel seen = Camera::CaptureScreen(0.1f).At(54, 96);
    // The nodes go at once, so the next case's camera does not see them.
    root->DestroyNow();
    return seen;
  }

  DrawList list;
  Bitmap picture;
};

TEST_F(DrawingTest, NineSliceKeepsItsBorders) {
  const Sprite frame = MakeSprite("frame", "viewBox='0 0 30 30' data-slice='10 10 10 10'",
                                  "<path d='M0 0h30v30H0z' fill='red'/><path d='M0 0h8v8H0z' fill='blue'/>");
  Paint([&](DrawList& list) { list.DrawSliced(frame, kWhole, kWhite); });
  // The blue mark is 8 wide inside a border of 10. With the border kept it ends at x = 8, so 6 is
  // blue and 12 is red; if the whole sprite were stretched it would reach 26.
  EXPECT_EQ(At(6, 93), kBlue);
  EXPECT_EQ(At(12, 93), kRed);
  EXPECT_EQ(At(6, 6), kRed);
}

TEST_F(DrawingTest, FillsAndClipsShowOnlyTheirPart) {
  const Sprite square = MakeSquare();
  // A fill of 0.3 covers 30 of the 100 pixels, so the points lie 2 pixels either side of its edge.
  // As a radial fill it turns 108 degrees from the top: the upper right corner at 45 degrees is
  // covered, and the point near the bottom at about 167 is not. The last case turns the other way
  // round.
  const struct {
    Fill fill;
    Vec2 shown, hidden;
  } cases[] = {{{FillMethod::Horizontal, FillOrigin::Left, 0.3f}, {28, 50}, {32, 50}},
               {{FillMethod::Horizontal, FillOrigin::Right, 0.3f}, {72, 50}, {68, 50}},
               {{FillMethod::Vertical, FillOrigin::Top, 0.3f}, {50, 72}, {50, 68}},
               {{FillMethod::Radial, FillOrigin::Top, 0.3f}, {97, 97}, {60, 5}},
               {{FillMethod::Radial, FillOrigin::Top, 0.3f, false}, {2, 97}, {97, 97}}};
  for (const auto& [fill, shown, hidden] : cases) {
    Paint([&, fill = fill](DrawList& list) { list.DrawFilled(square, kWhole, kWhite, fill); });
    EXPECT_EQ(At(shown.x, shown.y), kPlain);
    EXPECT_EQ(At(hidden.x, hidden.y), kNothing);
  }

  Paint([&](DrawList& list) {
    list.PushClip({{0, 0}, {50, 100}});
    // Clips intersect, which leaves 20 to 50 across and 0 to 50 up. After the pop the first clip
    // holds again, so the red bar ends at x = 50.
    list.PushClip({{20, 0}, {100, 50}});
    list.DrawSprite(square, kWhole, kWhite);
    list.PopClip();
    list.FillRect({{0, 90}, {100, 100}}, Color{1, 0, 0, 1});
  });
  EXPECT_THAT((std::vector{At(30, 30), At(10, 30), At(60, 30), At(30, 60), At(10, 95), At(60, 95)}),
              testing::ElementsAre(kPlain, kNothing, kNothing, kNothing, kRed, kNothing));
}

TEST_F(DrawingTest, ColoursEffectsAndOutlineReachThePixels) {
  // Called only to add the art; the sprite below is the same square with red as its currentColor.
  MakeSquare();
  const auto middleWith = [&](DrawEffect effect, Color tint) {
    Paint([&](DrawList& list) {
      list.SetEffect(effect);
      list.DrawSprite(Sprite::Get("square#FF0000"), kWhole, tint);
    });
    return At(50, 50);
  };
  EXPECT_EQ(middleWith(DrawEffect::None, kWhite), kRed);
  // Grey keeps the luminance, and red's weight of 0.299 times 255 gives 76.
  EXPECT_EQ(middleWith(DrawEffect::Grey, kWhite), (Pixel{76, 76, 76, 255}));
  // The silhouette takes the tint alone; multiplying red by blue would give black.
  EXPECT_EQ(middleWith(DrawEffect::Silhouette, {0, 0, 1, 1}), kBlue);

  const Sprite dot =
      MakeSprite("dot", "viewBox='30 -70 40 40' data-outline='4'", "<path d='M30-70h40v40H30z' fill='red'/>");
  // No rectangle is given, so the view box places the dot, from 30 to 70 on both axes. The outline
  // adds 4 pixels around it, which puts 27 in the outline and 24 outside.
  Paint([&](DrawList& list) { list.DrawSprite(dot, kWhite); });
  EXPECT_THAT((std::vector{At(30, 50), At(27, 50), At(24, 50)}),
              testing::ElementsAre(kRed, Pixel{0x4A, 0x2C, 0x22, 255}, kNothing));
}

TEST_F(DrawingTest, OnlyWhatShowsIsRasterisedAndItAllBatches) {
  const Sprite square = MakeSquare();
  const auto text = TextLayout::Of("Soup 汤", {.size = 20});
  list.Begin(100, 100, 1);
  list.DrawSprite(square, {{200, 0}, {300, 100}}, kWhite);
  list.DrawText(*text, {0, 300}, {});
  // Both lie wholly outside the picture of 100 by 100, so neither may cost a raster.
  EXPECT_EQ(Atlas::Instance().RasterCount(), 0);

  const auto drawAll = [&] {
    list.PushClip({{10, 10}, {90, 90}});
    list.DrawSprite(square, kWhole, kWhite);
    list.DrawText(*text, {0, 60}, {kWhite, kBlack, 2});
    list.PopClip();
    list.FillRect(kWhole, kWhite);
  };
  drawAll();
  const int rasterised = Atlas::Instance().RasterCount();
  drawAll();
  EXPECT_EQ(Atlas::Instance().RasterCount(), rasterised);
  // Sprites, outlined text, plain fills and the change of clip must all fit one batch, or the
  // count would rise.
  EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawingTest, PicturesDrawnSideBySideEachLandInTheirOwnPlace) {
  // More pictures in one frame than there are painters, so that several are drawn at once.
  constexpr int kCount = 16;
  // Each tile has its own colour, so two pictures that swapped places would be noticed. The factor
  // 16 keeps the first two channels within a byte up to tile 15.
  const auto colorOf = [](int i) { return Pixel{uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i * 97 % 256), 255}; };
  std::vector<Sprite> tiles;
  for (int i = 0; i < kCount; ++i) {
    const Pixel color = colorOf(i);
    tiles.push_back(MakeSprite(
        fmt::format("tile{}", i), "viewBox='0 0 10 10'",
        fmt::format("<rect width='10' height='10' fill='#{:02X}{:02X}{:02X}'/>", color.r, color.g, color.b)));
  }
  // Four tiles to a row, by whole-number division: tile 6 starts at (50, 25).
  const auto cornerOf = [](int i) { return Vec2(i % 4 * 25, i / 4 * 25); };
  Paint([&](DrawList& list) {
    for (int i = 0; i < kCount; ++i) list.DrawSprite(tiles[i], {cornerOf(i), cornerOf(i) + Vec2(25)}, kWhite);
  });
  for (int i = 0; i < kCount; ++i) {
    const Vec2 middle = cornerOf(i) + Vec2(12);
    EXPECT_EQ(At(middle.x, middle.y), colorOf(i)) << "tile " << i;
  }
  EXPECT_EQ(Atlas::Instance().RasterCount(), kCount);
}

TEST_F(DrawingTest, ArtThatCannotBeDrawnShowsNothingAndIsLoggedOnce) {
  // The sprite must be made while its file is still whole, so that only the drawing fails and not
  // the loading.
  const Sprite broken = MakeSprite("broken", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='red'/>");
  // Spoilt after its measures were read.
  AddContent("art/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect");
  const Sprite square = MakeSquare();
  const auto drawBoth = [&](DrawList& list) {
    list.DrawSprite(broken, {{0, 0}, {50, 100}}, kWhite);
    list.DrawSprite(square, {{50, 0}, {100, 100}}, kWhite);
  };
  for (const int frame : {1, 2}) {
    Paint(drawBoth);
    EXPECT_EQ(At(25, 50), kNothing) << frame;
    // The neighbour is drawn in the same frame, which shows that one failure does not spoil the
    // rest.
    EXPECT_EQ(At(75, 50), kPlain) << frame;
    Atlas::Instance().Finish();
    const auto faults = TakeFaults();
    if (frame == 1) {
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("broken.svg")));
    } else {
      // The broken art was drawn again in this frame, but its failure is not reported a second
      // time.
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

TEST_F(DrawingTest, RenderersSortByLayerOrderDepthAndGroup) {
  MakeSquare();
  const auto red = [](std::string more) { return "<Sprite sprite='square#FF0000' " + more + "/>"; };
  const auto green = [](std::string more) { return "<Sprite sprite='square#00FF00' " + more + "/>"; };
  // Each case adds a stronger rule against the one before: a later node covers an earlier one, a
  // nearer depth beats that, the sorting order beats depth and the sorting layer beats the order.
  // Within a group or an iso object the red order of 9 counts only among its own nodes. Of two iso
  // objects the lower one is in front, unless its sprite is on the floor layer.
  const std::string greenWins[] = {
      red("") + green(""),
      green("pos='0,0,-1'") + red(""),
      green("sortingOrder='1'") + red("pos='0,0,-1'"),
      green("sortingLayer='Effects'") + red("sortingOrder='9'"),
      green("") + red("active='false'"),
      green("sortingOrder='1'") + "<Node><SortingGroup/>" + red("sortingOrder='9'") + "</Node>",
      "<Node pos='0,-0.4'><IsoObject/>" + green("") + "</Node><Node><IsoObject/>" + red("sortingOrder='9'") + "</Node>",
      "<Node><IsoObject/>" + green("") + "</Node><Node pos='0,-0.4'><IsoObject/>" + red("sortingLayer='Floor'") +
          "</Node>",
  };
  for (const std::string& nodes : greenWins) EXPECT_EQ(ColorSeen(nodes), kGreen) << nodes;
  // The mask has only the bit of layer 0 set, so the camera skips the red square on layer 5.
  EXPECT_EQ(ColorSeen(green("") + red("layer='5'"), "cullingMask='1'"), kGreen);
}

TEST_F(DrawingTest, TheShellIsLeftOutOnlyUnderTilesThatHideIt) {
  MakeSquare();
  // Four bare tiles in a row; the second and third lie under the bought ones, unless the case says otherwise.
  const auto bareUnder = [&](const std::string& bought, bool shell = true) {
    const Ref<Node> root = Spawn("<Node><Camera/><Tiles name='bare' sprite='square#FF0000' count='4,1' shell='" +
                                 std::string(shell ? "true" : "false") + "'/>" + bought + "</Node>");
    const Bitmap seen = Camera::CaptureScreen(0.1f);
    // The count is read after the capture, once the tiles have been drawn, and before the nodes
    // are destroyed.
    const int hidden = root->Find("bare")->GetComponent<TileRenderer>()->HiddenCount();
    root->DestroyNow();
    return std::pair(hidden, seen);
  };
  const std::string bought = "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' sortingOrder='1'/>";
  const auto [hidden, picture] = bareUnder(bought);
  // The bought tiles start at column 1 and are two wide, so they cover the second and third bare
  // ones.
  EXPECT_EQ(hidden, 2);
  const auto [none, drawnWhole] = bareUnder(bought, false);
  EXPECT_EQ(none, 0);
  ASSERT_EQ(picture.Width(), drawnWhole.Width());
  // Leaving tiles out must not change a single pixel against the picture in which all of them are
  // drawn.
  EXPECT_TRUE(std::equal(picture.Data(), picture.Data() + picture.Width() * picture.Height(), drawnWhole.Data(),
                         [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }));

  // In these cases the cover is absent, inactive, half a tile off, too narrow, flipped, scaled,
  // translucent, sorted beneath or on another layer. One such difference is enough to keep all
  // four bare tiles.
  const std::string keepsTheShell[] = {
      "",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' active='false'/>",
      "<Tiles sprite='square#00FF00' tile='1.5,0' count='2,1' sortingOrder='1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' drawSize='90,100' sortingOrder='1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' flipY='true' sortingOrder='1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' scale='1,2' sortingOrder='1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' color='#FFFFFF80' sortingOrder='1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' sortingOrder='-1'/>",
      "<Tiles sprite='square#00FF00' tile='1,0' count='2,1' layer='5' sortingOrder='1'/>",
  };
  for (const std::string& other : keepsTheShell) EXPECT_EQ(bareUnder(other).first, 0) << other;
}

}  // namespace
}  // namespace engine
