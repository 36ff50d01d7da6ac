#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

// `Missing` (an asset, text or row) and `Exception` (caught at a boundary) are faults: they fail a test or play script.
enum class LogKind { Debug, Info, Warning, Error, Missing, Exception };

// The developer's log. Lines go to the listeners and, from the print level up, to standard error.
namespace Log {

void Write(LogKind kind, std::string_view message);
void Exception(std::string_view context, const std::exception& error);
Signal<LogKind, std::string_view>& OnMessage();
// `Warning` unless set.
void SetPrintLevel(LogKind lowest);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Missing(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Missing, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// A boundary: runs `work`, and logs what it throws behind `context`. False when it threw.
template <class Work>
bool Guard(std::string_view context, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(context, error);
    return false;
  }
}

}  // namespace engine
