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
  Camera,       // cameras follow and blend
  Followers,    // whatever tracks the camera
  Layout,       // rows, columns and grids
  EndOfFrame,   // routines that wait for it
  Destroy,      // what was destroyed in this frame goes
};

// The frame. Each part of the engine listens to the phase it works in.
namespace Loop {

Signal<>& On(Phase phase);

// Runs one frame that lasts `realSeconds`. An error in one listener is logged and the frame goes on.
void Step(double realSeconds);

}  // namespace Loop
}  // namespace engine
