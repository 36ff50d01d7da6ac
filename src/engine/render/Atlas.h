#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/DrawEffect.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph;

// Where a picture lies in a texture. Without a texture there is nothing to draw.
struct AtlasRegion {
  std::shared_ptr<Texture> texture;
  Vec2 topLeft;
  Vec2 bottomRight;
  Rect box;               // a glyph's pixels about its pen position, y up
  SpriteOutline outline;  // what of a sprite can show; none for a glyph
};

// The pixels of every sprite and glyph that has been drawn, packed into a few textures so that drawing batches.
// Scales are pixels to the design pixel. Sprites' pictures are kept in the data folder for later runs.
//
// A sprite's picture is drawn on one of a few threads of the atlas's own, so that the many pictures of a panel that is
// opened for the first time are drawn side by side. Its place is known as soon as it is asked for, from its size alone:
// the pictures lie where they would if they were drawn one after another, and their pixels reach the texture before
// the display next draws from it.
//
// Art that takes long to draw is named, with the size that a panel shows it at, in `settings/ArtAhead`. Once the
// pictures of the first frame at a scale are drawn, the painters draw that art for the data folder whenever no picture
// is waiting, so that the first opening of its panel reads it instead. Art named as a cover is drawn at the size that
// the window shows it at, and again when the window's width changes that.
class Atlas {
 public:
  static Atlas& Instance();

  Atlas();
  // Waits for the pictures that are being drawn.
  ~Atlas();

  // Starts afresh when pictures that are no longer in use have piled up. Regions are valid until the next call.
  void BeginFrame(float screenScale);
  // Starts afresh now: every picture is drawn again, or read from the data folder, when it is next asked for.
  void Forget();

  const AtlasRegion& Of(const Sprite& sprite, float scale, DrawEffect effect);
  // A white glyph, widened by `outline` design pixels. Only a dynamic font asset has new pictures made; a glyph of a
  // static one that has none shows nothing.
  const AtlasRegion& Of(const Glyph& glyph, float scale, float outline);
  // Lets go of every glyph picture of a font asset. Its pixels stay until the atlas next starts afresh.
  void ForgetGlyphs(int face);
  // How many glyph pictures of a font asset are kept.
  int GlyphCount(int face) const;
  // Plain white, within `texture` if that is a page of the atlas.
  const AtlasRegion& White(const Texture* texture);

  // Waits for the pictures that are being drawn, those drawn ahead too, and logs those that could not be.
  void Finish();
  // How many pictures have been rasterised in this run, once those being drawn are done; those read from earlier runs
  // do not count.
  int RasterCount();
  // The texels of the atlas's textures, in use or not.
  size_t Texels() const { return pixels_; }

 private:
  using SpriteKey = std::tuple<const SpriteInfo*, float, DrawEffect>;
  struct Shelf {
    int top, height, used;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    AtlasRegion white;
  };
  // Where a picture of a given size goes.
  struct Slot {
    std::shared_ptr<Texture> texture;
    int x, y;
  };
  // What became of a picture that a painter drew or read.
  struct Report {
    bool rasterised = false;
    std::optional<std::string> failure;
    std::optional<std::string> notKept;  // why it could not be kept for later runs
    SpriteOutline outline;
  };
  // A picture being drawn.
  struct Drawing {
    SpriteKey key;
    AtlasRegion region;
    std::future<Report> report;
  };
  // Art to draw ahead, shown over `size` design pixels.
  struct Ahead {
    Sprite sprite;
    Vec2 size;
    bool coversWindow;
  };
  struct Order;
  class Painters;

  static float ScaleFor(const SpriteInfo& info, float scale);
  std::unique_ptr<Order> OrderFor(const SpriteKey& key);
  void Draw(const SpriteKey& key, AtlasRegion& region);
  // Has the painters draw the art of `settings/ArtAhead` at this scale and the window's reach, where none is kept.
  void DrawAhead(float screenScale);
  void Settle(Drawing& drawing);
  AtlasRegion Add(const Bitmap& picture);
  // A place for a picture of the given pixels, which are to be written extruded.
  Slot Reserve(int width, int height);
  Page& AddPage();
  static std::optional<Slot> Pack(Page& page, int width, int height);
  static AtlasRegion RegionAt(const Slot& slot, int width, int height);

  std::vector<Page> pages_;
  std::map<SpriteKey, AtlasRegion> sprites_;
  // font asset, font, shape, pixels to its size, outline
  std::map<std::tuple<int, int, uint32_t, float, float>, AtlasRegion> glyphs_;
  std::map<const SpriteInfo*, std::string> sources_;
  std::optional<AtlasCache> cache_;  // in the data folder, which is known once the game has booted
  std::vector<Drawing> drawings_;
  std::unique_ptr<Painters> painters_;  // made at the first sprite; they use the cache
  int pageSize_ = 2048;
  size_t pixels_ = 0;
  size_t pixelsOfFirstFrame_ = 0;
  int rasterCount_ = 0;
  // Sprites and the design pixels that their panels show them over; read at the first frame.
  std::optional<std::vector<Ahead>> ahead_;
  float aheadScale_ = 0;  // that the art has been drawn ahead for
  float aheadReach_ = 0;  // the width of the window, in design pixels, that it has been drawn ahead for
  std::set<SpriteKey> aheadOrdered_;
};

}  // namespace engine
