/*
 * Expands date and span patterns by asking a callback for the number behind each run of equal
 * characters, and extracts fractions of a second for such callbacks.
 */
#include "engine/services/TimePattern.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/TimeSpan.h"

namespace engine {

std::string FillTimePattern(std::string_view pattern, const std::function<std::optional<int>(char, int)>& field) {
  std::string text;
  for (size_t i = 0; i < pattern.size();) {
    const char letter = pattern[i];
    if (letter == '\\') {
      text += pattern.substr(i + 1, 1);
      i += 2;
    } else if (letter == '\'') {
      // A quote that is not closed runs to the end of the pattern.
      const size_t end = std::min(pattern.find('\'', i + 1), pattern.size());
      text += pattern.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      // Separators such as ':' are offered to `field` as well and stay when it returns nothing.
      const size_t length = std::min(pattern.find_first_not_of(letter, i), pattern.size()) - i;
      const std::optional<int> number = field(letter, static_cast<int>(length));
      text += number ? fmt::format("{:0{}}", *number, length) : std::string(length, letter);
      i += length;
    }
  }
  return text;
}

int SecondFraction(int64_t ticks, int digits) {
  constexpr int kTickDigits = 7;
  int fraction = static_cast<int>(ticks % TimeSpan::kTicksPerSecond);
  // With three digits, 1234567 ticks are divided four times and give 123, cut rather than rounded.
  for (int i = digits; i < kTickDigits; ++i) fraction /= 10;
  return fraction;
}

}  // namespace engine
