#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/DateTime.h"

// The clock behind every daily reset, cool-down and time stamp. It counts steady time from a base that is the device's
// at first and the server's once that has answered, so setting the device's date does not move it.
class GameTime : public engine::Component {
 public:
  static void Describe(engine::Type<GameTime>& type);

  // Unix milliseconds.
  static int64_t GetCurrentTime();
  static engine::DateTime UtcNow() { return GetUtcDateTime(GetCurrentTime()); }
  // Game-local time: eight hours ahead of UTC, and of the unspecified kind.
  static engine::DateTime Now() { return GetDateTime(GetCurrentTime()); }
  // A reading of this clock (a game-local one when unspecified) in the player's own time zone, which is the device's.
  // Resets and cool-downs keep to the game's zone; every time of day that a player reads goes through here.
  static engine::DateTime ForPlayer(engine::DateTime date);
  static engine::DateTime PlayerNow() { return ForPlayer(Now()); }
  // Whole seconds since 2000-01-01 00:00 UTC.
  static int CurrentTimeToSeconds();

  // An int64_t counts milliseconds, an int seconds.
  static engine::DateTime GetUtcDateTime(int64_t milliseconds);
  static engine::DateTime GetUtcDateTime(int seconds) { return GetUtcDateTime(int64_t{seconds} * 1000); }
  static engine::DateTime GetDateTime(int64_t milliseconds);
  static engine::DateTime GetDateTime(int seconds) { return GetDateTime(int64_t{seconds} * 1000); }
  // Unix milliseconds and seconds. A date of the unspecified kind counts as game-local; any other is taken as it is.
  static int64_t DateTimeToLongTimeStamp(engine::DateTime date);
  static int64_t DateTimeToTimeStamp(engine::DateTime date);

  // True once the server has told the time, or when the scene asks for the device's.
  static bool isValid();
  static bool requesting();
  static void SetRequesting(bool requesting);

  // Asks the server, unless a request is already on its way.
  static void SynchronousTime();
  static void SynchronousSuccess(int64_t timestamp, const std::string& utc_offset);
  // Counts on from `timestamp`. The offset is written "08:00".
  static void InitTime(int64_t timestamp, const std::string& utc_offset);
  void SyncLocalTime();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine GetNetTime();
  engine::Routine ShowClock();

  bool m_debug = false;
  bool m_localTime = false;
};
