#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/rules/Rules.h"
#include "content/rules/TextLanguages.h"
#include "content/rules/TextStage.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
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

// A text without its word joiners, and where each of its bytes stands in the text with them.
struct Unjoined {
  std::string text;
  std::vector<size_t> origin;
};

Unjoined WithoutJoiners(const std::string& text) {
  static constexpr std::string_view kWordJoiner = "\u2060";
  Unjoined plain;
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, kWordJoiner.size(), kWordJoiner) == 0) {
      at += kWordJoiner.size();
      continue;
    }
    plain.text += text[at];
    plain.origin.push_back(at++);
  }
  return plain;
}

// Whether a line ends between the bytes begin and end at some width. The widths start at the widest run between
// blanks, so that every word fits a line and no line is cut inside one for want of room.
bool BreaksInside(const std::string& text, size_t begin, size_t end) {
  constexpr float kStep = 6;
  float narrowest = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t stop = std::min(text.find_first_of(" \n", start), text.size());
    narrowest = std::max(narrowest, engine::TextLayout::Of(text.substr(start, stop - start), {})->Size().x);
    start = stop + 1;
  }
  const float widest = engine::TextLayout::Of(text, {})->Size().x;
  for (float width = narrowest + 1; width < widest; width += kStep) {
    const auto wrapped = engine::TextLayout::Of(text, {.wrapWidth = width});
    if (wrapped->CaretAt(begin + 1).y != wrapped->CaretAt(end).y) return true;
  }
  return false;
}

RowsOf<LanguageConfig> WrittenIn(const RowsOf<LanguageConfig>& texts, const TextLanguage& language) {
  return texts.Where([&](auto& text) { return !(text.*language.text).empty(); });
}

// What a language's texts must be, word for word: there, and with the English text's placeholders and tags.
void CheckWords(Checker& check, const RowsOf<LanguageConfig>& texts, const TextLanguage& language) {
  const std::string column(language.column);
  const auto all = texts.All();
  const auto count = std::ranges::count_if(all, [&](auto* text) { return !(text->*language.text).empty(); });
  if (check.AllTables().IsRequired(column)) {
    texts[column].NotEmpty();
    check.Note(fmt::format("{}: {} of {} texts written; it ships, so every one must be", column, count, all.size()));
  } else {
    check.Note(fmt::format("{}: {} of {} texts written; gaps are no fault until it ships", column, count, all.size()));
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

// Thai lines break between the words of a dictionary, which holds no names of people: a Thai text joins the parts of a
// name, as the people's tables write it, with U+2060, so that no line ends inside it.
void CheckThaiNames(Checker& check, const RowsOf<LanguageConfig>& texts, TextStage& stage) {
  std::set<int> ids = check.Keys(Korvel::PersonConfig::kName, "name");
  ids.merge(std::set<int>(check.Keys(Korvel::StaffConfig::kName, "name")));
  std::set<std::string> names;
  for (int id : ids) {
    if (const auto text = texts.Find(id); text && !text->Thai.empty()) names.insert(WithoutJoiners(text->Thai).text);
  }
  const TextLanguage& thai = *std::ranges::find(kTextLanguages, Korvel::Language::TH, &TextLanguage::slot);
  stage.Use(thai);
  WrittenIn(texts, thai).Expect(thai.column, "breaks inside a name: join its parts with U+2060", [&](auto& text) {
    const Unjoined plain = WithoutJoiners(text.Thai);
    for (const std::string& name : names) {
      for (size_t at = plain.text.find(name); at != std::string::npos; at = plain.text.find(name, at + 1)) {
        if (BreaksInside(text.Thai, plain.origin[at], plain.origin[at + name.size() - 1] + 1)) return false;
      }
    }
    return true;
  });
}

}  // namespace

void CheckTexts(Checker& check) {
  const auto texts = check.Table<LanguageConfig>();
  for (const TextLanguage& language : kTextLanguages) CheckWords(check, texts, language);
  try {
    TextStage stage(check, texts);
    for (const TextLanguage& language : kTextLanguages) CheckLetters(texts, language, stage);
    CheckThaiNames(check, texts, stage);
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
