/*
 * Reads the device's clock, turns durations into seconds or text, and measures calendar distances.
 * Duration texts are built from the largest field down: GetTimeStr writes one field and calls
 * itself with the remainder and the next smaller unit, and GetTimeStrAuto only chooses where to
 * start. Distances and week tests first turn their stamps into DateTime values and then share one
 * comparison. The worded texts are looked up by number through IntEx::Lang.
 */
#include "framework/util/TimeUtil.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/Format.h"
#include "framework/util/IntEx.h"
#include "framework/util/TimeTool.h"

namespace TimeUtil {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Format;

// This text is inserted as the unit after the day count. The three below are format strings
// themselves and receive one number.
constexpr int kDayUnitText = 2510;
constexpr int kDaysLeftText = 3004;
constexpr int kHoursLeftText = 3005;
constexpr int kMinutesLeftText = 3006;

}  // namespace

std::string current(bool utc) { return (utc ? Clock::UtcNow() : Clock::Now()).ToString(); }

int64_t currentMilliseconds(bool) {
  return engine::ToInt<int64_t>(static_cast<float>(engine::Time::RealNow()) * Millisecond);
}

int currentSeconds(bool utc) { return engine::ClampToInt(currentMilliseconds(utc) / Millisecond); }

int64_t GetDayBegin() { return Clock::UnixSeconds(); }

int64_t TodaySecond() { return Clock::Today().ToUniversalTime().UnixSeconds(); }

int GetSecondsOfDay() { return GetSecondsToDay(Clock::Now()); }

int GetTotalDay(std::string_view) { return Clock::Now().DayOfYear(); }

int ToSecond(int hour, int minute, int second) {
  // The products are formed in 64 bits because an int would overflow: 600,000 hours are
  // 2,160,000,000 seconds, above the int limit of 2,147,483,647.
  return engine::ClampToInt(int64_t{hour} * SecondOfHour + int64_t{minute} * SecondOfMinute + second);
}

int ToMillisecond(int hour, int minute, int second) {
  // Milliseconds reach the int limit at about 596 hours, so this clamps far earlier than ToSecond
  // does.
  return engine::ClampToInt(int64_t{ToSecond(hour, minute, second)} * Millisecond);
}

int GetSecondsToDay(int hour, int minute, int day) {
  // `day` is a number of days, not a day of the month: 1 hour, 30 minutes and 2 days give 5400 +
  // 172800 = 178200.
  return engine::ClampToInt(ToSecond(hour, minute, 0) + int64_t{day} * SecondOfDay);
}

int GetSecondsToDay(DateTime time) { return static_cast<int>(time.TimeOfDay().WholeSeconds()); }

std::string GetTimeStr(int64_t time, TimeStrEnum type) {
  switch (type) {
    case TimeStrEnum::Auto: return GetTimeStrAuto(time);
    // The minutes are not limited to 59, so 3725 seconds asked for as Minute read "62:05".
    case TimeStrEnum::Minute: return Format("{0:00}:{1:00}", time / SecondOfMinute, time % SecondOfMinute);
    case TimeStrEnum::Hour:
      return Format("{0:00}:{1}", time / SecondOfHour, GetTimeStr(time % SecondOfHour, TimeStrEnum::Minute));
    case TimeStrEnum::Day:
      return Format("{0}{1} {2}", time / SecondOfDay, IntEx::Lang(kDayUnitText),
                    GetTimeStr(time % SecondOfDay, TimeStrEnum::Hour));
    // Second lands here and is not padded: 5 gives "5", whereas Auto gives "05".
    default: return std::to_string(time);
  }
}

std::string GetTimeStrAuto(int64_t time) {
  if (time >= SecondOfDay) return GetTimeStr(time, TimeStrEnum::Day);
  if (time >= SecondOfHour) return GetTimeStr(time, TimeStrEnum::Hour);
  if (time >= SecondOfMinute) return GetTimeStr(time, TimeStrEnum::Minute);
  return Format("{0:00}", time % SecondOfMinute);
}

std::string GetTimeMaxStr(int64_t time) {
  if (time >= SecondOfDay) return Format(IntEx::Lang(kDaysLeftText), time / SecondOfDay);
  if (time >= SecondOfHour) return Format(IntEx::Lang(kHoursLeftText), time / SecondOfHour);
  // Division rounds down, so 7199 seconds count as 1 hour. Without the lower bound, the last 59
  // seconds would show as 0 minutes.
  return Format(IntEx::Lang(kMinutesLeftText), std::max<int64_t>(time / SecondOfMinute, 1));
}

// Only the day numbers count, not the time between: from 23:59 to 00:01 is 1, from 00:01 to 23:59
// is 0.
int GetCrossDay(DateTime fromDate, DateTime toDate) { return toDate.DayNumber() - fromDate.DayNumber(); }

int GetCrossDayUnix(int64_t from, int64_t to) { return GetCrossDay(ToDateTimeOffset(from), ToDateTimeOffset(to)); }

int GetCrossDay(int64_t from, int64_t to, std::string_view) { return GetCrossDayUnix(from, to); }

int GetCrossDayLocal(int64_t from, int64_t to) { return GetCrossDay(ToDateTime(from), ToDateTime(to)); }

bool IsSameWeek(DateTime date1, DateTime date2) {
  // The year test comes on top of the shared Monday, so 31 December and 1 January differ even when
  // they fall in one Monday-to-Sunday week.
  return date1.Year() == date2.Year() && TimeTool::DatesAreInTheSameWeek(date1, date2);
}

bool IsSameWeek(int64_t timestamp1, int64_t timestamp2) {
  return IsSameWeek(GetDateTime(timestamp1), GetDateTime(timestamp2));
}

// Takes seconds, unlike ToDateTimeOffset and ToDateTime below, which take milliseconds.
DateTime GetDateTime(int64_t timestamp, std::string_view) {
  return DateTime::FromUnixSeconds(timestamp, engine::DateTimeKind::Unspecified);
}

DateTime ToDateTimeOffset(int64_t millisecond) { return DateTime::FromUnixMilliseconds(millisecond); }

DateTime ToDateTime(int64_t millisecond) { return ToDateTimeOffset(millisecond).ToLocalTime(); }

}  // namespace TimeUtil
