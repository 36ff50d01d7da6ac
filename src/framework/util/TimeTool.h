#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

// Time stamps of the game clock, countdown texts, and the week that the weekly reset goes by.
namespace TimeTool {

// Convert between Unix seconds and readings of the game clock.
int64_t GetTimeStamp(engine::DateTime dt);
engine::DateTime GetDateTime(int timeStamp);
// The UTC time of Unix seconds given as text; throws when it is no number.
engine::DateTime GetDateTime(std::string_view timeStamp);

// An end that lies further from `now` than `length` was set on a clock that has been set back since; it comes back to
// `length` from now, so that a countdown never stands until the clock has caught up. An end of 0 or less, or a length
// of 0 or less, means none and is kept. Any one unit.
int64_t EndWithinLength(int64_t end, int64_t length, int64_t now);

// Split a number of seconds. Without days the hours are not limited to 24; `milSec` is always 0.
void FormatTime(int second, int& hour, int& min, int& sec);
void FormatTime(int second, int& hour, int& min, int& sec, int& milSec);
void FormatDayTime(int second, int& day, int& hour, int& min, int& sec);

// "mm:ss" or "hh:mm:ss", with ":00" appended for `showMilSec`; from one day on always "dd:hh:mm:ss:00".
std::string FormatTimeStr(int second, bool showMilSec = false);
// "mm:ss", "hh:mm:ss" or "dd天hh:mm:ss".
std::string FormatTimeDayStr(int second);
// "hh:mm:ss", and from one day on "1D01:01:01" or "1天01:01:01".
std::string FormatTimeStr2(int second, bool isChinese = false);

// The midnight that begins the date's week.
engine::DateTime GetMonday(engine::DateTime date);
bool DatesAreInTheSameWeek(engine::DateTime date1, engine::DateTime date2);

}  // namespace TimeTool
