#pragma once

#include <exception>
#include <initializer_list>
#include <source_location>

#include "engine/core/Math.h"
#include "engine/services/Format.h"

// A log for development that tags its lines, can be silenced by level, and refuses a flood of messages.
namespace Core::Log {

inline constexpr int Level_Log = 1;
inline constexpr int Level_Warning = 2;
inline constexpr int Level_Error = 3;
inline constexpr int noLog = 99;

// A text or number; the default one is missing.
using Value = std::optional<engine::FormatArg>;
using Values = std::initializer_list<Value>;

void Info(const Value& a, const Value& b = {}, const Value& c = {});
void Info(Values values);
void LogWarning(const Value& a, const Value& b = {}, const Value& c = {});
void LogWarning(Values values);
void Error(const Value& a, const Value& b = {}, const Value& c = {});
void Error(Values values);
inline void Fatal(const Value& a, const Value& b = {}, const Value& c = {}) { Error(a, b, c); }
inline void Fatal(Values values) { Error(values); }

// These two bypass the tag, the level and the limit.
void LogError(const Value& value);
void LogException(const std::exception& error);

// A level above Level_Error silences Info; warnings and errors always stay on.
void SetLogLevel(int level);
// Counts one message, and tells whether to refuse it: a burst ends after 201, until there has been a second's rest.
bool IsBeyondMaxLogCount();

// A single value has no tag. Of two or three, a missing one leaves its blank; of a list, it leaves nothing.
std::string GetLogStr(const Value& a);
std::string GetLogStr(const Value& a, const Value& b);
std::string GetLogStr(const Value& a, const Value& b, const Value& c);
std::string GetLogStr(Values values);

// "function (at file: line)". A helper that reports on its own caller passes that caller's location on.
std::string GetTraceInfo(std::source_location place = std::source_location::current());
// One line for each frame of the stack.
std::string GetFullTraceInfo();

// For an editor's scene view and its debugger; the game has neither.
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline void DrawLine(engine::Vec3 /*start*/, engine::Vec3 /*end*/, engine::Color = kRed, float /*seconds*/ = 0) {}
inline void DrawRay(engine::Vec3 /*start*/, engine::Vec3 /*direction*/, engine::Color = kRed) {}
inline void Break() {}
inline void DebugBreak() {}

}  // namespace Core::Log
