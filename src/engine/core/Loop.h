#pragma once

#include "engine/core/Signal.h"

namespace engine {

// The steps of one frame, in order. Drawing follows, on the frames that are drawn.
enum class Phase {
  Input,        // pointer events, keys and gestures
  Services,     // finished loads and web requests, audio
  Start,        // components' Start
  Routines,     // waits that are over
  FixedUpdate,  // components' FixedUpdate
  Update,       // components' Update
  Paths,        // path agents
  Animation,    // tweens, clips, figures, particles
  LateUpdate,   // components' LateUpdate
  Followers,    // what follows another node, such as name tags and the tray in a hand, as the frame left it
  Camera,       // cameras follow and blend
  CatchUp,      // followers that only noted where to go, as the frame left it, go there
  Arrange,      // what keeps the followers apart and on the screen as the cameras show them: bubbles over the world
  Layout,       // rows, columns and grids
  EndOfFrame,   // routines that wait for it
  Destroy,      // what was destroyed in this frame goes
};

// The frame. Each part of the engine listens to the phase it works in.
namespace Loop {

Signal<>& On(Phase phase);

// Runs one frame that lasts `realSeconds`. An error in one listener is logged and the frame goes on.
void Step(double realSeconds);

// Whether every frame is drawn, as in a window, which is the default. A run without one (play scripts, tests,
// benchmarks) draws only now and then, and the CatchUp and Arrange phases, whose work only the picture and a finger
// see, wait until something looks.
void SetDrawsEveryFrame(bool everyFrame);
bool DrawsEveryFrame();
// Runs the CatchUp and Arrange phases once if frames have gone by without them: before a frame is drawn, before a
// pointer is hit-tested and before anything reads where things stand on the screen. With every frame drawn there is
// never anything to do.
void Present();

}  // namespace Loop
}  // namespace engine
