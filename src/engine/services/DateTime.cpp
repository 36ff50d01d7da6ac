/*
 * Converts between a count of 100-nanosecond ticks and calendar fields, text and zone readings.
 * The calendar work is left to std::chrono, which counts days from 1970, so kDaysBeforeUnixEpoch
 * shifts between the two origins. Sums and zone shifts end in FromTicks, which guards the range,
 * while separate fields are checked by Exists. Arithmetic keeps the kind of the reading it starts
 * from.
 */
#include "engine/services/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/services/Clock.h"
#include "engine/services/Strings.h"
#include "engine/services/TimePattern.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kDaysBeforeUnixEpoch = 719'162;
// From 0001-01-01 through 9999-12-31 there are 3,652,059 days, so this is the last tick of the
// last one.
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("There is no such date or time"); }

chrono::year_month_day CalendarDate(DateTime time) {
  return chrono::sys_days(chrono::days(time.DayNumber() - kDaysBeforeUnixEpoch));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The order matters: DaysInMonth throws for a month outside 1 to 12, and the earlier test keeps
  // such a month from reaching it. TryParse relies on this to return nothing instead of throwing.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Takes the fields of a date text from its front. After anything unexpected, it is never Finished.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : rest_(text) {}

  bool Skip(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }
  std::string_view Digits(size_t atMost) {
    const std::string_view digits = rest_.substr(0, std::min(rest_.find_first_not_of("0123456789"), atMost));
    rest_.remove_prefix(digits.size());
    // A missing number is only noted here, so TryParse can read on and ask once at the end.
    failed_ |= digits.empty();
    return digits;
  }
  int Number(size_t atMost) { return ParseInt(Digits(atMost)).value_or(0); }
  int NumberAfter(std::string_view anyOf) {
    failed_ |= !Skip(anyOf);
    return Number(2);
  }
  int FractionTicks() {
    std::string digits(Digits(7));
    // These are decimals, so zeros go on the right: "25" becomes 2,500,000 ticks. Without any
    // digits the zeros alone still make a number, so the result can be read. An eighth digit stays
    // in the text, which is then not Finished.
    digits.resize(7, '0');
    return *ParseInt(digits);
  }
  bool Finished() const { return !failed_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

// Zone conversions stop at the calendar's ends, so that the default value converts too.
DateTime Shifted(DateTime time, TimeSpan offset, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<int64_t>(time.Ticks() + offset.Ticks(), 0, kLastTick), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  if (!Exists(year, month, day, hour, minute, second)) ThrowOutOfRange();
  const int64_t unixDays = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  ticks_ = (unixDays + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kLastTick) ThrowOutOfRange();
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  return time;
}

DateTime DateTime::UnixEpoch(DateTimeKind kind) {
  return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  return UnixEpoch(kind).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
  // A double holds whole numbers exactly up to about 9.0e15, and the year 9999 lies only about
  // 2.5e14 milliseconds away, so the cast loses nothing within the range.
  return UnixEpoch(kind).AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  FieldReader reader(Trim(text));
  const int year = reader.Number(4);
  const int month = reader.NumberAfter("-/");
  const int day = reader.NumberAfter("-/");
  int hour = 0, minute = 0, second = 0, fraction = 0;
  // The time may be missing, but once its separator is there, hour and minute must follow.
  if (reader.Skip(" T")) {
    hour = reader.Number(2);
    minute = reader.NumberAfter(":");
    if (reader.Skip(":")) {
      second = reader.Number(2);
      if (reader.Skip(".")) fraction = reader.FractionTicks();
    }
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (reader.Skip("Z")) {
    kind = DateTimeKind::Utc;
  } else if (reader.Skip("L")) {
    kind = DateTimeKind::Local;
  }
  // Both tests are needed: "2023-02-29" reads to its end but names no day, and the constructor
  // below would throw for it.
  if (!reader.Finished() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, kind) + TimeSpan::FromTicks(fraction);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> time = TryParse(text)) return *time;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a date and time");
}

bool DateTime::IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }
int DateTime::DayOfYear() const { return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1; }

DateTime DateTime::AddMonths(int months) const {
  // Counting months from year 0 carries over the year's end: November 2023 plus 3 is 24276 + 10 +
  // 3 = 24289, which splits into year 2024 and remainder 1, thus February.
  const int64_t index = int64_t{Year()} * 12 + (Month() - 1) + months;
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  // The time is added afterwards because the constructor takes whole seconds and would lose the
  // fraction. January 31 plus one month gives the last of February.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : Shifted(*this, TimeZone::OffsetAt(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
  const DateTime guess = Shifted(*this, -TimeZone::OffsetAt(*this), DateTimeKind::Utc);
  // Starts again from this reading, with the better offset. Say a zone goes from +1 h to +2 h at
  // 01:00 UTC. Local 01:30 that day, taken as UTC, finds +2 h and guesses 23:30 the day before;
  // there the offset is +1 h, so the answer is 00:30.
  return Shifted(*this, -TimeZone::OffsetAt(guess), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
  return FillTimePattern(pattern, [&](char letter, int digits) -> std::optional<int> {
    switch (letter) {
      case 'y': return digits <= 2 ? Year() % 100 : Year();
      case 'M': return Month();
      case 'd': return Day();
      case 'H': return Hour();
      // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12 and hour 13 gives 1.
      case 'h': return (Hour() + 11) % 12 + 1;
      case 'm': return Minute();
      case 's': return Second();
      case 'f': return SecondFraction(ticks_, digits);
      default: return std::nullopt;
    }
  });
}

std::string DateTime::ToStoredText() const {
  const char* mark = kind_ == DateTimeKind::Utc ? "Z" : kind_ == DateTimeKind::Local ? "L" : "";
  return ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + mark;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Stops a huge span before the sum can overflow. A negative one needs no such test: ticks_ is
  // never below zero, so the sum fits and FromTicks refuses it.
  if (span.Ticks() > kLastTick) ThrowOutOfRange();
  return FromTicks(ticks_ + span.Ticks(), kind_);
}

}  // namespace engine
