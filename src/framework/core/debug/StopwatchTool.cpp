/*
 * Times code with one engine::Stopwatch per run, behind a debug flag that starts out on. With the
 * flag off, the calls leave the stopwatch alone and a reading is an empty TimeSpan.
 */
#include "framework/core/debug/StopwatchTool.h"

#include "engine/core/PerRun.h"
#include "engine/services/Clock.h"

namespace StopwatchTool {
namespace {

struct Watch {
  engine::Stopwatch sw;
  bool isDebug = true;
};

Watch& watch() { return engine::PerRun<Watch>(); }

engine::TimeSpan Elapsed() { return watch().isDebug ? watch().sw.Elapsed() : engine::TimeSpan(); }

}  // namespace

void SetIsDebug(bool debug) { watch().isDebug = debug; }

// With `isReset` false, the time already gathered is kept.
void Start(bool isReset) {
  if (isReset) Reset();
  if (watch().isDebug) watch().sw.Start();
}

void Reset() {
  if (watch().isDebug) watch().sw.Reset();
}

void Stop(std::string_view /*tag*/) {
  if (watch().isDebug) watch().sw.Stop();
}

float ElapsedMilliseconds() { return static_cast<float>(Elapsed().WholeMilliseconds()); }

float ElapsedTicks() { return static_cast<float>(Elapsed().Ticks()); }

}  // namespace StopwatchTool
