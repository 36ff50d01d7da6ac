/*
 * Keeps the run's settings, quit flags and signals in one per-run State. Every notice passes
 * through Guard, so a listener that throws a std::exception is logged and the others still hear
 * it.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine::Application {
namespace {

struct State {
  Settings settings;
  Signal<bool> onPause, onFocus;
  Signal<> onQuit, onShutdown;
  bool quitting = false;
  bool quitNotified = false;
};

template <class... Args>
void Notify(std::string_view notice, const Signal<Args...>& signal, Args... args) {
  signal.ForEach([&](const auto& listener) { Guard(notice, [&] { listener(args...); }); });
}

}  // namespace

Settings& GetSettings() { return PerRun<State>().settings; }
std::string_view Version() { return BISTRO_VERSION; }

void Quit() { PerRun<State>().quitting = true; }
bool IsQuitting() { return PerRun<State>().quitting; }

Signal<bool>& OnPause() { return PerRun<State>().onPause; }
Signal<bool>& OnFocus() { return PerRun<State>().onFocus; }
Signal<>& OnQuit() { return PerRun<State>().onQuit; }
Signal<>& OnShutdown() { return PerRun<State>().onShutdown; }

void NotifyPause(bool paused) { Notify("Pause notice", OnPause(), paused); }
void NotifyFocus(bool focused) { Notify("Focus notice", OnFocus(), focused); }

void NotifyQuit() {
  Quit();
  // The exchange sets the flag before the listeners run, so a second call, even one from inside a
  // listener, sends nothing. Quit comes first, so IsQuitting is already true for them.
  if (!std::exchange(PerRun<State>().quitNotified, true)) Notify("Quit notice", OnQuit());
}

}  // namespace engine::Application
