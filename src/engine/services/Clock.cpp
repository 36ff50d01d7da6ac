/*
 * Reads two system clocks through dials in the per-run state, one for the date and one for steady
 * time. A running dial adds its shift to the machine's reading, while a frozen one returns the
 * shift alone, so the same addition moves either. Stopwatches take differences of the steady dial.
 */
#include "engine/services/Clock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

// One of the machine's clocks, which can be stopped and moved.
struct Dial {
  clockid_t source;
  TimeSpan shift;
  bool frozen = false;

  TimeSpan Read() const {
    if (frozen) return shift;
    timespec now{};
    clock_gettime(source, &now);
    // A tick is 100 nanoseconds, so half a second adds 500,000,000 / 100 = 5,000,000 ticks.
    return shift + TimeSpan::FromTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
  }
  void Freeze() {
    // Must precede the flag, since Read has to add the machine's time once more. A second Freeze
    // changes nothing.
    shift = Read();
    frozen = true;
  }
};

struct ClockState {
  Dial sinceUnixEpoch{CLOCK_REALTIME};
  Dial steady{CLOCK_BOOTTIME};
  std::optional<TimeSpan> fixedOffset;
};

ClockState& State() { return PerRun<ClockState>(); }

TimeSpan MachineOffsetAt(DateTime utc) {
  const time_t seconds = utc.UnixSeconds();
  tm local{};
  tzset();
  return localtime_r(&seconds, &local) ? TimeSpan(0, 0, static_cast<int>(local.tm_gmtoff)) : TimeSpan();
}

}  // namespace

DateTime Clock::UtcNow() { return DateTime::UnixEpoch() + State().sinceUnixEpoch.Read(); }

TimeSpan Clock::Steady() { return State().steady.Read(); }

void Clock::Freeze(DateTime utcNow) {
  State().sinceUnixEpoch.Freeze();
  State().steady.Freeze();
  SetUtcNow(utcNow);
}

bool Clock::IsFrozen() { return State().steady.frozen; }

void Clock::Advance(TimeSpan span) {
  State().sinceUnixEpoch.shift += span;
  State().steady.shift += span;
}

// Moves by a difference, which suits a running and a frozen dial alike.
void Clock::SetUtcNow(DateTime utcNow) { State().sinceUnixEpoch.shift += utcNow - UtcNow(); }

TimeSpan TimeZone::OffsetAt(DateTime utc) { return State().fixedOffset ? *State().fixedOffset : MachineOffsetAt(utc); }

TimeSpan TimeZone::StandardOffset() {
  // In either hemisphere one of these days lies in winter, when clocks are not put forward.
  const int year = Clock::UtcNow().Year();
  // Daylight saving raises the offset: +1 h in January and +2 h in July give +1 h.
  return std::min(OffsetAt(DateTime(year, 1, 1)), OffsetAt(DateTime(year, 7, 1)));
}

void TimeZone::SetFixedOffset(std::optional<TimeSpan> offset) { State().fixedOffset = offset; }

void Stopwatch::Start() {
  if (!startedAt_) startedAt_ = Clock::Steady();
}

void Stopwatch::Stop() {
  // Elapsed needs startedAt_, so the time is banked before that is cleared.
  banked_ = Elapsed();
  startedAt_.reset();
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

TimeSpan Stopwatch::Elapsed() const { return startedAt_ ? banked_ + (Clock::Steady() - *startedAt_) : banked_; }

}  // namespace engine
