/*
 * Converts spans from fractional units and to and from text. TryParse cuts its input at the colons
 * and checks each field, while ToString picks a default pattern if none is given and lets
 * FillTimePattern ask for the numbers.
 */
#include "engine/services/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/services/Strings.h"
#include "engine/services/TimePattern.h"

namespace engine {

TimeSpan TimeSpan::FromUnits(double units, int64_t ticksPerUnit) {
  constexpr double kMaxTicks = 10'000 * 366.0 * kTicksPerDay;
  const auto scale = static_cast<double>(ticksPerUnit);
  // The negated comparison also refuses NaN, for which every ordered comparison is false.
  if (!(std::abs(units * scale) <= kMaxTicks)) throw std::out_of_range("The time span is too long");
  // Whole units are multiplied as integers: a double cannot hold every tick of a span of decades.
  const double whole = std::trunc(units);
  // For 1.5 seconds this adds 10,000,000 ticks for the whole second and 5,000,000 for the rest.
  return FromTicks(static_cast<int64_t>(whole) * ticksPerUnit + std::llround((units - whole) * scale));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  const std::vector<std::string> pieces = Split(text.substr(negative ? 1 : 0), ':');
  if (pieces.size() < 2 || pieces.size() > 3) return std::nullopt;

  int fields[3] = {};
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A piece that is no number becomes -1 and fails the range check below. Missing seconds stay
    // 0.
    fields[i] = ParseInt(pieces[i]).value_or(-1);
    if (fields[i] < 0 || fields[i] >= (i == 0 ? 24 : 60)) return std::nullopt;
  }
  const TimeSpan span(fields[0], fields[1], fields[2]);
  return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  // Only the default form writes a sign; a given pattern shows the length alone.
  if (pattern.empty()) return (ticks_ < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
  const TimeSpan length = ticks_ < 0 ? -*this : *this;
  return FillTimePattern(pattern, [&](char letter, int digits) -> std::optional<int> {
    switch (letter) {
      case 'd': return length.Days();
      case 'h': return length.Hours();
      case 'm': return length.Minutes();
      case 's': return length.Seconds();
      case 'f': return SecondFraction(length.ticks_, digits);
      default: return std::nullopt;
    }
  });
}

}  // namespace engine
