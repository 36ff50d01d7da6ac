#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/DrawEffect.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph;

// Where a picture lies in a texture. Without a texture there is nothing to draw.
struct AtlasRegion {
  std::shared_ptr<Texture> texture;
  Vec2 topLeft;
  Vec2 bottomRight;
  Rect box;  // a glyph's pixels about its pen position, y up
};

// The pixels of every sprite and glyph that has been drawn, packed into a few textures so that drawing batches.
// Scales are pixels to the design pixel. Sprites' pictures are kept in the data folder for later runs.
class Atlas {
 public:
  static Atlas& Instance();

  // Starts afresh when pictures that are no longer in use have piled up. Regions are valid until the next call.
  void BeginFrame(float screenScale);

  const AtlasRegion& Of(const Sprite& sprite, float scale, DrawEffect effect);
  // A white glyph, widened by `outline` design pixels.
  const AtlasRegion& Of(const Glyph& glyph, float scale, float outline);
  // Plain white, within `texture` if that is a page of the atlas.
  const AtlasRegion& White(const Texture* texture);

  // How many pictures have been rasterised in this run; those read from earlier runs do not count.
  int RasterCount() const { return rasterCount_; }

 private:
  struct Shelf {
    int top, height, used;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    AtlasRegion white;
  };

  Bitmap PictureOf(const SpriteInfo& info, float scale, DrawEffect effect);
  AtlasRegion Add(const Bitmap& picture);
  Page& AddPage();
  static AtlasRegion Pack(Page& page, const Bitmap& picture);

  std::vector<Page> pages_;
  std::map<std::tuple<const SpriteInfo*, float, DrawEffect>, AtlasRegion> sprites_;
  std::map<std::tuple<int, uint32_t, float, float>, AtlasRegion> glyphs_;  // font, shape, pixels to its size, outline
  std::map<const SpriteInfo*, std::string> sources_;
  std::optional<AtlasCache> cache_;  // in the data folder, which is known once the game has booted
  int pageSize_ = 2048;
  size_t pixels_ = 0;
  size_t pixelsOfFirstFrame_ = 0;
  int rasterCount_ = 0;
};

}  // namespace engine
