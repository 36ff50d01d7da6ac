#include "engine/render/Atlas.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Type.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontAsset.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/render/SvgRasteriser.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Templates.h"
#include "engine/services/DataFolder.h"

namespace engine {
namespace {

constexpr int kLargestTexture = 4096;
constexpr size_t kPixelBudget = 64 << 20;
constexpr int kShelfStep = 8;
// Enough to draw a panel's twenty-odd pictures in a few milliseconds without crowding out the rest of the machine.
constexpr unsigned kMostPainters = 4;

// Art drawn ahead waits for no one: it leaves the other painters free for a panel that opens meanwhile.
constexpr int kMostPaintersAhead = 2;

int PainterCount() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, kMostPainters + 1)) - 1;
}

// Art that takes long to draw, named with the design pixels that a panel shows it over.
struct ArtAhead {
  struct Picture {
    static void Describe(Type<Picture>& type) {
      type.Field("sprite", &Picture::sprite)
          .Field("size", &Picture::size)
          .Field("coversWindow", &Picture::coversWindow);
    }

    Sprite sprite;
    Vec2 size;
    bool coversWindow = false;  // a cover, which a window wider than the screen shows larger
  };

  static void Describe(Type<ArtAhead>& type) { type.Field("art", &ArtAhead::art); }

  List<Picture> art;
};

}  // namespace

// A picture for a painter. It holds its own copy of all it is drawn from, so that the painter shares nothing with the
// main thread but the cache, which locks.
struct Atlas::Order {
  SpriteInfo sprite;
  float scale;
  DrawEffect effect;
  std::string key;  // in the cache
  RasterSize size;
  std::promise<Bitmap> pixels;  // extruded, or none when it could not be drawn
  std::promise<Report> report;
  bool ahead = false;  // only for the data folder
  bool rasterised = false;
};

// Threads that draw pictures in the order they were asked for.
class Atlas::Painters {
 public:
  Painters(AtlasCache& cache, int count) : cache_(cache) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }
  // Draws what was ordered first, so that no texture waits in vain.
  ~Painters() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Take(std::unique_ptr<Order> order) {
    {
      const std::lock_guard lock(mutex_);
      (order->ahead ? ahead_ : orders_).push_back(std::move(order));
    }
    wake_.notify_one();
  }

 private:
  // A picture that is waited for comes first; art for the data folder, when few painters are at it.
  std::unique_ptr<Order> Next() {
    std::deque<std::unique_ptr<Order>>& from =
        !orders_.empty() || aheadPainting_ >= kMostPaintersAhead ? orders_ : ahead_;
    std::unique_ptr<Order> order = std::move(from.front());
    from.pop_front();
    if (order->ahead) ++aheadPainting_;
    return order;
  }

  bool HasWork() const { return !orders_.empty() || (!ahead_.empty() && aheadPainting_ < kMostPaintersAhead); }

  void Work() {
    for (;;) {
      std::unique_ptr<Order> order;
      {
        std::unique_lock lock(mutex_);
        // Closing, the art drawn ahead is left for the next run.
        wake_.wait(lock, [this] { return closing_ || HasWork(); });
        if (closing_ && orders_.empty()) return;
        order = Next();
        ++painting_;
      }
      Fulfil(*order);
      bool allDone;
      {
        const std::lock_guard lock(mutex_);
        if (order->ahead) --aheadPainting_;
        allDone = --painting_ == 0 && orders_.empty() && ahead_.empty();
      }
      if (order->ahead) wake_.notify_one();
      // The surfaces that drawing took stay with this thread's heap, which the process keeps (see Display); once every
      // picture asked for is done, they are given back.
      if (allDone && order->rasterised) malloc_trim(0);
    }
  }

  // The pixels are handed over as soon as they are ready: keeping them for later runs comes after, as no frame waits
  // for it.
  void Fulfil(Order& order) {
    Report report;
    bool handedOver = false;
    try {
      std::optional<Bitmap> kept, drawn;
      if (order.ahead ? !cache_.Has(order.key)
                      : !(kept = cache_.Find(order.key)) || kept->Width() != order.size.width ||
                            kept->Height() != order.size.height) {
        drawn = Rasterise(order);
        report.rasterised = order.rasterised = true;
      }
      if (!order.ahead) {
        const Bitmap& picture = drawn ? *drawn : *kept;
        report.outline = SpriteOutline::Of(picture);
        order.pixels.set_value(picture.Extruded());
        handedOver = true;
      }
      if (drawn) report.notKept = cache_.Keep(order.key, *drawn);
    } catch (const std::exception& error) {
      report.failure = error.what();
    }
    if (!handedOver) order.pixels.set_value({});
    order.report.set_value(std::move(report));
  }

  static Bitmap Rasterise(const Order& order) {
    Bitmap picture = RasteriseSvg(order.sprite, order.scale);
    if (order.effect == DrawEffect::Grey) picture.MakeGrey();
    if (order.effect == DrawEffect::Silhouette) picture.MakeWhite();
    return picture;
  }

  AtlasCache& cache_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<Order>> orders_;
  std::deque<std::unique_ptr<Order>> ahead_;
  int aheadPainting_ = 0;
  int painting_ = 0;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

