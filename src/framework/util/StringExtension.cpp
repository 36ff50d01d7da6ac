/*
 * Splits sign-separated cell text into strings or numbers, parses single numbers, and reshapes
 * text: first-letter case, vertical columns, bracket contents and backslash escapes. The integer
 * lists run through ParsePiece, which turns a failed parse into 0 and decides whether to log it.
 * Unescape works with two private helpers that take characters off the front of the view it hands
 * them by reference, so it carries on exactly where they stopped. No state is kept between calls.
 */
#include "framework/util/StringExtension.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/services/Strings.h"
#include "engine/services/Utf8.h"

namespace StringExtension {
namespace {

using engine::List;

// `text` is the whole cell and serves the log line only. An empty piece gives 0 silently: "1+x+"
// yields 1, 0, 0 and logs just the "x".
int ParsePiece(std::string_view piece, std::string_view text, bool logsErrors) {
  const std::optional<int> number = engine::ParseInt(piece);
  if (!number && !piece.empty() && logsErrors) {
    engine::Log::Error(" must config error !!! split to int array :{} , strs[i]:{}", text, piece);
  }
  return number.value_or(0);
}

List<int> ParsePieces(std::string_view text, char sign, bool logsErrors) {
  if (text.empty()) return {0, 0, 0};
  List<int> numbers;
  for (const std::string& piece : engine::Split(text, sign)) numbers.push_back(ParsePiece(piece, text, logsErrors));
  return numbers;
}

// Takes between `fewest` and `most` digits from the front of `rest`.
char32_t TakeCode(std::string_view& rest, int base, size_t fewest, size_t most) {
  const std::string_view digits = rest.substr(0, most);
  uint32_t code = 0;
  // from_chars stops at the first character that is no digit of the base, so the distance it moved
  // is the number of digits. With no digit at all the length is 0, which the check against
  // `fewest` catches. The callers allow at most four hex digits, so `code` cannot overflow.
  const size_t length = std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr - digits.data();
  if (length < fewest) throw engine::Error("An escape has too few digits");
  rest.remove_prefix(length);
  return code;
}

// Takes what follows a backslash from the front of `rest`.
char32_t TakeEscape(std::string_view& rest) {
  constexpr std::string_view kLetters = "abefnrtv";
  constexpr std::string_view kControls = "\a\b\x1B\f\n\r\t\v";
  if (rest.empty()) throw engine::Error("A text ends in a backslash");
  // Octal comes before the letters and takes up to three digits: \101 gives 65, the letter A. An 8
  // or 9 is not octal and ends up in the throw below.
  if (rest.front() >= '0' && rest.front() <= '7') return TakeCode(rest, 8, 1, 3);

  size_t length = 0;
  const char32_t letter = engine::Utf8::Next(rest, length);
  rest.remove_prefix(length);
  if (letter == 'x') return TakeCode(rest, 16, 2, 2);
  if (letter == 'u') return TakeCode(rest, 16, 4, 4);
  // Punctuation and characters of several bytes stand for themselves, so an escaped backslash or
  // quote gives just that character. The length is tested first because the cast to unsigned char
  // would cut a larger code down to an unrelated one.
  if (length > 1 || !std::isalnum(static_cast<unsigned char>(letter))) return letter;

  const size_t index = kLetters.find(static_cast<char>(letter));
  if (index == std::string_view::npos)
    throw engine::Error(fmt::format("\\{:c} is no escape", static_cast<char>(letter)));
  // The two tables run in the same order and must stay so: 'n' is at index 4 of kLetters, and the
  // line feed at index 4 of kControls.
  return kControls[index];
}

}  // namespace

std::optional<List<std::string>> split(std::string_view text, char sign) {
  if (text.empty()) return std::nullopt;
  return engine::Split(text, sign);
}

List<std::string> splitNoNull(std::string_view text, char sign) {
  return split(text, sign).value_or(List<std::string>());
}

List<int> splitToIntArray(std::string_view text, char sign) { return ParsePieces(text, sign, true); }

List<int> splitToIntArrayEditor(std::string_view text, char sign) { return ParsePieces(text, sign, false); }

std::optional<List<int>> splitStringToIntList(std::string_view text, char sign) {
  if (text.empty()) return std::nullopt;
  List<int> numbers;
  for (const std::string& piece : engine::Split(text, sign)) {
    // "1++3" gives 1, 3 here but 1, 0, 3 from splitToIntArray. A piece that is not empty and does
    // not parse still adds its 0, so positions shift only for empty pieces.
    if (!piece.empty()) numbers.push_back(ParsePiece(piece, text, true));
  }
  return numbers;
}

int toInt(std::string_view text) {
  const std::optional<int> number = engine::ParseInt(text);
  // Unlike ParsePiece, this makes no exception for an empty text when it logs.
  if (!number) engine::Log::Error("can not parse {}to int", text);
  return number.value_or(0);
}

float toFloat(std::string_view text) {
  const std::optional<float> number = engine::ParseFloat(text);
  if (!number) engine::Log::Error("can not parse {} to float", text);
  return number.value_or(0);
}

std::string ToFirstUpper(std::string_view text) {
  // Position 0 is valid for both substr and replace even in an empty text, so no test is needed.
  return std::string(text).replace(0, 1, engine::ToUpper(text.substr(0, 1)));
}

std::string ToFirstLower(std::string_view text) {
  return std::string(text).replace(0, 1, engine::ToLower(text.substr(0, 1)));
}

std::string toColumn(std::string_view text) {
  std::string column;
  // Going by decoded characters rather than bytes keeps multi-byte ones whole. The loop after this
  // one drops the last line break, along with any that the text itself ended in.
  for (const char32_t character : engine::Utf8::Decode(text)) {
    engine::Utf8::Append(column, character);
    column += '\n';
  }
  while (column.ends_with('\n')) column.pop_back();
  return column;
}

std::optional<std::string> GetStringWithinInner(std::string_view input, char from, char to) {
  const size_t end = input.find(to);
  if (end == std::string_view::npos) return std::nullopt;
  // Searching backwards from the first `to` finds the innermost pair: in "a(b(c)d)" the end is 5
  // and the start 3, which leaves "c".
  const size_t start = input.substr(0, end).rfind(from);
  if (start == std::string_view::npos) return std::nullopt;
  return std::string(input.substr(start + 1, end - start - 1));
}

std::string Unescape(std::string_view text) {
  std::string result;
  // The text shrinks past each escape, so a character that an escape produced is never read again.
  // Two backslashes and an n therefore become one backslash and an n, not a line break.
  for (size_t backslash; (backslash = text.find('\\')) != std::string_view::npos;) {
    result += text.substr(0, backslash);
    text.remove_prefix(backslash + 1);
    engine::Utf8::Append(result, TakeEscape(text));
  }
  return result.append(text);
}

}  // namespace StringExtension
