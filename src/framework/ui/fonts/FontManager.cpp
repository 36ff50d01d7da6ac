/*
 * Builds one static font asset per configured language on waking, then keeps the one for the
 * present language dynamic and in use. From Start on, a language change is mapped to a font
 * language, looked up, and swapped in if it differs from the present font; the texts are told
 * last. The assets belong to the map and curAsset only points into it, so an asset must stay in
 * the map while it is current.
 */
#include "framework/ui/fonts/FontManager.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/render/FontAsset.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Texts.h"

namespace {

// A language without a face of its own is written in Latin letters.
LanguageType FontLanguageOf(Korvel::Language language) {
  switch (language) {
    case Korvel::Language::ZH_CN: return LanguageType::CH_CN;
    case Korvel::Language::ZH_TW: return LanguageType::CH_TW;
    case Korvel::Language::JA: return LanguageType::JA;
    case Korvel::Language::KO: return LanguageType::KO;
    case Korvel::Language::TH: return LanguageType::TH;
    default: return LanguageType::EN;
  }
}

}  // namespace

void FontManager::FontChoice::Describe(engine::Type<FontChoice>& type) {
  type.Field("language", &FontChoice::language)
      .Field("families", &FontChoice::families)
      .Field("tag", &FontChoice::tag)
      .Field("keepWords", &FontChoice::keepWords);
}

void FontManager::Describe(engine::Type<FontManager>& type) {
  type.Base<engine::Component>().Field("fonts", &FontManager::fonts);
}

void FontManager::Awake() {
  fontAssets.clear();
  fontAs.clear();
  for (const FontChoice& choice : fonts) {
    auto asset = std::make_unique<engine::FontAsset>(choice.families, choice.tag);
    asset->SetDynamic(false);
    asset->SetKeepsWords(choice.keepWords);
    // If two choices name the same language, the later one replaces the earlier.
    fontAssets[choice.language] = std::move(asset);
  }
}

void FontManager::Start() {
  Korvel::LocalizationManager::Listen({this, &FontManager::OnLanguageChange});
  // Called once by hand so that the first font is set without waiting for a change.
  OnLanguageChange();
}

void FontManager::OnDestroy() {
  Korvel::LocalizationManager::Unlisten({this, &FontManager::OnLanguageChange});
  // The layout is released only if it still uses this manager's font, which dies with the map; a
  // font set by someone else is left alone.
  if (curAsset && &engine::TextLayout::CurrentFont() == curAsset) engine::TextLayout::UseFont(nullptr);
}

void FontManager::OnLanguageChange() { ChangeFont(FontLanguageOf(Korvel::LocalizationManager::Instance().Current())); }

engine::FontAsset* FontManager::AssetOf(LanguageType language) const {
  const auto found = fontAssets.find(language);
  return found != fontAssets.end() ? found->second.get() : nullptr;
}

void FontManager::ChangeFont(LanguageType language) {
  engine::FontAsset* asset = AssetOf(language);
  // A language without an asset is logged and the present font stays in use.
  if (!asset)
    return engine::Log::Error("FontAssets未包含{}的字体资源", engine::TextCodec<LanguageType>::Print(language));
  // Two languages that both fall back to EN end here, so nothing is cleared or laid out again.
  if (asset == curAsset) return;
  if (curAsset) {
    curAsset->Clear();
    curAsset->SetDynamic(false);
  }
  asset->SetDynamic(true);
  curAsset = asset;
  // The new font must be in place before the notice, since the texts lay themselves out in answer
  // to it.
  engine::TextLayout::UseFont(asset);
  engine::Texts::NotifyLanguageChanged();
}
