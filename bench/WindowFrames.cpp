/*
 * Runs the game in a window and reads what its frames cost. One lambda steps the game, builds the
 * draw lists and presents them; the warm-up and the measured loop both call it, so they do the
 * same work. The counters are filled in after the loop, from totals over it or from the state at
 * its end.
 */
#include "WindowFrames.h"

#include <malloc.h>

#include <cstdlib>

#include "FullRestaurant.h"
#include "engine/backend/Display.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "play/Playthrough.h"

namespace bench {
namespace {

// Enough frames for every picture on the screen to be in the atlas.
constexpr int kWarmUpFrames = 2 * play::Playthrough::kFramesPerSecond;

}  // namespace

void MeasureWindowFrames(benchmark::State& state, play::Playthrough& game, const std::function<void()>& afterFrame) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display: run it under xvfb-run");
  engine::Display& display = engine::Display::Instance();
  display.OpenWindow("Bistro Street");
  engine::DrawList list;
  const auto frame = [&] {
    game.Step();
    BuildDrawLists(list);
    display.Present(list);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  engine::Atlas::Instance().Finish();
  // Read after the warm-up, so that the work above stays out of `allThreadsMs`; what `afterFrame`
  // does is counted in.
  const double processorStart = ProcessSeconds();
  for (auto _ : state) {
    frame();
    if (afterFrame) afterFrame();
  }
  using benchmark::Counter;
  const auto frames = static_cast<double>(state.iterations());
  // A rate is divided by the elapsed time: 300 frames in 5 seconds give 60.
  state.counters["framesPerSecond"] = Counter(frames, Counter::kIsRate);
  // Unlike the rate, this hardly depends on how busy the machine is.
  state.counters["allThreadsMs"] = 1000 * (ProcessSeconds() - processorStart) / frames;
  state.counters["residentMiB"] = ResidentMiB();
  state.counters["anonymousMiB"] = ResidentMiB("RssAnon");
  state.counters["fileMiB"] = ResidentMiB("RssFile");
  state.counters["atlasMiB"] =
      static_cast<double>(engine::Atlas::Instance().Texels() * sizeof(engine::Pixel)) / (1 << 20);
  const struct mallinfo2 heap = mallinfo2();
  state.counters["heapMiB"] = static_cast<double>(heap.arena + heap.hblkhd) / (1 << 20);
  state.counters["heapFreeMiB"] = static_cast<double>(heap.fordblks) / (1 << 20);
}

}  // namespace bench
