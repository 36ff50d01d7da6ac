#include <array>

#include "content/rules/Rules.h"
#include "data/config/rows/GlobalRows.h"
#include "engine/render/TextLayout.h"
#include "engine/services/Format.h"

namespace content {
namespace {

using Korvel::LanguageConfig;

constexpr int kDefaultNameText = 29;
constexpr int kOfferedNameText = 1903;

// How many arguments a text takes; -1 when its braces are malformed.
int ArgumentCount(const std::string& text) {
  const std::array<engine::FormatArg, 8> arguments{0, 0, 0, 0, 0, 0, 0, 0};
  if (text.find_first_of("{}") == std::string::npos) return 0;
  for (size_t count = 0; count <= arguments.size(); ++count) {
    try {
      engine::FormatList(text, std::span(arguments).first(count));
      return static_cast<int>(count);
    } catch (const engine::FormatError&) {
    }
  }
  return -1;
}

}  // namespace

void CheckTexts(Checker& check) {
  const auto texts = check.Table<LanguageConfig>();
  texts["English"].NotEmpty();
  texts["ChineseSimplified"].NotEmpty();
  texts.Expect("English", "has malformed braces", [](auto& text) { return ArgumentCount(text.English) >= 0; });
  texts.Expect("ChineseSimplified", "should take the same arguments as the English text",
               [](auto& text) { return ArgumentCount(text.ChineseSimplified) == ArgumentCount(text.English); });
  for (const char* language : {"English", "ChineseSimplified"}) {
    texts[language].Each("has a character that the fonts lack",
                         [](auto& text) { return engine::TextLayout::Of(text.text, {})->IsComplete(); });
  }
  // The naming box offers the name that the sign already shows, in every language.
  const auto defaultName = texts.Find(kDefaultNameText);
  texts.Where("id", kOfferedNameText)
      .Expect("English", "should be the default restaurant name (text 29)",
              [&](auto& text) { return defaultName && text.English == defaultName->English; })
      .Expect("ChineseSimplified", "should be the default restaurant name (text 29)",
              [&](auto& text) { return defaultName && text.ChineseSimplified == defaultName->ChineseSimplified; });
}

}  // namespace content
