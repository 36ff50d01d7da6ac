#pragma once

#include "engine/services/DateTime.h"
#include "framework/core/Game.h"
#include "framework/core/boot/IFrameworkComponent.h"

namespace Core {

// The framework's clock: milliseconds since 1970 as the device and as the server see them.
class TimeInfo : public IFrameworkComponent {
 public:
  static void Describe(engine::Type<TimeInfo>& type);

  int64_t ClientNowUtc() const;
  // Shifted by the device's standard offset when IsUseLocalTime is set.
  int64_t ClientNow() const;
  int64_t ClientFrameTime() const { return FrameTime; }
  int64_t ServerFrameTime() const { return FrameTime + ServerMinusClientTime; }
  int64_t ServerNow() const { return ClientNow() + ServerMinusClientTime; }

  // These follow the device when IsUseClientTime is set, else the server.
  int64_t Now() const { return IsUseClientTime ? ClientNow() : ServerNow(); }
  int64_t NowUtc() const { return ClientNowUtc() + (IsUseClientTime ? 0 : ServerMinusClientTime); }
  int64_t Now2Sec() const { return Now() / 1000; }
  engine::DateTime NowDateTime() const;
  // The start of this day, and the time since.
  int64_t Today() const;
  int64_t TimeOfDay() const;
  // Both ends are included.
  bool IsInTime(int64_t from, int64_t to) const;
  bool IsInTimeOnDay(int64_t from, int64_t to) const;

  // Convert between dates and milliseconds since 1970, as counted TimeZone hours ahead of UTC.
  engine::DateTime ToDateTime(int64_t milliseconds) const;
  int64_t Transition(engine::DateTime date) const;
  int TimeZone() const { return timeZone; }
  void SetTimeZone(int hours) { timeZone = hours; }

  void SetServerTime(int64_t unixSeconds);
  // The server's Unix second. When the last sync is missing or over a minute old, it asks for one and gives 0.
  int64_t ServerTime();

  bool IsUseClientTime = true;
  bool IsUseLocalTime = true;
  int64_t ServerMinusClientTime = 0;
  int64_t FrameTime = 0;

 protected:
  void OnAwake() override;

 private:
  void Update() override { FrameTime = ClientNow(); }
  engine::DateTime Origin() const;

  int timeZone = 0;
  int64_t localUtcOffsetMillisecond = 0;
  int64_t _serverTime = 0;
};

}  // namespace Core