Atlas& Atlas::Instance() { return PerRun<Atlas>(); }

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::BeginFrame(float screenScale) {
  std::erase_if(drawings_, [this](Drawing& drawing) {
    if (drawing.report.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Settle(drawing);
    return true;
  });
  pageSize_ = screenScale > 0.75f ? kLargestTexture : kLargestTexture / 2;
  const float reach = Screen::Reach().Width();
  if (!sprites_.empty() && drawings_.empty() && (screenScale != aheadScale_ || reach != aheadReach_)) {
    DrawAhead(screenScale);
  }
  if (pixelsOfFirstFrame_ == 0) pixelsOfFirstFrame_ = pixels_;
  if (pixels_ <= std::max(kPixelBudget, 2 * pixelsOfFirstFrame_)) return;
  Forget();
}

void Atlas::Forget() {
  pages_.clear();
  sprites_.clear();
  glyphs_.clear();
  pixels_ = pixelsOfFirstFrame_ = 0;
  aheadScale_ = 0;
}

void Atlas::Finish() {
  for (Drawing& drawing : drawings_) Settle(drawing);
  drawings_.clear();
}

int Atlas::RasterCount() {
  Finish();
  return rasterCount_;
}

float Atlas::ScaleFor(const SpriteInfo& info, float scale) {
  return std::min(scale,
                  (kLargestTexture - 4) / (std::max(info.bounds.Width(), info.bounds.Height()) + 2 * info.outline));
}

const AtlasRegion& Atlas::Of(const Sprite& sprite, float scale, DrawEffect effect) {
  const SpriteInfo& info = sprite.Info();
  const auto [entry, isNew] = sprites_.try_emplace({&info, ScaleFor(info, scale), effect});
  if (!isNew) return entry->second;
  try {
    Draw(entry->first, entry->second);
  } catch (const std::exception& error) {
    Log::Exception("drawing a sprite", error);
  }
  return entry->second;
}

// What a painter needs to draw the picture, or to find it kept from an earlier run.
std::unique_ptr<Atlas::Order> Atlas::OrderFor(const SpriteKey& key) {
  const auto& [info, scale, effect] = key;
  auto source = sources_.find(info);
  if (source == sources_.end()) source = sources_.emplace(info, RasterSourceOf(*info)).first;
  if (!cache_) cache_.emplace(DataFolder::Path() / "cache" / "art");
  if (!painters_) painters_ = std::make_unique<Painters>(*cache_, PainterCount());
  return std::make_unique<Order>(
      Order{.sprite = *info,
            .scale = scale,
            .effect = effect,
            .key = fmt::format("{} at {:a} {}", source->second, scale, static_cast<int>(effect)),
            .size = RasterSizeOf(*info, scale)});
}

// Places the picture and has a painter draw it, or read it from an earlier run.
void Atlas::Draw(const SpriteKey& key, AtlasRegion& region) {
  std::unique_ptr<Order> order = OrderFor(key);
  const Slot slot = Reserve(order->size.width, order->size.height);
  slot.texture->Write(slot.x, slot.y, order->pixels.get_future());
  region = RegionAt(slot, order->size.width, order->size.height);
  drawings_.push_back({key, region, order->report.get_future()});
  painters_->Take(std::move(order));
}

void Atlas::DrawAhead(float screenScale) {
  aheadScale_ = screenScale;
  aheadReach_ = Screen::Reach().Width();
  if (!ahead_) {
    ahead_.emplace();
    if (const auto file = Content::Find("settings", "ArtAhead")) {
      try {
        for (const auto& [sprite, size, covers] : Templates::ReadRecord<ArtAhead>(*file).art)
          ahead_->push_back({sprite, size, covers});
      } catch (const std::exception& error) {
        Log::Exception("reading the art to draw ahead", error);
      }
    }
  }
  for (const auto& [sprite, size, coversWindow] : *ahead_) {
    if (!sprite) continue;
    const SpriteInfo& info = sprite.Info();
    // As the canvas draws a cover over a wide window: one that spans the screen's width grows with the window.
    constexpr float kSlack = 1;
    const bool grows = coversWindow && size.x >= Screen::kWidth - kSlack;
    const float zoom = grows ? Screen::CoverGrowth(size.x, Screen::kWidth, aheadReach_) : 1;
    const SpriteKey key{&info, ScaleFor(info, DrawList::ArtScaleOf(sprite, size, screenScale, zoom)), DrawEffect::None};
    // Once ordered, it is in the data folder: a window that is resized back and forth orders it once.
    if (sprites_.contains(key) || !aheadOrdered_.insert(key).second) continue;
    try {
      std::unique_ptr<Order> order = OrderFor(key);
      order->ahead = true;
      drawings_.push_back({key, {}, order->report.get_future()});
      painters_->Take(std::move(order));
    } catch (const std::exception& error) {
      Log::Exception("drawing a sprite ahead", error);
    }
  }
}

void Atlas::Settle(Drawing& drawing) {
  Report report = drawing.report.get();
  if (report.rasterised) ++rasterCount_;
  if (report.notKept) Log::Warning("The art of this run will be drawn again next time: {}", *report.notKept);
  const auto entry = sprites_.find(drawing.key);
  // Unless the atlas has started afresh since, the picture still stands where it was placed.
  const bool placed = entry != sprites_.end() && entry->second.texture == drawing.region.texture &&
                      entry->second.topLeft == drawing.region.topLeft;
  if (!report.failure) {
    // Until now it was drawn as its whole rectangle, which shows the same.
    if (placed) entry->second.outline = std::move(report.outline);
    return;
  }
  Log::Exception("drawing a sprite", Error(*report.failure));
  // Nothing shows in its place; from now on it is not drawn at all.
  if (placed) entry->second = {};
}

const AtlasRegion& Atlas::Of(const Glyph& glyph, float scale, float outline) {
  // The same shape at the same number of pixels is the same picture, whatever the size and scale that make them.
  const std::tuple key(glyph.face, glyph.font, glyph.index, scale * glyph.size,
                       outline * Fonts::kShapingSize / glyph.size);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  static const AtlasRegion kNothing;
  const FontAsset* face = FontAsset::Find(glyph.face);
  if (!face || !face->IsDynamic()) return kNothing;
  const auto entry = glyphs_.try_emplace(key).first;
  const GlyphPicture picture = Fonts::Instance().Rasterise(glyph, scale, outline);
  if (picture.pixels.Width() > 0) {
    entry->second = Add(picture.pixels);
    entry->second.box = picture.box;
  }
  ++rasterCount_;
  return entry->second;
}

void Atlas::ForgetGlyphs(int face) {
  std::erase_if(glyphs_, [face](const auto& entry) { return std::get<0>(entry.first) == face; });
}

int Atlas::GlyphCount(int face) const {
  return static_cast<int>(
      std::ranges::count_if(glyphs_, [face](const auto& entry) { return std::get<0>(entry.first) == face; }));
}

const AtlasRegion& Atlas::White(const Texture* texture) {
  for (const Page& page : pages_) {
    if (page.texture.get() == texture) return page.white;
  }
  return pages_.empty() ? AddPage().white : pages_.back().white;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
  const Slot slot = Reserve(picture.Width(), picture.Height());
  slot.texture->Write(slot.x, slot.y, picture.Extruded());
  return RegionAt(slot, picture.Width(), picture.Height());
}

Atlas::Slot Atlas::Reserve(int width, int height) {
  const int extrudedWidth = width + 2, extrudedHeight = height + 2;
  std::optional<Slot> slot;
  if (std::max(extrudedWidth, extrudedHeight) <= pageSize_ * 3 / 4 &&
      extrudedWidth * extrudedHeight <= pageSize_ * pageSize_ / 16) {
    // Only the newest page takes pictures: what first shows together then lies together, and batches.
    if (!pages_.empty()) slot = Pack(pages_.back(), width, height);
    if (!slot) slot = Pack(AddPage(), width, height);
  }
  if (slot) return *slot;
  pixels_ += static_cast<size_t>(extrudedWidth) * extrudedHeight;
  return {std::make_shared<Texture>(extrudedWidth, extrudedHeight), 0, 0};
}

Atlas::Page& Atlas::AddPage() {
  Page& page = pages_.emplace_back(Page{std::make_shared<Texture>(pageSize_, pageSize_)});
  const Bitmap white(2, 2, {255, 255, 255, 255});
  const Slot slot = *Pack(page, white.Width(), white.Height());
  slot.texture->Write(slot.x, slot.y, white.Extruded());
  page.white = RegionAt(slot, white.Width(), white.Height());
  pixels_ += static_cast<size_t>(pageSize_) * pageSize_;
  return page;
}

std::optional<Atlas::Slot> Atlas::Pack(Page& page, int width, int height) {
  const int extrudedWidth = width + 2;
  const int shelfHeight = (height + 2 + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& candidate) {
    return candidate.height >= shelfHeight && candidate.height <= shelfHeight * 3 / 2 &&
           candidate.used + extrudedWidth <= page.texture->Width();
  });
  if (shelf == page.shelves.end()) {
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + shelfHeight > page.texture->Height() || extrudedWidth > page.texture->Width()) return std::nullopt;
    shelf = page.shelves.insert(shelf, {top, shelfHeight, 0});
  }
  return Slot{page.texture, std::exchange(shelf->used, shelf->used + extrudedWidth), shelf->top};
}

AtlasRegion Atlas::RegionAt(const Slot& slot, int width, int height) {
  const Vec2 size(slot.texture->Width(), slot.texture->Height());
  const Vec2 corner(slot.x + 1, slot.y + 1);
  return {slot.texture, corner / size, (corner + Vec2(width, height)) / size};
}

}  // namespace engine
