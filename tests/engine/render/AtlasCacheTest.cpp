/*
 * Checks that finished pictures are kept on disk and read again, first on the cache alone and then
 * through whole runs of the engine. The cache tests write, damage and count the files in a
 * temporary folder. The later tests draw art, restart with the same data folder and read the
 * atlas's raster count, which tells whether a picture was drawn anew or came from a file.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/backend/Display.h"
#include "engine/render/ArtTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/DrawList.h"
#include "engine/services/DataFolder.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Bitmap Stripes(int width, int height) {
  Bitmap picture(width, height);
  for (int i = 0; i < width * height; ++i) picture.Data()[i] = {uint8_t(i), uint8_t(i * 7), 200, uint8_t(255 - i)};
  return picture;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  // The sizes are compared first, as the pixel comparison trusts that both pictures are equally
  // long.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  // Iterating over a folder that does not exist would throw, so a cache that has written nothing
  // yields an empty list.
  if (fs::exists(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  }
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(AtlasCacheTest, KeepsAPictureAndRefusesAFileThatIsDamagedOrNotItsOwn) {
  const TemporaryFolder folder;
  AtlasCache cache(folder.Path());
  const Bitmap picture = Stripes(5, 3);
  EXPECT_FALSE(cache.Find("square at 1"));
  // Keep returns the text of a failure, so an empty answer is what a successful call gives.
  EXPECT_FALSE(cache.Keep("square at 1", picture));
  const auto kept = cache.Find("square at 1");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(SamePixels(*kept, picture));

  ASSERT_EQ(FilesIn(folder.Path()).size(), 1u);
  const fs::path file = FilesIn(folder.Path())[0];
  const std::string sound = Read(file);
  // Another key's file under this one's name stands for a clash of names.
  EXPECT_FALSE(cache.Keep("circle at 2", Stripes(5, 3)));
  // A folder is listed in no certain order, so the second file is found by being unlike the first.
  const fs::path other = FilesIn(folder.Path())[0] == file ? FilesIn(folder.Path())[1] : FilesIn(folder.Path())[0];
  EXPECT_TRUE(cache.Has("square at 1"));
  const struct {
    const char* fault;
    std::string bytes;
    bool seemsSound;  // to a look at its header and length alone
  } faults[] = {
      {"empty", "", false},
      {"cut short", sound.substr(0, sound.size() - 1), false},
      {"a byte too long", sound + "x", false},
      {"a pixel changed", sound.substr(0, sound.size() - 2) + char(sound[sound.size() - 2] ^ 1) + sound.back(), true},
      {"another picture", Read(other), false},
      {"another format", "BSART999" + sound.substr(8), false},
  };
  // The changed pixel flips one bit and leaves the length alone. Has therefore still accepts the
  // file, while Find, which goes through the contents, refuses it.
  for (const auto& [fault, bytes, seemsSound] : faults) {
    Write(file, bytes);
    EXPECT_FALSE(cache.Find("square at 1")) << fault;
    // Has is asked after Find and still sees the file with the changed pixel, so a refused file
    // stays where it is.
    EXPECT_EQ(cache.Has("square at 1"), seemsSound) << fault;
  }
  // A damaged file does not block its key: keeping the picture again replaces it.
  EXPECT_FALSE(cache.Keep("square at 1", picture));
  EXPECT_TRUE(cache.Find("square at 1"));
}

TEST(AtlasCacheTest, StartsAfreshPastItsBudgetAndSurvivesAFullDisk) {
  const TemporaryFolder folder;
  const Bitmap picture = Stripes(20, 20);  // 1,600 bytes of pixels
  {
    // Two pictures take 3,200 bytes and their headers, which fits; a third would need 4,800, so
    // the folder is emptied and only the new one stays.
    AtlasCache cache(folder.Path(), 4000);
    EXPECT_FALSE(cache.Keep("a", picture));
    EXPECT_FALSE(cache.Keep("b", picture));
    EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);
    EXPECT_FALSE(cache.Keep("c", picture));
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
    EXPECT_TRUE(cache.Find("c"));
  }
  // A later run counts what earlier runs left.
  AtlasCache cache(folder.Path(), 4000);
  EXPECT_FALSE(cache.Keep("d", picture));
  EXPECT_FALSE(cache.Keep("e", picture));
  // The picture left by the earlier cache counts towards the budget, so "e" is the third and
  // clears the others away.
  EXPECT_FALSE(cache.Find("c"));
  EXPECT_TRUE(cache.Find("e"));

  const FullDisk full(1000);
  AtlasCache starved(folder.Path() / "starved");
  // The first failure says why, for the log; after it the cache no longer tries.
  EXPECT_THAT(starved.Keep("f", picture), testing::Optional(testing::Not(testing::IsEmpty())));
  // Nothing was kept here either; an empty answer after the first failure only means that there is
  // nothing new to report.
  EXPECT_FALSE(starved.Keep("g", picture));
  EXPECT_FALSE(starved.Find("f"));
  // A write that fails halfway must leave no partial file behind.
  EXPECT_THAT(FilesIn(folder.Path() / "starved"), testing::IsEmpty());
}

// Runs that share a data folder, as a player's runs of the game do.
class ArtBetweenRunsTest : public ArtTest {
 protected:
  ArtBetweenRunsTest() { DataFolder::Set(data.Path()); }
  void Restart() {
    ArtTest::Restart();
    // The folder is set again after each restart, so the new run finds the files of the one
    // before.
    DataFolder::Set(data.Path());
  }

  static Bitmap Draw(const Sprite& sprite) {
    DrawList list;
    list.Begin(100, 100, 1);
    list.DrawSprite(sprite, {{0, 0}, {100, 100}}, kWhite);
    return Display::Instance().Capture(list);
  }
  // The upper half takes the given colour and the lower half is blue, so a picture that is upside
  // down or out of date shows in two pixels.
  Sprite Square(const char* color) {
    return MakeSprite("square", "viewBox='0 0 10 10'",
                      std::string("<rect width='10' height='5' fill='") + color +
                          "'/><rect y='5' width='10' height='5' fill='#00F'/>");
  }

  const TemporaryFolder data;
};

TEST_F(ArtBetweenRunsTest, ArtDrawnInOneRunIsReadInTheNextUntilItsFileChanges) {
  const Bitmap first = Draw(Square("#F00"));
  EXPECT_EQ(Atlas::Instance().RasterCount(), 1);

  Restart();
  // The sprite is fetched by name and not made again, so its file is unchanged and the kept
  // picture still fits.
  const Bitmap again = Draw(Sprite::Get("square"));
  EXPECT_EQ(Atlas::Instance().RasterCount(), 0);
  EXPECT_TRUE(SamePixels(again, first));

  Restart();
  const Bitmap changed = Draw(Square("#0F0"));
  // The name and the size are as before, so only the changed contents can have caused the new
  // raster.
  EXPECT_EQ(Atlas::Instance().RasterCount(), 1);
  EXPECT_EQ(changed.At(50, 25), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(changed.At(50, 75), (Pixel{0, 0, 255, 255}));
}

TEST_F(ArtBetweenRunsTest, ArtNamedToDrawAheadIsReadyWhenItFirstShowsAndIsDrawnOnce) {
  const Sprite square = Square("#F00");
  const Sprite dot = MakeSprite("dot", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='#0F0'/>");
  // Shown over ten times its size, and over its own.
  AddContent("settings/ArtAhead.xml",
             "<ArtAhead><art sprite='square' size='100'/><art sprite='dot' size='10'/></ArtAhead>");
  const auto firstFrames = [&] {
    DrawList list;
    list.Begin(100, 100, 1);
    // Drawn at the very size that the settings name for it, so both uses share one raster.
    list.DrawSprite(dot, {{0, 0}, {10, 10}}, kWhite);
    Atlas::Instance().Finish();
    // Once the first frame's pictures are done, the next frame has the rest drawn.
    list.Begin(100, 100, 1);
    Atlas::Instance().Finish();
  };
  firstFrames();
  // The dot was on the screen already; the square is drawn ahead for the data folder.
  EXPECT_EQ(Atlas::Instance().RasterCount(), 2);
  const Bitmap shown = Draw(square);
  EXPECT_EQ(Atlas::Instance().RasterCount(), 2);
  EXPECT_EQ(shown.At(50, 25), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shown.At(50, 75), (Pixel{0, 0, 255, 255}));

  Restart();
  firstFrames();
  // Both pictures now come from the data folder, the one drawn ahead included.
  EXPECT_EQ(Atlas::Instance().RasterCount(), 0);
}

}  // namespace
}  // namespace engine
