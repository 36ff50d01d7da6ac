#include "engine/core/TapAnswer.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Answering {
  int taps = 0;                 // input deliveries under way
  std::optional<double> until;  // the real time until which the work under way answers a tap
};

}  // namespace

bool TapAnswer::IsAnswering() { return Carry().has_value(); }

std::optional<double> TapAnswer::Carry() {
  const Answering& answering = PerRun<Answering>();
  if (answering.taps > 0) return Time::RealNow() + kCarrySeconds;
  if (answering.until && Time::RealNow() <= *answering.until) return answering.until;
  return std::nullopt;
}

TapAnswer::Scope::Scope() { ++PerRun<Answering>().taps; }

TapAnswer::Scope::~Scope() { --PerRun<Answering>().taps; }

TapAnswer::Resumed::Resumed(std::optional<double> carried) : before_(PerRun<Answering>().until) {
  // Work that goes on inside other work that answers keeps answering.
  if (carried && (!before_ || *carried > *before_)) PerRun<Answering>().until = carried;
}

TapAnswer::Resumed::~Resumed() { PerRun<Answering>().until = before_; }

}  // namespace engine
