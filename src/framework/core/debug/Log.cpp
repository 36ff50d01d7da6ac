/*
 * Joins values into one line and passes it to the engine's log if the level and the flood limit
 * allow it. Info, LogWarning and Error go through Write, which asks both; the level and the
 * message count live in a state kept for the run. The trace functions only build text and write
 * nothing.
 */
#include "framework/core/debug/Log.h"

#include <execinfo.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Core::Log {
namespace {

using engine::LogKind;

constexpr char kTag[] = "CSCodeTag : ";
constexpr int kMaxLogCount = 200;

struct State {
  double logTime = 0;
  int logCount = 0;
  bool IsCanLog = true;
};

State& state() { return engine::PerRun<State>(); }

template <class... Parts>
void Write(LogKind kind, const Parts&... parts) {
  // Silenced messages leave before the count, so they do not use up the limit for warnings and
  // errors.
  if (kind == LogKind::Info && !state().IsCanLog) return;
  if (!IsBeyondMaxLogCount()) engine::Log::Write(kind, GetLogStr(parts...));
}

}  // namespace

// All three values are passed on even when two are missing, so a single text still gets the tag:
// "hp" is written as "CSCodeTag : hp" and two blanks.
void Info(const Value& a, const Value& b, const Value& c) { Write(LogKind::Info, a, b, c); }
void Info(Values values) { Write(LogKind::Info, values); }
void LogWarning(const Value& a, const Value& b, const Value& c) { Write(LogKind::Warning, a, b, c); }
void LogWarning(Values values) { Write(LogKind::Warning, values); }
void Error(const Value& a, const Value& b, const Value& c) { Write(LogKind::Error, a, b, c); }
void Error(Values values) { Write(LogKind::Error, values); }

void LogError(const Value& value) { engine::Log::Write(LogKind::Error, GetLogStr(value)); }
void LogException(const std::exception& error) { engine::Log::Exception("", error); }

void SetLogLevel(int level) { state().IsCanLog = level <= Level_Error; }

bool IsBeyondMaxLogCount() {
  State& burst = state();
  if (burst.logCount > kMaxLogCount) {
    // The time is that of the last accepted message, so refused ones do not prolong the wait. The
    // call that resets the count is itself still refused.
    if (engine::Time::RealNow() - burst.logTime > 1) burst.logCount = 0;
    return true;
  }
  ++burst.logCount;
  burst.logTime = engine::Time::RealNow();
  return false;
}

std::string GetLogStr(const Value& a) { return a ? a->ToString() : ""; }

std::string GetLogStr(const Value& a, const Value& b) { return kTag + GetLogStr(a) + " " + GetLogStr(b); }

std::string GetLogStr(const Value& a, const Value& b, const Value& c) { return GetLogStr(a, b) + " " + GetLogStr(c); }

std::string GetLogStr(Values values) {
  std::string text = kTag;
  for (const Value& value : values) {
    if (value) text += value->ToString() + " ";
  }
  return text;
}

std::string GetTraceInfo(std::source_location place) {
  // A folder compiled as one unit names its files from the unit, as ".../unity/game/../../../../src/...".
  const std::string file = std::filesystem::path(place.file_name()).lexically_normal().string();
  return fmt::format("{} (at {}: {})", place.function_name(), file, place.line());
}

std::string GetFullTraceInfo() {
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  // The names come as one allocated block, so freeing the array frees the strings too. It is null
  // when memory runs out, which the loop checks.
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
  std::string trace;
  // Frame 0 is this function itself.
  for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names[i]);
  return trace;
}

}  // namespace Core::Log
