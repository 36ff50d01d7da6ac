#include "engine/render/Atlas.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Fonts.h"
#include "engine/render/SvgRasteriser.h"
#include "engine/render/TextLayout.h"
#include "engine/services/DataFolder.h"

namespace engine {
namespace {

constexpr int kLargestTexture = 4096;
constexpr size_t kPixelBudget = 64 << 20;
constexpr int kShelfStep = 8;

AtlasRegion Place(const std::shared_ptr<Texture>& texture, int x, int y, const Bitmap& picture) {
  texture->Write(x, y, picture.Extruded());
  const Vec2 size(texture->Width(), texture->Height());
  const Vec2 corner(x + 1, y + 1);
  return {texture, corner / size, (corner + Vec2(picture.Width(), picture.Height())) / size};
}

}  // namespace

Atlas& Atlas::Instance() { return PerRun<Atlas>(); }

void Atlas::BeginFrame(float screenScale) {
  pageSize_ = screenScale > 0.75f ? kLargestTexture : kLargestTexture / 2;
  if (pixelsOfFirstFrame_ == 0) pixelsOfFirstFrame_ = pixels_;
  if (pixels_ <= std::max(kPixelBudget, 2 * pixelsOfFirstFrame_)) return;
  pages_.clear();
  sprites_.clear();
  glyphs_.clear();
  pixels_ = pixelsOfFirstFrame_ = 0;
}

const AtlasRegion& Atlas::Of(const Sprite& sprite, float scale, DrawEffect effect) {
  const SpriteInfo& info = sprite.Info();
  scale =
      std::min(scale, (kLargestTexture - 4) / (std::max(info.bounds.Width(), info.bounds.Height()) + 2 * info.outline));
  const auto [entry, isNew] = sprites_.try_emplace({&info, scale, effect});
  if (!isNew) return entry->second;
  try {
    entry->second = Add(PictureOf(info, scale, effect));
  } catch (const std::exception& error) {
    Log::Exception("drawing a sprite", error);
  }
  return entry->second;
}

Bitmap Atlas::PictureOf(const SpriteInfo& info, float scale, DrawEffect effect) {
  auto source = sources_.find(&info);
  if (source == sources_.end()) source = sources_.emplace(&info, RasterSourceOf(info)).first;
  const std::string key = fmt::format("{} at {:a} {}", source->second, scale, static_cast<int>(effect));
  if (!cache_) cache_.emplace(DataFolder::Path() / "cache" / "art");
  if (std::optional<Bitmap> kept = cache_->Find(key)) return std::move(*kept);

  Bitmap picture = RasteriseSvg(info, scale);
  if (effect == DrawEffect::Grey) picture.MakeGrey();
  if (effect == DrawEffect::Silhouette) picture.MakeWhite();
  ++rasterCount_;
  cache_->Keep(key, picture);
  return picture;
}

const AtlasRegion& Atlas::Of(const Glyph& glyph, float scale, float outline) {
  // The same shape at the same number of pixels is the same picture, whatever the size and scale that make them.
  const auto [entry, isNew] =
      glyphs_.try_emplace({glyph.font, glyph.index, scale * glyph.size, outline * Fonts::kShapingSize / glyph.size});
  if (!isNew) return entry->second;
  const GlyphPicture picture = Fonts::Instance().Rasterise(glyph, scale, outline);
  if (picture.pixels.Width() > 0) {
    entry->second = Add(picture.pixels);
    entry->second.box = picture.box;
  }
  ++rasterCount_;
  return entry->second;
}

const AtlasRegion& Atlas::White(const Texture* texture) {
  for (const Page& page : pages_) {
    if (page.texture.get() == texture) return page.white;
  }
  return pages_.empty() ? AddPage().white : pages_.back().white;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
  const int width = picture.Width() + 2, height = picture.Height() + 2;
  if (std::max(width, height) > pageSize_ * 3 / 4 || width * height > pageSize_ * pageSize_ / 16) {
    pixels_ += static_cast<size_t>(width) * height;
    return Place(std::make_shared<Texture>(width, height), 0, 0, picture);
  }
  // Only the newest page takes pictures: what first shows together then lies together, and batches.
  AtlasRegion region = pages_.empty() ? AtlasRegion{} : Pack(pages_.back(), picture);
  return region.texture ? region : Pack(AddPage(), picture);
}

Atlas::Page& Atlas::AddPage() {
  Page& page = pages_.emplace_back(Page{std::make_shared<Texture>(pageSize_, pageSize_)});
  page.white = Pack(page, Bitmap(2, 2, {255, 255, 255, 255}));
  pixels_ += static_cast<size_t>(pageSize_) * pageSize_;
  return page;
}

AtlasRegion Atlas::Pack(Page& page, const Bitmap& picture) {
  const int width = picture.Width() + 2;
  const int height = (picture.Height() + 2 + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 3 / 2 &&
           candidate.used + width <= page.texture->Width();
  });
  if (shelf == page.shelves.end()) {
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + height > page.texture->Height() || width > page.texture->Width()) return {};
    shelf = page.shelves.insert(shelf, {top, height, 0});
  }
  return Place(page.texture, std::exchange(shelf->used, shelf->used + width), shelf->top, picture);
}

}  // namespace engine
