/*
 * Runs a frame by advancing the time and then each phase's listeners in order, every listener
 * behind its own Guard. While not every frame is drawn, CatchUp and Arrange are put off, and
 * Present makes up for them.
 */
#include "engine/core/Loop.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine::Loop {
namespace {

struct State {
  // Sized by Destroy, which must therefore stay the last phase.
  std::array<Signal<>, static_cast<size_t>(Phase::Destroy) + 1> phases;
  bool drawsEveryFrame = true;
  bool placementDue = false;  // frames have run without the phase that only the picture needs
};

bool OnlyForThePicture(size_t phase) {
  return phase == static_cast<size_t>(Phase::CatchUp) || phase == static_cast<size_t>(Phase::Arrange);
}

void Run(const Signal<>& phase) {
  phase.ForEach([](const Callback& listener) { Guard("Frame", listener); });
}

}  // namespace

Signal<>& On(Phase phase) { return PerRun<State>().phases[static_cast<size_t>(phase)]; }

void Step(double realSeconds) {
  Time::Advance(realSeconds);
  State& state = PerRun<State>();
  for (size_t phase = 0; phase < state.phases.size(); ++phase) {
    if (!state.drawsEveryFrame && OnlyForThePicture(phase)) {
      // A flag, not a count: after three such frames Present runs the two phases once.
      state.placementDue = true;
    } else {
      Run(state.phases[phase]);
    }
  }
}

void SetDrawsEveryFrame(bool everyFrame) {
  State& state = PerRun<State>();
  state.drawsEveryFrame = everyFrame;
  if (everyFrame) Present();
}

bool DrawsEveryFrame() { return PerRun<State>().drawsEveryFrame; }

void Present() {
  State& state = PerRun<State>();
  // Cleared before the phases run, so a listener that calls Present itself returns here instead of
  // recursing.
  if (!std::exchange(state.placementDue, false)) return;
  Run(state.phases[static_cast<size_t>(Phase::CatchUp)]);
  Run(state.phases[static_cast<size_t>(Phase::Arrange)]);
}

}  // namespace engine::Loop
