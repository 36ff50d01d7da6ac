#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/config/rows/GlobalRows.h"
#include "data/localization/Language.h"

namespace content {

// A column of the language table: the game's language that shows it, and the face that the language's own letters
// come from (beside the shared lettering).
struct TextLanguage {
  std::string_view column;
  Korvel::Language slot;
  std::string_view face;
  std::string Korvel::LanguageConfig::*text;
};

// English first: the others are held against it.
inline constexpr std::array<TextLanguage, 6> kTextLanguages{{
    {"English", Korvel::Language::EN, "", &Korvel::LanguageConfig::English},
    {"ChineseSimplified", Korvel::Language::ZH_CN, "Noto Sans CJK SC", &Korvel::LanguageConfig::ChineseSimplified},
    {"ChineseTraditional", Korvel::Language::ZH_TW, "Noto Sans CJK TC", &Korvel::LanguageConfig::ChineseTraditional},
    {"Japanese", Korvel::Language::JA, "Noto Sans CJK JP", &Korvel::LanguageConfig::Japanese},
    {"Korean", Korvel::Language::KO, "Noto Sans CJK KR", &Korvel::LanguageConfig::Korean},
    {"Thai", Korvel::Language::TH, "Noto Sans Thai", &Korvel::LanguageConfig::Thai},
}};

}  // namespace content
