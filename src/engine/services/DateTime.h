#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and a clock in the years 1 to 9999, counted in ticks from 0001-01-01 00:00. The kind says
// which clock was read; comparing and subtracting ignore it. Leaving the range throws std::out_of_range.
// The present comes from Clock.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // 1970-01-01 00:00, and readings counted from there. No time zone is applied: `kind` only marks the result.
  static DateTime UnixEpoch(DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);

  // Reads "yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]", also with '/' in the date or 'T' before the time. A final "Z" gives
  // the UTC kind, a final "L" the local kind.
  static std::optional<DateTime> TryParse(std::string_view text);
  // The same, throwing std::invalid_argument.
  static DateTime Parse(std::string_view text);

  static bool IsLeapYear(int year);
  static int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  Weekday DayOfWeek() const { return static_cast<Weekday>((DayNumber() + 1) % 7); }
  // 1 on the first of January.
  int DayOfYear() const;
  // Whole days since 0001-01-01.
  int DayNumber() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay); }
  // The midnight that begins this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
  DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
  DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
  DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
  DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
  // Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int months) const;

  // The same reading under another kind.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  // Convert through the device's time zone. An unspecified kind counts as the one converted from.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // The time from 1970-01-01 00:00 to this reading, whatever its kind, with the fraction dropped.
  int64_t UnixSeconds() const { return (*this - UnixEpoch()).WholeSeconds(); }
  int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).WholeMilliseconds(); }

  // Patterns use y, M, d, H, h, m, s and f, repeated for more digits. Without one: "yyyy-MM-dd HH:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;
  // The stored form, from which Parse recovers every tick and the kind.
  std::string ToStoredText() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Makes dates usable as described fields.
template <class T>
struct TextCodec;
template <>
struct TextCodec<DateTime> {
  static DateTime Parse(std::string_view text) { return DateTime::Parse(text); }
  static std::string Print(DateTime value) { return value.ToStoredText(); }
};

}  // namespace engine
