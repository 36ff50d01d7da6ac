/*
 * Sends each message to standard error if its kind reaches the print level, then to the listeners
 * whatever its level.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include "engine/core/PerRun.h"

namespace engine::Log {
namespace {

struct State {
  Signal<LogKind, std::string_view> onMessage;
  LogKind printLevel = LogKind::Warning;
};

// Indexed by LogKind, so the names must keep the order of that enumeration.
constexpr std::array kKindNames{"debug", "info", "warning", "error", "missing", "exception"};

}  // namespace

void Write(LogKind kind, std::string_view message) {
  State& state = PerRun<State>();
  if (kind >= state.printLevel) {
    std::fputs(fmt::format("[{}] {}\n", kKindNames[static_cast<size_t>(kind)], message).c_str(), stderr);
  }
  state.onMessage.Invoke(kind, message);
}

void Exception(std::string_view context, const std::exception& error) {
  // "Frame" gives "Frame: " before the error's text; an empty context, or one ending in a blank,
  // gets nothing added.
  const bool needsGap = !context.empty() && context.back() != ' ';
  Write(LogKind::Exception, fmt::format("{}{}{}", context, needsGap ? ": " : "", error.what()));
}

Signal<LogKind, std::string_view>& OnMessage() { return PerRun<State>().onMessage; }

void SetPrintLevel(LogKind lowest) { PerRun<State>().printLevel = lowest; }

}  // namespace engine::Log
