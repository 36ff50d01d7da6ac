#pragma once

#include <string_view>

// One shared stopwatch for timing the steps of the start-up. With debugging off, it stands still and reads 0.
namespace StopwatchTool {

void SetIsDebug(bool debug);
void Start(bool isReset = true);
void Reset();
// The tag names the step for whoever reads the call.
void Stop(std::string_view tag = {});
float ElapsedMilliseconds();
float ElapsedTicks();

}  // namespace StopwatchTool
