#pragma once

#include <string_view>

#include "engine/core/Signal.h"

// The running program: its settings, and the notices it gets from the system.
namespace engine::Application {

struct Settings {
  int targetFrameRate = 60;
  bool runInBackground = true;
  bool neverSleep = false;
  float resolutionScale = 1;  // below 1, art is drawn with fewer pixels than the window has
};

Settings& GetSettings();
std::string_view Version();

// Asks the program to end after this frame.
void Quit();
// True from `Quit` or the quit notice on.
bool IsQuitting();

// Components get the first three as hooks.
Signal<bool>& OnPause();
Signal<bool>& OnFocus();
Signal<>& OnQuit();
// The first step of `Shutdown`.
Signal<>& OnShutdown();

// For whoever drives the loop. The quit notice goes out only once.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

}  // namespace engine::Application
