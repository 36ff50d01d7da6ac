/*
 * Keeps the frame clock in one per-run state that Advance moves on and the getters read, so the
 * times stay the same between two calls of it.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine::Time {
namespace {

struct State {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
};

}  // namespace

float DeltaTime() { return PerRun<State>().delta; }
float UnscaledDeltaTime() { return PerRun<State>().unscaledDelta; }
double Now() { return PerRun<State>().now; }
double RealNow() { return PerRun<State>().realNow; }
int64_t FrameCount() { return PerRun<State>().frame; }
float Scale() { return PerRun<State>().scale; }
void SetScale(float scale) { PerRun<State>().scale = std::max(scale, 0.0f); }

void Advance(double realSeconds) {
  State& state = PerRun<State>();
  state.unscaledDelta = static_cast<float>(realSeconds);
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds about 0.17 to game
  // time, but 2 to real time.
  state.delta = std::min(state.unscaledDelta, kMaxDeltaTime) * state.scale;
  state.now += state.delta;
  state.realNow += realSeconds;
  ++state.frame;
}

}  // namespace engine::Time
