#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/TextCodec.h"
#include "engine/render/FontAsset.h"
#include "engine/scene/Component.h"

// The languages that have a font of their own.
enum class LanguageType { CH_CN = 1, CH_TW = 2, EN = 3, JA = 4, KO = 5, TH = 6 };
ENGINE_ENUM_NAMES(LanguageType, CH_CN, CH_TW, EN, JA, KO, TH)

// Keeps one font asset per language and switches between them as the language changes: only the font of the present
// language makes glyph pictures on demand; the others are static, with their glyphs and layouts let go. The template
// "Fonts" lists the languages' faces.
class FontManager : public engine::Component {
 public:
  // A language's lettering: the faces its texts fall back through, the language tag that picks their forms, and how its
  // lines break.
  struct FontChoice {
    static void Describe(engine::Type<FontChoice>& type);

    LanguageType language = LanguageType::EN;
    std::string families;
    std::string tag;
    bool keepWords = false;  // lines break only at blanks, as Korean's do
  };

  static void Describe(engine::Type<FontManager>& type);

  // Makes the language's font the one that texts use from now on, and has every label laid out anew in it.
  void ChangeFont(LanguageType language);

  engine::FontAsset* CurrentAsset() const { return curAsset; }
  engine::FontAsset* AssetOf(LanguageType language) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Follows the language of the texts.
  void OnLanguageChange();

  engine::List<FontChoice> fonts;
  std::map<LanguageType, std::unique_ptr<engine::FontAsset>> fontAssets;
  std::map<LanguageType, std::string> fontAs;  // a plain face per language: made with the component, used by nothing
  engine::FontAsset* curAsset = nullptr;
};
