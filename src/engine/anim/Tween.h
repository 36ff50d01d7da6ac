#pragma once

#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {

class Curve;

enum class LoopType {
  Restart,      // every run goes from start to end
  Yoyo,         // every second run goes back
  Incremental,  // every run starts where the last one ended
};
ENGINE_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

// A handle to a change over time; see Tweens.h for the usual ones. It may be dropped: the tween runs on, until it
// completes, is killed, or its target dies or goes back to a pool. On a tween that is over every call does nothing.
//
//   Tweens::Move(coin, purse, 0.4f).SetEase(Ease::InQuad).OnComplete({this, &Till::OnCoinLanded});
class Tween {
 public:
  static constexpr int kForever = -1;
  struct State;

  Tween() = default;
  // Starts a tween that hands `apply` its eased progress each frame, from 0 to 1 and beyond where the ease overshoots.
  // Without a duration it applies 1 at once, and completes in the next animation phase.
  Tween(const Object& target, float duration, Delegate<void(float)> apply);

  // OutQuad unless set.
  Tween SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0) const;
  Tween SetEase(const Curve& curve) const;
  // How many runs it makes in all, or kForever.
  Tween SetLoops(int runs, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  // Runs on real time, whatever the game's time scale.
  Tween SetRealTime(bool realTime = true) const;
  Tween SetTimeScale(float scale) const;
  // Called after each step.
  Tween OnUpdate(Callback callback) const;
  // Called once, at the end of the last run. Tweens that end in one frame complete in the order of their ends.
  Tween OnComplete(Callback callback) const;

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Leaves the value where it is, and does not complete.
  void Kill() const;
  // Jumps to the end and completes now. An endless tween has no end, and runs on.
  void Complete() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state_;
};

namespace Tweens {

// Kills the tweens of a target, without completing them.
void Kill(const Object& target);
bool IsTweening(const Object& target);

}  // namespace Tweens
}  // namespace engine
