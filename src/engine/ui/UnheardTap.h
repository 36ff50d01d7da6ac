#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

// Hears a tap, press and release on the same spot, that landed on a widget which stops taps and that no handler above
// heard: a blocker, or the dimming beside a window. It makes nothing tappable, so what a tap reaches stays as it was.
class UnheardTapHandler {
 public:
  virtual void OnUnheardTap(const PointerEvent&) = 0;

 protected:
  ~UnheardTapHandler() = default;
};

}  // namespace engine
