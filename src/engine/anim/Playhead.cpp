/*
 * Moves a position through the passes of an animation and lists the events and ends on the way.
 * Seek marks the position as fresh, which lets the next Advance that moves count what lies exactly
 * there; that Advance clears the mark.
 */
#include "engine/anim/Playhead.h"

#include <utility>

namespace engine {

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Required("at", &AnimationEvent::at)
      .Field("call", &AnimationEvent::name)
      .Field("float", &AnimationEvent::floatParameter)
      .Field("int", &AnimationEvent::intParameter)
      .Field("string", &AnimationEvent::stringParameter);
}

void Playhead::Seek(double passes) {
  passes_ = passes;
  fresh_ = true;
  ended_ = false;
}

bool Playhead::IsReversed(double pass) const { return wrap == WrapMode::PingPong && std::fmod(pass, 2) != 0; }

std::vector<const AnimationEvent*> Playhead::Advance(double passes, std::span<const AnimationEvent> events) {
  std::vector<const AnimationEvent*> passed;
  if (passes == 0 || !std::isfinite(passes)) return passed;

  const double direction = passes > 0 ? 1 : -1;
  const double from = Repeats() ? passes_ : Clamp(passes_, 0.0, 1.0);
  const double to = passes_ = Repeats() ? from + passes : Clamp(from + passes, 0.0, 1.0);
  const bool fresh = std::exchange(fresh_, false);
  const auto isReached = [&](double moment) { return (to - moment) * direction >= 0; };

  // The pass that `from` leads into; an event at its very beginning belongs to the step that enters it.
  double pass = !Repeats() ? 0 : passes > 0 ? std::floor(from) : std::ceil(from) - 1;
  // Looping from 0.8 by 0.5 with events at 0.1 and 0.9: pass 0 gives 0.9 and the end, pass 1 gives
  // 0.1 at 1.1, and its end at 2 is not reached.
  for (bool isFirst = true;; isFirst = false, pass += direction) {
    const bool ascending = IsReversed(pass) == (passes < 0);
    for (size_t i = 0; i < events.size(); ++i) {
      const AnimationEvent& event = events[ascending ? i : events.size() - 1 - i];
      const double moment = pass + (IsReversed(pass) ? 1 - event.at : event.at);
      const bool isAhead = !isFirst || (moment - from) * direction > 0 || (fresh && moment == from);
      // Where a PingPong turns, the end of one pass and the start of the next are the same moment;
      // the pass that ends there has reported its event.
      const bool isTurningPoint = !isFirst && wrap == WrapMode::PingPong && event.at == (ascending ? 0 : 1);
      if (isAhead && !isTurningPoint && isReached(moment)) passed.push_back(&event);
    }
    const double end = passes > 0 ? pass + 1 : pass;
    if (!isReached(end)) break;
    // Without this test, an animation resting at its end would report that end on each further
    // step.
    if (Repeats() || fresh || from != end) passed.push_back(kEnd);
    if (!Repeats()) break;
  }
  ended_ = !Repeats() && isReached(passes > 0 ? 1 : 0);
  return passed;
}

float Playhead::Share() const {
  if (!Repeats()) return static_cast<float>(Clamp(passes_, 0.0, 1.0));
  const double pass = std::floor(passes_);
  return static_cast<float>(IsReversed(pass) ? pass + 1 - passes_ : passes_ - pass);
}

}  // namespace engine
