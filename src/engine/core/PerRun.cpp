#include "engine/core/PerRun.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void detail::AtShutdown(void (*destroy)()) { Destroyers().push_back(destroy); }

void Shutdown() {
  Application::OnShutdown().ForEach([](const Callback& listener) { Guard("Shutdown", listener); });
  // A destructor may bring an older service back; it then simply goes again.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace engine
