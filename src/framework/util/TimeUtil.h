#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/TextCodec.h"
#include "engine/services/DateTime.h"

// The largest unit that a duration text shows.
enum class TimeStrEnum { Auto, Second, Minute, Hour, Day };
ENGINE_ENUM_NAMES(TimeStrEnum, Auto, Second, Minute, Hour, Day)

// Time units, duration texts and calendar distances. Whatever reads the present here reads the device's clock, not
// the game's. The `id` of a time zone and the `utc` of the start-up clock are accepted and ignored.
namespace TimeUtil {

inline constexpr int Millisecond = 1000;
inline constexpr int HourOfDay = 24;
inline constexpr int SecondOfMinute = 60;
inline constexpr int SecondOfHour = 3600;
inline constexpr int SecondOfDay = 86400;
inline constexpr int MillisecondOfDay = 86'400'000;
inline constexpr std::string_view defaultTimeZoneId = "China Standard Time";

// The present as text.
std::string current(bool utc = false);
// Real time since the game started.
int64_t currentMilliseconds(bool utc = false);
int currentSeconds(bool utc = false);
// The current Unix time in seconds; despite the name, not the start of the day.
int64_t GetDayBegin();
// The Unix time of today's local midnight.
int64_t TodaySecond();
int GetSecondsOfDay();
// Today's number in its year, from 1.
int GetTotalDay(std::string_view id = defaultTimeZoneId);

// Server time and its deadlines are the game clock's business: these two do nothing.
constexpr void setServerTime(int64_t) {}
constexpr bool IsPass(int64_t) { return false; }

constexpr int64_t SecondsToMin(int64_t seconds) { return seconds / SecondOfMinute; }
constexpr int64_t SecondsToHour(int64_t seconds) { return seconds / SecondOfHour; }
constexpr int64_t MinToHour(int64_t min) { return min / 60; }
constexpr int64_t MinToDay(int64_t min) { return MinToHour(min) / HourOfDay; }
constexpr int64_t MinToMonth(int64_t min) { return MinToDay(min) / 30; }
int ToSecond(int hour, int minute, int second);
int ToMillisecond(int hour, int minute, int second);
int GetSecondsToDay(int hour, int minute, int day);
// The seconds since that time's midnight.
int GetSecondsToDay(engine::DateTime time);

// A number of seconds as "ss", "mm:ss", "hh:mm:ss" or "2d hh:mm:ss"; the first field takes all that is left.
std::string GetTimeStr(int64_t time, TimeStrEnum type = TimeStrEnum::Auto);
// The shortest of those forms that fits.
std::string GetTimeStrAuto(int64_t time);
// Only the largest unit, in words, and at least one minute.
std::string GetTimeMaxStr(int64_t time);

// How many midnights lie between two dates; negative when `toDate` is the earlier.
int GetCrossDay(engine::DateTime fromDate, engine::DateTime toDate);
// The same between two Unix times in milliseconds, by UTC or by local midnights.
int GetCrossDayUnix(int64_t from, int64_t to);
int GetCrossDay(int64_t from, int64_t to, std::string_view id = defaultTimeZoneId);
int GetCrossDayLocal(int64_t from, int64_t to);

// Weeks begin on Monday, and the new year cuts a week in two. Time stamps are Unix seconds, taken as UTC.
bool IsSameWeek(engine::DateTime date1, engine::DateTime date2);
bool IsSameWeek(int64_t timestamp1, int64_t timestamp2);

// The UTC reading of Unix seconds, with its kind unspecified.
engine::DateTime GetDateTime(int64_t timestamp, std::string_view id = defaultTimeZoneId);
// The UTC and the local time of Unix milliseconds.
engine::DateTime ToDateTimeOffset(int64_t millisecond);
engine::DateTime ToDateTime(int64_t millisecond);

}  // namespace TimeUtil
