#include "engine/core/Loop.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine::Loop {
namespace {

struct State {
  std::array<Signal<>, static_cast<size_t>(Phase::Destroy) + 1> phases;
};

}  // namespace

Signal<>& On(Phase phase) { return PerRun<State>().phases[static_cast<size_t>(phase)]; }

void Step(double realSeconds) {
  Time::Advance(realSeconds);
  for (const Signal<>& phase : PerRun<State>().phases) {
    phase.ForEach([](const Callback& listener) { Guard("Frame", listener); });
  }
}

}  // namespace engine::Loop
