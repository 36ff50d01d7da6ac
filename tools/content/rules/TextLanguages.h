#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/config/rows/GlobalRows.h"

namespace content {

// A column of the language table, and how the game draws it: the language tag that picks the regional forms, and the
// face that the language's own letters come from (beside the shared lettering).
struct TextLanguage {
  std::string_view column;
  std::string_view tag;
  std::string_view face;
  std::string Korvel::LanguageConfig::*text;
};

// English first: the others are held against it.
inline constexpr std::array<TextLanguage, 6> kTextLanguages{{
    {"English", "en", "", &Korvel::LanguageConfig::English},
    {"ChineseSimplified", "zh-CN", "Noto Sans CJK SC", &Korvel::LanguageConfig::ChineseSimplified},
    {"ChineseTraditional", "zh-TW", "Noto Sans CJK TC", &Korvel::LanguageConfig::ChineseTraditional},
    {"Japanese", "ja", "Noto Sans CJK JP", &Korvel::LanguageConfig::Japanese},
    {"Korean", "ko", "Noto Sans CJK KR", &Korvel::LanguageConfig::Korean},
    {"Thai", "th", "Noto Sans Thai", &Korvel::LanguageConfig::Thai},
}};

}  // namespace content
