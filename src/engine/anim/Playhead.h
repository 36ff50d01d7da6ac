#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace engine {

// What an animation does at its end.
enum class WrapMode {
  Default = 0,       // as its clip says
  Once = 1,          // stops
  Loop = 2,          // starts over
  PingPong = 4,      // turns round
  ClampForever = 8,  // holds its last pose, and counts as playing
};
ENGINE_ENUM_NAMES(WrapMode, Default, Once, Loop, PingPong, ClampForever)

// A marked moment of an animation.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  float at = 0;      // as a share of the length
  std::string name;  // in a clip, the action that it calls
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

// A place in an animation, counted in passes: 0 is the start and 1 the end of the first. However far it is moved at
// once, it reports each event and each end that it passes exactly once, in order.
class Playhead {
 public:
  // Stands for the end of a pass among the events that Advance reports.
  static constexpr const AnimationEvent* kEnd = nullptr;

  // An event right at the new place is still to come.
  void Seek(double passes);
  // Moves on, or back for a negative amount. `events` are sorted by their moment.
  std::vector<const AnimationEvent*> Advance(double passes, std::span<const AnimationEvent> events);

  double Passes() const { return passes_; }
  // Where the animation is to be sampled, from 0 to 1.
  float Share() const;
  // True once an animation that does not repeat has run into one of its ends.
  bool HasEnded() const { return ended_; }

  WrapMode wrap = WrapMode::Once;

 private:
  bool Repeats() const { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }
  bool IsReversed(double pass) const;

  double passes_ = 0;
  bool fresh_ = true;
  bool ended_ = false;
};

}  // namespace engine
