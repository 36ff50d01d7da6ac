#pragma once

#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

// Time stamps of the game clock, countdown texts, and the week that the weekly reset goes by.
namespace TimeTool {

// Convert between Unix seconds and readings of the game clock.
int GetTimeStamp(engine::DateTime dt);
engine::DateTime GetDateTime(int timeStamp);
// The UTC time of Unix seconds given as text; throws when it is no number.
engine::DateTime GetDateTime(std::string_view timeStamp);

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
