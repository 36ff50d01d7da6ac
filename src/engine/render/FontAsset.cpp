#include "engine/render/FontAsset.h"

#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

// The faces that texts use before a language has chosen its own: those of simplified Chinese, which cover everything.
constexpr const char* kDefaultFamilies = "Fredoka,Noto Sans CJK SC,Noto Sans Thai,Noto Sans";
constexpr const char* kDefaultLanguage = "zh-CN";

struct FontAssets {
  int lastId = 0;
  std::unordered_map<int, FontAsset*> live;
  FontAsset* current = nullptr;
  std::unique_ptr<FontAsset> fallback;  // made when a text is laid out before any asset was chosen
};

FontAssets& Assets() { return PerRun<FontAssets>(); }

}  // namespace

FontAsset::FontAsset(std::string families, std::string language)
    : id_(++Assets().lastId), families_(std::move(families)), language_(std::move(language)) {
  Assets().live.emplace(id_, this);
}

FontAsset::~FontAsset() {
  // Nodes go before the run's services, so an asset of a component still finds them; one that outlives them does not.
  FontAssets* assets = FindPerRun<FontAssets>();
  if (!assets) return;
  assets->live.erase(id_);
  if (assets->current == this) assets->current = nullptr;
}

FontAsset* FontAsset::Find(int id) {
  const auto found = Assets().live.find(id);
  return found != Assets().live.end() ? found->second : nullptr;
}

void FontAsset::SetKeepsWords(bool keep) {
  if (std::exchange(keepsWords_, keep) != keep) layouts_ = {};
}

void FontAsset::Clear() {
  layouts_ = {};
  if (Atlas* atlas = FindPerRun<Atlas>()) atlas->ForgetGlyphs(id_);
}

std::shared_ptr<const TextLayout> FontAsset::Layout(std::string_view text, const TextFormat& format) {
  if (layouts_.newer.size() >= Layouts::kHalf) layouts_.older = std::exchange(layouts_.newer, {});
  const std::pair key(std::string(text), format);
  std::shared_ptr<const TextLayout>& layout = layouts_.newer[key];
  if (layout) return layout;
  const auto old = layouts_.older.find(key);
  return layout = old != layouts_.older.end() ? old->second : TextLayout::Shape(text, format, *this);
}

std::shared_ptr<const TextLayout> TextLayout::Of(std::string_view text, const TextFormat& format) {
  return CurrentFont().Layout(text, format);
}

FontAsset& TextLayout::CurrentFont() {
  FontAssets& assets = Assets();
  if (assets.current) return *assets.current;
  if (!assets.fallback) assets.fallback = std::make_unique<FontAsset>(kDefaultFamilies, kDefaultLanguage);
  assets.fallback->SetDynamic(true);
  return *(assets.current = assets.fallback.get());
}

void TextLayout::UseFont(FontAsset* font) {
  FontAssets& assets = Assets();
  // The stand-in steps aside for good once a language has a font of its own.
  if (assets.fallback && font != assets.fallback.get() && assets.current == assets.fallback.get()) {
    assets.fallback->Clear();
    assets.fallback->SetDynamic(false);
  }
  assets.current = font;
}

}  // namespace engine
