/*
 * Converts single values to text and back, strictly: text that does not fit its type as a whole
 * throws an error. Numbers go through one helper, straight from a codec or after a list has been
 * split into words, and enumerations fall back on it when no name matches. Printing writes a form
 * that the matching parser accepts.
 */
#include "engine/core/TextCodec.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Error.h"

namespace engine {
namespace {

// The message reads like "12px" is not a number, so `expected` must be a phrase that can follow
// "is not".
[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw Error(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number, class... Options>
Number ParseNumber(std::string_view text, std::string_view expected, Options... options) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
  // from_chars stops at the first character it cannot use and still reports success, so the check
  // of `end` is what rejects "12px" instead of returning 12. Empty text and values too large for
  // Number are rejected here too.
  if (error != std::errc() || end != text.data() + text.size()) Reject(text, expected);
  return number;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // For the last word `end` is npos: substr cuts the length to what is left, and the next search
    // finds nothing, which ends the loop.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (std::string_view word : SplitWords(text, ", \t\r\n")) numbers.push_back(FromText<float>(word));
  return numbers;
}

long long detail::ParseSigned(std::string_view text, long long low, long long high) {
  const auto number = ParseNumber<long long>(text, "a whole number");
  // The widest type is read first and narrowed by this check: "200" for a signed 8-bit integer
  // parses, then fails against 127.
  if (number < low || number > high) Reject(text, "in range");
  return number;
}

unsigned long long detail::ParseUnsigned(std::string_view text, unsigned long long high) {
  const auto number = ParseNumber<unsigned long long>(text, "a whole number of 0 or more");
  if (number > high) Reject(text, "in range");
  return number;
}

bool TextCodec<bool>::Parse(std::string_view text) {
  if (text != "true" && text != "false") Reject(text, "true or false");
  return text == "true";
}
std::string TextCodec<bool>::Print(const bool& value) { return value ? "true" : "false"; }

float TextCodec<float>::Parse(std::string_view text) { return ParseNumber<float>(text, "a number"); }
std::string TextCodec<float>::Print(const float& value) { return fmt::format("{}", value); }

double TextCodec<double>::Parse(std::string_view text) { return ParseNumber<double>(text, "a number"); }
std::string TextCodec<double>::Print(const double& value) { return fmt::format("{}", value); }

std::string TextCodec<std::string>::Parse(std::string_view text) { return std::string(text); }
std::string TextCodec<std::string>::Print(const std::string& value) { return value; }

Vec2 TextCodec<Vec2>::Parse(std::string_view text) {
  const auto numbers = ParseNumbers(text);
  if (numbers.empty() || numbers.size() > 2) Reject(text, "\"x,y\"");
  // With one number, front and back are the same element, so "3" gives (3, 3).
  return {numbers.front(), numbers.back()};
}
std::string TextCodec<Vec2>::Print(const Vec2& value) { return fmt::format("{},{}", value.x, value.y); }

Vec3 TextCodec<Vec3>::Parse(std::string_view text) {
  const auto numbers = ParseNumbers(text);
  if (numbers.empty() || numbers.size() > 3) Reject(text, "\"x,y,z\"");
  if (numbers.size() == 1) return Vec3(numbers[0]);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}
std::string TextCodec<Vec3>::Print(const Vec3& value) { return fmt::format("{},{},{}", value.x, value.y, value.z); }

Color TextCodec<Color>::Parse(std::string_view text) {
  constexpr std::string_view kExpected = "a colour such as #E8594A";
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Reject(text, kExpected);
  // For "#E8594A80" the upper 24 bits, E8594A, are the colour, and the last byte, 80 in hex or
  // 128, gives an alpha of about 0.5.
  const auto bits = ParseNumber<uint32_t>(text.substr(1), kExpected, 16);
  return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 255) / 255.0f);
}
std::string TextCodec<Color>::Print(const Color& value) {
  // Without the clamp a channel of 2 would give 510, which prints as three digits, 1FE.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

Rect TextCodec<Rect>::Parse(std::string_view text) {
  const auto numbers = ParseNumbers(text);
  if (numbers.size() != 4) Reject(text, "\"left,bottom,right,top\"");
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}
std::string TextCodec<Rect>::Print(const Rect& value) { return ToText(value.min) + "," + ToText(value.max); }

long long EnumNames::Parse(std::string_view text) const {
  // A plus joins flags: if Left is 1 and Top is 4, "Left+Top" gives 1 | 4 = 5. The right part may
  // hold further pluses.
  if (const size_t plus = text.find('+'); plus != text.npos)
    return Parse(text.substr(0, plus)) | Parse(text.substr(plus + 1));
  std::string choices;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == text) return values_[i];
    choices += fmt::format("{}{}", i == 0 ? "one of " : ", ", names_[i]);
  }
  // By now `choices` lists all the names for the error. Accepting a number lets a value without a
  // name, which Print writes as digits, be read back.
  return ParseNumber<long long>(text, choices);
}

std::string EnumNames::Print(long long value) const {
  const auto found = std::find(values_.begin(), values_.end(), value);
  return found == values_.end() ? std::to_string(value) : std::string(names_[found - values_.begin()]);
}

}  // namespace engine
