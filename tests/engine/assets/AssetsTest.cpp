/*
 * Checks how sprites are read from SVG files and how the asset package counts and frees them.
 * Sprites are made from short SVG texts, then looked up by name or loaded through handles. A
 * handle's release lowers the count, but unloading is a separate call, and asynchronous loads need
 * a frame to finish.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetPackage.h"
#include "engine/render/ArtTest.h"
#include "engine/render/SvgRasteriser.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using AssetsTest = ArtTest;

TEST_F(AssetsTest, SpriteTakesItsMeasuresFromItsFile) {
  const Sprite sprite = MakeSprite("shop/lamp", "viewBox='-10 -60 40 80' data-slice='1 2 3 4'", "");
  // SVG's y runs down and the sprite's runs up, so -60 to 20 becomes -20 to 60. The pivot is the
  // SVG origin: 10 of 40 from the left and 20 of 80 from the bottom, both 0.25.
  EXPECT_EQ(sprite.Bounds(), (Rect{{-10, -20}, {30, 60}}));
  EXPECT_EQ(sprite.Pivot(), Vec2(0.25f, 0.25f));
  EXPECT_EQ(sprite.Borders(), (Slices{1, 2, 3, 4}));
  EXPECT_EQ(ToText(FromText<Sprite>("shop/lamp#FF0000")), "shop/lamp#FF0000");
  EXPECT_FALSE(FromText<Sprite>(""));
  for (const char* unknown : {"no_such_lamp", "shop/lamp#red", "shop/lamp#FF00}{"}) {
    EXPECT_FALSE(Sprite::Find(unknown)) << unknown;
    EXPECT_THROW(FromText<Sprite>(unknown), Error) << unknown;
  }
}

TEST_F(AssetsTest, MalformedSvgIsAnErrorThatNamesTheFile) {
  // The last text has a valid box, but slices of 5 and 5 do not fit into 9.
  for (const char* text : {"", "<svg viewBox='0 0 9 9'><g></svg>", "<html/>", "<svg/>", "<svg viewBox='0 0 0 9'/>",
                           "<svg viewBox='0 0 a b'/>", "<svg viewBox='0 0 9 9' data-slice='5 5 5 5'/>"}) {
    AddContent("art/broken.svg", text);
    EXPECT_THAT([] { Sprite::Find("broken"); }, ThrowsMessage<Error>(HasSubstr("broken.svg"))) << text;
  }
  // The sprite can be made, since the bad entity only comes to light when the drawing is
  // rasterised.
  const Sprite undrawable = MakeSprite("undrawable", "viewBox='0 0 9 9'", "<g>&undefined;</g>");
  EXPECT_THAT([&] { RasteriseSvg(undrawable.Info(), 1); }, ThrowsMessage<Error>(HasSubstr("undrawable.svg")));
}

TEST_F(AssetsTest, HandlesCountAndAssetsStayUntilUnloaded) {
  MakeSquare();
  AssetPackage& package = AssetPackage::Default();
  const AssetHandle first = package.Load<Sprite>("square");
  const AssetHandle second = package.Load<Sprite>("square");
  EXPECT_EQ(package.ReferenceCount("square"), 2);
  EXPECT_FALSE(first.Get<RawFile>());

  // A copy shares its original's reference: releasing both lowers the count by one, from 2 to 1.
  AssetHandle(first).Release();
  first.Release();
  package.UnloadUnused();
  EXPECT_FALSE(first.IsValid() || first.HasAsset());
  EXPECT_EQ(package.ReferenceCount("square"), 1);
  EXPECT_EQ(second.Get<Sprite>()->Name(), "square");

  second.Release();
  // Asking for the wrong type gives a handle without an asset, which must not keep anything
  // loaded.
  EXPECT_FALSE(package.Load<TemplateAsset>("square").HasAsset());
  package.UnloadUnused();
  EXPECT_EQ(package.LoadedCount(), 0);
}

TEST_F(AssetsTest, AsynchronousLoadsEndInTheNextFrameEvenWhenCached) {
  MakeSquare();
  AssetPackage& package = AssetPackage::Default();
  const AssetHandle cached = package.Load<Sprite>("square");
  const AssetHandle later = package.LoadAsync<Sprite>("square");
  const AssetHandle missing = package.LoadAsync<Sprite>("no_such_sprite");
  package.LoadAsync<Sprite>("square").Release();
  // Even the cached sprite is withheld until the next frame, so callers see the same order of
  // events either way.
  EXPECT_FALSE(later.IsDone() || later.HasAsset() || missing.IsDone());
  Step();
  EXPECT_TRUE(later.HasAsset());
  EXPECT_TRUE(missing.IsDone() && !missing.HasAsset());
  // Counts cached and later; the load released before it ended leaves no reference behind.
  EXPECT_EQ(package.ReferenceCount("square"), 2);
}

}  // namespace
}  // namespace engine
