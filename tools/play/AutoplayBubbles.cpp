#include "play/Autoplay.h"

namespace play {

namespace {

constexpr double kGlidePatience = 2;  // seconds for the camera to arrive before another pin is followed
constexpr std::string_view kPinCatcher = "BubblePin/catcher";

}  // namespace

// A player who sees a bubble at the edge of the screen, with its arrow and its line, taps it to go there; the bubble
// then stands over its thing and the next look taps it.
bool Autoplayer::FollowPin(const Sight& sight) {
  const Sight::Spot* pin = sight.Find(kPinCatcher);
  if (!pin || playthrough_.Seconds() - lastPan_ < kGlidePatience) return false;
  lastPan_ = playthrough_.Seconds();
  isRoutineTap_ = true;
  Tap(*pin);
  return true;
}

}  // namespace play
