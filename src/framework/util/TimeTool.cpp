/*
 * Converts time stamps, splits seconds into clock fields, writes countdown texts and finds the
 * Monday of a week. Conversions on the game clock are left to GameTime, while a stamp given as
 * text is read directly as Unix seconds. The longer splitters and texts take off their own part
 * and pass the rest to a shorter form, here or in TimeUtil.
 */
#include "framework/util/TimeTool.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/TextCodec.h"
#include "engine/services/Format.h"
#include "framework/util/TimeUtil.h"
#include "online/GameTime.h"

namespace TimeTool {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Format;
using engine::TimeSpan;

}  // namespace

int64_t GetTimeStamp(DateTime dt) { return GameTime::DateTimeToLongTimeStamp(dt) / 1000; }

int64_t EndWithinLength(int64_t end, int64_t length, int64_t now) {
  // With now = 100 and length = 60, an end of 500 comes back as 160, while an end of 130 stays.
  return end > 0 && length > 0 ? std::min(end, now + length) : end;
}

DateTime GetDateTime(int timeStamp) { return GameTime::GetDateTime(timeStamp); }

DateTime GetDateTime(std::string_view timeStamp) {
  return DateTime::FromUnixSeconds(engine::FromText<int64_t>(timeStamp));
}

void FormatTime(int second, int& hour, int& min, int& sec) {
  // 3725 seconds give 1 hour, 2 minutes and 5 seconds. Each remainder is taken from the full
  // number, which works because an hour is a whole number of minutes.
  hour = second / TimeUtil::SecondOfHour;
  min = second % TimeUtil::SecondOfHour / TimeUtil::SecondOfMinute;
  sec = second % TimeUtil::SecondOfMinute;
}

void FormatTime(int second, int& hour, int& min, int& sec, int& milSec) {
  FormatTime(second, hour, min, sec);
  milSec = 0;
}

void FormatDayTime(int second, int& day, int& hour, int& min, int& sec) {
  day = second / TimeUtil::SecondOfDay;
  FormatTime(second % TimeUtil::SecondOfDay, hour, min, sec);
}

std::string FormatTimeStr(int second, bool showMilSec) {
  const TimeSpan time(0, 0, second);
  if (time.Days() > 0) {
    return Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}:00", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
  }
  return FormatTimeDayStr(second) + (showMilSec ? ":00" : "");
}

std::string FormatTimeDayStr(int second) {
  const TimeSpan time(0, 0, second);
  // All four values are always passed, and the chosen format picks them by index, so the shorter
  // forms simply leave out {0} or {1}.
  const char* format = time.Days() > 0    ? "{0:D2}天{1:D2}:{2:D2}:{3:D2}"
                       : time.Hours() > 0 ? "{1:D2}:{2:D2}:{3:D2}"
                                          : "{2:D2}:{3:D2}";
  return Format(format, time.Days(), time.Hours(), time.Minutes(), time.Seconds());
}

std::string FormatTimeStr2(int second, bool isChinese) {
  if (second < TimeUtil::SecondOfDay) return TimeUtil::GetTimeStr(second, TimeStrEnum::Hour);
  // 90061 seconds split into 1 day and 3661 seconds, which GetTimeStr writes as "01:01:01".
  return Format("{0:D1}{1}{2}", second / TimeUtil::SecondOfDay, isChinese ? "天" : "D",
                TimeUtil::GetTimeStr(second % TimeUtil::SecondOfDay, TimeStrEnum::Hour));
}

DateTime GetMonday(DateTime date) {
  // Adding 6 modulo 7 turns a weekday counted from Sunday = 0 into the days since Monday: Monday
  // gives 0, Wednesday 2, Sunday 6.
  const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
  // Date() drops the time of day. DatesAreInTheSameWeek relies on that, since it compares the two
  // results for equality.
  return date.Date().AddDays(-daysSinceMonday);
}

bool DatesAreInTheSameWeek(DateTime date1, DateTime date2) { return GetMonday(date1) == GetMonday(date2); }

}  // namespace TimeTool
