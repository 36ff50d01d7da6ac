/*
 * Represents a length of time as one signed 64-bit tick count, from which the other values are
 * computed. The named factories for fractional units pass through FromUnits, which checks the
 * range, while FromTicks and the arithmetic operators work on the count directly. Splitting
 * accessors return whole parts, and the Total ones divide as doubles.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  // Each constant builds on the one before, in int64_t: a day is 864,000,000,000 ticks, far beyond
  // a 32-bit int.
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // The int64_t constants widen each product before the sum. The arguments need not be in clock
  // range: 0 hours, 90 minutes is an hour and a half.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // Takes the count as it is, without the limit that FromUnits applies.
  static constexpr TimeSpan FromTicks(int64_t ticks) {
    TimeSpan span;
    span.ticks_ = ticks;
    return span;
  }
  // These round to the nearest tick, and throw std::out_of_range beyond 10,000 years.
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
  // Reads "[-]hh:mm[:ss]".
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }

  // The span split into whole units; each carries the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division and remainder both go towards zero, so minus 90 minutes gives -1 hour and -30
  // minutes.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return InUnits(kTicksPerDay); }
  constexpr double TotalHours() const { return InUnits(kTicksPerHour); }
  constexpr double TotalMinutes() const { return InUnits(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return InUnits(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return InUnits(kTicksPerMillisecond); }
  // The totals with their fraction dropped.
  constexpr int64_t WholeSeconds() const { return ticks_ / kTicksPerSecond; }
  // Minus 15,000 ticks, or -1.5 milliseconds, gives -1.
  constexpr int64_t WholeMilliseconds() const { return ticks_ / kTicksPerMillisecond; }

  // Patterns use d, h, m, s and f, repeated for more digits. Without one: "[-][d.]hh:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  // The smallest int64_t has no positive counterpart, so a span must not hold it when negated.
  constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the tick counts, and being defaulted also supplies ==.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double units, int64_t ticksPerUnit);
  // A double holds integers exactly up to 2^53, about 28 years of ticks; beyond that, totals may
  // lose single ticks.
  constexpr double InUnits(int64_t ticksPerUnit) const {
    return static_cast<double>(ticks_) / static_cast<double>(ticksPerUnit);
  }

  int64_t ticks_ = 0;
};

}  // namespace engine
