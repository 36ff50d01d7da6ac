/*
 * Writes numbers as text by way of their decimal digits. ToDecimal turns an integer or
 * floating-point value into a Decimal, LayoutOf turns a pattern into a Layout, and Write rounds
 * the first to fit the second and joins sign, prefix, digits and suffix. A floating-point value
 * without a pattern goes through Shortest, which picks plain or exponent notation. Hexadecimal
 * output and integers without a pattern bypass Decimal.
 */
#include "engine/services/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/services/Format.h"
#include "engine/services/Strings.h"

namespace engine {
namespace {

// A number as the decimal digits that a reader would see. Rounding these, not the binary value, is what makes 0.15
// round to 0.2.
struct Decimal {
  bool negative = false;
  std::string digits;
  // The value is 0.digits times ten to the power of point: 0.15 is "15" with point 0, and 1200 can
  // be "12" with point 4.
  int point = 0;  // how many digits stand before the decimal mark; may lie beyond either end

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  // Cuts the number after that many decimals and carries upwards where needed. For 9.96 to one
  // decimal, kept is 2 and the dropped 6 rounds up; both nines are popped, so digits becomes "1"
  // and point grows to 2, which reads as 10.0.
  void RoundTo(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = DigitAt(kept) >= '5';
    // A negative kept means a number far below the last decimal: DigitAt gave '0' for it, and the
    // digits end up empty, which IsZero counts as zero.
    digits.resize(std::max(kept, 0));
    if (!up) return;
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

Decimal ToDecimal(int64_t value) {
  // Cutting the sign from the text avoids negating the smallest int64_t, which would overflow.
  std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  const int length = static_cast<int>(digits.size());
  return {value < 0, std::move(digits), length};
}

template <std::floating_point T>
Decimal ToDecimal(T value) {
  char buffer[32];
  const std::string_view text(
      buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
  // For 0.15 the text is "1.5e-01": the digits are "15", and the exponent -1 plus 1 gives point 0.
  const size_t exponent = text.find('e');
  return {value < 0, ReplaceAll(text.substr(0, exponent), ".", ""), *ParseInt(text.substr(exponent + 1)) + 1};
}

struct Layout {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::string Write(Decimal number, const Layout& layout) {
  // The mark moves before rounding, so 0.256 with "0%" becomes 26%.
  if (layout.suffix.find('%') != std::string_view::npos) number.point += 2;
  number.RoundTo(layout.maxDecimals);

  int first = 0;
  while (first < number.point && number.DigitAt(first) == '0') ++first;
  std::string whole, decimals;
  // Starting before the first digit yields leading zeros: 5 with two whole digits starts at -1 and
  // gives "05".
  for (int i = std::min(first, number.point - layout.minWholeDigits); i < number.point; ++i) whole += number.DigitAt(i);
  for (int i = 0; i < layout.maxDecimals; ++i) decimals += number.DigitAt(number.point + i);
  while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

  // The sign is decided after rounding, so -0.4 without decimals is "0" and not "-0".
  return fmt::format("{}{}{}{}{}{}", number.negative && !number.IsZero() ? "-" : "", layout.prefix,
                     layout.grouped ? GroupThousands(whole) : whole, decimals.empty() ? "" : ".", decimals,
                     layout.suffix);
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
  throw FormatError(fmt::format("\"{}\" is no pattern for this number", pattern));
}

// A pattern of one letter and an optional digit count, such as "D2" or "f".
struct LetterPattern {
  char letter;  // in upper case
  std::optional<int> count;

  static std::optional<LetterPattern> Read(std::string_view pattern) {
    // At most two digits may follow the letter; a longer pattern is read as placeholders instead.
    if (pattern.empty() || pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != std::string_view::npos) {
      return std::nullopt;
    }
    const char letter = ToUpper(pattern).front();
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return LetterPattern{letter, ParseInt(pattern.substr(1))};
  }
};

// Cuts the pattern into prefix, places and suffix. "#,0.0#" gives at least one whole digit,
// grouping, and one or two decimals. The prefix and suffix are views of the pattern, which must
// outlive the Layout.
Layout PlaceholderLayout(std::string_view pattern) {
  const size_t begin = pattern.find_first_of("0#.");
  const size_t last = pattern.find_last_of("0#");
  if (last == std::string_view::npos) ThrowBadPattern(pattern);
  const std::string_view places = pattern.substr(begin, last + 1 - begin);
  const std::string_view whole = places.substr(0, places.find('.'));
  const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
  return {.minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
          .minDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0')),
          .maxDecimals = static_cast<int>(decimals.size()),
          .grouped = whole.find(',') != std::string_view::npos,
          .prefix = pattern.substr(0, begin),
          .suffix = pattern.substr(last + 1)};
}

Layout LayoutOf(std::string_view pattern) {
  const std::optional<LetterPattern> named = LetterPattern::Read(pattern);
  if (!named) return PlaceholderLayout(pattern);
  // D and X arrive here only with a floating-point value, since the integer overload answers them
  // itself.
  if (named->letter != 'F' && named->letter != 'N') ThrowBadPattern(pattern);
  const int decimals = named->count.value_or(2);
  return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = named->letter == 'N'};
}

std::string Shortest(Decimal number) {
  constexpr int kSmallestPlainExponent = -5;
  constexpr int kLargestPlainExponent = 14;
  const int exponent = number.point - 1;
  const bool plain = exponent >= kSmallestPlainExponent && exponent <= kLargestPlainExponent;
  // One digit stays before the mark: 0.00000015 is written as 1.5 and then "E-07".
  if (!plain) number.point = 1;
  const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, 0);
  return Write(number, {.maxDecimals = decimals}) + (plain ? "" : fmt::format("E{:+03}", exponent));
}

template <std::floating_point T>
std::string FloatText(T value, std::string_view pattern) {
  // NaN and the infinities have no exponent for ToDecimal to read, so they are answered first,
  // whatever the pattern.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return pattern.empty() ? Shortest(ToDecimal(value)) : Write(ToDecimal(value), LayoutOf(pattern));
}

std::string Hexadecimal(int64_t value, int minDigits, bool upperCase) {
  // A negative value that fits an int is shown in 32 bits: -1 gives eight F's, not sixteen.
  const bool isNegativeInt = value < 0 && value >= std::numeric_limits<int>::min();
  const uint64_t bits = isNegativeInt ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
  const std::string text = fmt::format("{:0{}x}", bits, minDigits);
  return upperCase ? ToUpper(text) : text;
}

}  // namespace

std::string NumberText(int64_t value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  if (const std::optional<LetterPattern> named = LetterPattern::Read(pattern)) {
    // "D" and "D0" both ask for at least one digit.
    const int minDigits = std::max(named->count.value_or(1), 1);
    if (named->letter == 'D') return Write(ToDecimal(value), {.minWholeDigits = minDigits});
    if (named->letter == 'X') return Hexadecimal(value, minDigits, pattern.front() == 'X');
  }
  return Write(ToDecimal(value), LayoutOf(pattern));
}

std::string NumberText(float value, std::string_view pattern) { return FloatText(value, pattern); }

std::string NumberText(double value, std::string_view pattern) { return FloatText(value, pattern); }

}  // namespace engine
