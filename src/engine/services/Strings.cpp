/*
 * Parses, splits, joins and rewrites texts byte by byte. The four Parse functions share
 * ParseNumber, which trims first, and the two case functions share WithLettersMoved; the results
 * are new strings, except that Trim returns a view into its argument.
 */
#include "engine/services/Strings.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a '-' but no '+', so the plus is removed here. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // Stopping before the end means trailing characters, so "12a" gives nothing rather than 12.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string WithLettersMoved(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return result;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes "" yield one empty piece and "a," yield "a" and "".
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found forever, so it leaves the text unchanged. Inserted text is not
  // searched again, since only the remainder is.
  for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLower(std::string_view text) { return WithLettersMoved(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return WithLettersMoved(text, 'a', 'A'); }

std::string GroupThousands(std::string_view digits) {
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For "1234567", commas fall where 6 and 3 digits remain, giving "1,234,567". A sign would
    // count as a digit, so pass digits alone.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace engine
