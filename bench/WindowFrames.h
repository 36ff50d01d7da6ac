#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace play {
class Playthrough;
}

namespace bench {

// Shows the game in a real window of 540 x 960 pixels, a frame each iteration after two seconds of warming up, and
// counts what it costs: `framesPerSecond`; `allThreadsMs`, the processor time of every thread of the process (the
// rasteriser's too) a frame; the resident memory at the end in `residentMiB`, of it `anonymousMiB` (the heaps) and
// `fileMiB` (the program and its libraries); `atlasMiB`, what the atlas's pages take in the display; the heap and what
// it holds free. `afterFrame` runs after each measured frame. Needs a display.
void MeasureWindowFrames(benchmark::State& state, play::Playthrough& game,
                         const std::function<void()>& afterFrame = {});

}  // namespace bench
