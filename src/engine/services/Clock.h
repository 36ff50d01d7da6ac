#pragma once

#include <cstdint>
#include <optional>

#include "engine/services/DateTime.h"

namespace engine {

// The device's clocks. They follow the machine until Freeze is called; from then to the end of the run only Advance
// and SetUtcNow move them, which is how tests and play scripts own the time.
class Clock {
 public:
  static DateTime UtcNow();
  // The reading of the device's own time zone.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime Today() { return Now().Date(); }
  static int64_t UnixSeconds() { return UtcNow().UnixSeconds(); }
  static int64_t UnixMilliseconds() { return UtcNow().UnixMilliseconds(); }
  // Time since an arbitrary start. It never goes back, ignores changes of the date and runs on while the machine
  // sleeps.
  static TimeSpan Steady();

  static void Freeze(DateTime utcNow);
  static bool IsFrozen();
  // Lets time pass: both the date and every stopwatch jump ahead.
  static void Advance(TimeSpan span);
  // Changes the date as a player would in the device's settings; stopwatches do not notice.
  static void SetUtcNow(DateTime utcNow);
};

// The device's time zone: the machine's, unless a fixed offset is set for this run.
class TimeZone {
 public:
  // What local clocks are ahead of UTC at that moment, daylight saving included.
  static TimeSpan OffsetAt(DateTime utc);
  // The offset outside daylight saving.
  static TimeSpan StandardOffset();
  static void SetFixedOffset(std::optional<TimeSpan> offset);
};

// Measures steady time while it runs.
class Stopwatch {
 public:
  // A running stopwatch keeps running.
  void Start();
  void Stop();
  // Stops at zero.
  void Reset() { *this = {}; }
  void Restart();

  bool IsRunning() const { return startedAt_.has_value(); }
  TimeSpan Elapsed() const;
  int64_t ElapsedMilliseconds() const { return Elapsed().WholeMilliseconds(); }

 private:
  TimeSpan banked_;
  std::optional<TimeSpan> startedAt_;
};

}  // namespace engine
