#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <regex>

#include "content/rules/Rules.h"
#include "content/rules/TextLanguages.h"
#include "content/rules/TextStage.h"
#include "data/config/rows/GlobalRows.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/services/Format.h"

namespace content {
namespace {

using Korvel::LanguageConfig;

constexpr int kDefaultNameText = 29;
constexpr int kOfferedNameText = 1903;

// The faces that draw any language: the lettering, and Noto for the Latin letters and signs that it lacks.
constexpr std::array<std::string_view, 4> kSharedFaces{"Fredoka", "Noto Sans", "Noto Sans Symbols",
                                                       "Noto Sans Symbols2"};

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

// Every match of the pattern in the text, sorted, so that a translation may put them in another order.
std::vector<std::string> SortedMatches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto at = std::sregex_iterator(text.begin(), text.end(), pattern); at != std::sregex_iterator(); ++at) {
    found.push_back(at->str());
  }
  std::ranges::sort(found);
  return found;
}

std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  return SortedMatches(text, placeholder);
}

std::vector<std::string> ColourTags(const std::string& text) {
  static const std::regex tag(R"(</?color(=[^>]*)?>)");
  return SortedMatches(text, tag);
}

// Signs such as stars, arrows and full-width punctuation may come from any face that has them.
bool IsSign(char32_t character) {
  return (character >= 0x2000 && character <= 0x2BFF) || (character >= 0x3000 && character <= 0x303F) ||
         (character >= 0xFF00 && character <= 0xFFEF) || character >= 0x1F000;
}

// The text without its signs, decoded from UTF-8 and encoded again.
std::string LettersOf(const std::string& text) {
  std::string letters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < text.size(); ++i) {
      character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    if (!IsSign(character)) letters += text.substr(at, length);
    at += length;
  }
  return letters;
}

// Whether every letter of the text comes from the language's own face or the shared ones, as the game lays it out.
bool IsInItsFaces(const std::string& text, const TextLanguage& language) {
  engine::Fonts& fonts = engine::Fonts::Instance();
  return std::ranges::all_of(engine::TextLayout::Of(LettersOf(text), {})->Glyphs(), [&](const engine::Glyph& glyph) {
    const std::string family = fonts.FamilyOf(glyph.font);
    return family == language.face || std::ranges::find(kSharedFaces, family) != kSharedFaces.end();
  });
}

RowsOf<LanguageConfig> WrittenIn(const RowsOf<LanguageConfig>& texts, const TextLanguage& language) {
  return texts.Where([&](auto& text) { return !(text.*language.text).empty(); });
}

// What a language's texts must be, word for word: there, and with the English text's placeholders and tags.
void CheckWords(Checker& check, const RowsOf<LanguageConfig>& texts, const TextLanguage& language) {
  const std::string column(language.column);
  if (check.AllTables().IsRequired(column)) {
    texts[column].NotEmpty();
  } else {
    const auto all = texts.All();
    const auto written = std::ranges::count_if(all, [&](auto* text) { return !(text->*language.text).empty(); });
    check.Note(
        fmt::format("{}: {} of {} texts written; gaps are no fault until it ships", column, written, all.size()));
  }
  const RowsOf<LanguageConfig> written = WrittenIn(texts, language);
  written.Expect(column, "has malformed braces", [&](auto& text) { return ArgumentCount(text.*language.text) >= 0; });
  if (&language == &kTextLanguages.front()) return;
  written
      .Expect(column, "should take the same placeholders as the English text",
              [&](auto& text) { return Placeholders(text.*language.text) == Placeholders(text.English); })
      .Expect(column, "should have the same <color> tags as the English text",
              [&](auto& text) { return ColourTags(text.*language.text) == ColourTags(text.English); });
}

// Whether the language's font draws its texts, as the game lays them out in that language.
void CheckLetters(const RowsOf<LanguageConfig>& texts, const TextLanguage& language, TextStage& stage) {
  stage.Use(language);
  const std::string_view face = language.face.empty() ? "Fredoka" : language.face;
  WrittenIn(texts, language)
      .Expect(language.column, "has a character that no font has",
              [&](auto& text) { return engine::TextLayout::Of(text.*language.text, {})->IsComplete(); })
      .Expect(language.column, fmt::format("has a character that {} lacks", face),
              [&](auto& text) { return IsInItsFaces(text.*language.text, language); });
}

}  // namespace

void CheckTexts(Checker& check) {
  const auto texts = check.Table<LanguageConfig>();
  for (const TextLanguage& language : kTextLanguages) CheckWords(check, texts, language);
  try {
    TextStage stage(check, texts);
    for (const TextLanguage& language : kTextLanguages) CheckLetters(texts, language, stage);
    CheckTextFits(check, texts, stage);
  } catch (const std::exception& error) {
    check.Fault({"text"}, fmt::format("the texts could not be laid out as the game does: {}", error.what()));
  }

  // The naming box offers the name that the sign already shows, in every language.
  const auto defaultName = texts.Find(kDefaultNameText);
  for (const TextLanguage& language : kTextLanguages) {
    texts.Where("id", kOfferedNameText)
        .Expect(language.column, "should be the default restaurant name (text 29)",
                [&](auto& text) { return defaultName && text.*language.text == (*defaultName).*language.text; });
  }
}

}  // namespace content
