/*
 * Tells the time in Unix milliseconds, by the client's clock or by the server's. The server's time
 * isn't stored as a running clock: SetServerTime records its distance from the client's UTC time,
 * and later readings add that distance back.
 */
#include "framework/core/boot/TimeInfo.h"

#include "engine/services/Clock.h"
#include "online/net/RPCSenders.h"

namespace Core {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr int64_t kSyncFreshMilliseconds = 60'000;

}  // namespace

void TimeInfo::Describe(engine::Type<TimeInfo>& type) {
  type.Base<engine::Component>()
      .Field("IsUseClientTime", &TimeInfo::IsUseClientTime)
      .Field("IsUseLocalTime", &TimeInfo::IsUseLocalTime);
}

void TimeInfo::OnAwake() {
  FrameTime = ClientNow();
  localUtcOffsetMillisecond = engine::TimeZone::StandardOffset().WholeMilliseconds();
}

int64_t TimeInfo::ClientNowUtc() const { return engine::Clock::UnixMilliseconds(); }

// The local offset is the one read in OnAwake, so it doesn't follow a change of time zone during
// play.
int64_t TimeInfo::ClientNow() const { return ClientNowUtc() + (IsUseLocalTime ? localUtcOffsetMillisecond : 0); }

engine::DateTime TimeInfo::NowDateTime() const {
  return engine::DateTime::FromUnixSeconds(Now2Sec(), engine::DateTimeKind::Unspecified);
}

// Integer division drops the part of the day: 90,000,000 / 86,400,000 is 1, so the day begins at
// 86,400,000, and TimeOfDay gives the remaining 3,600,000, which is 01:00.
int64_t TimeInfo::Today() const { return Now() / kMillisecondsPerDay * kMillisecondsPerDay; }

int64_t TimeInfo::TimeOfDay() const { return Now() % kMillisecondsPerDay; }

bool TimeInfo::IsInTime(int64_t from, int64_t to) const { return from <= Now() && Now() <= to; }

// Both ends count as inside. `from` must not be later than `to`, so a span across midnight has to
// be asked as two.
bool TimeInfo::IsInTimeOnDay(int64_t from, int64_t to) const { return from <= TimeOfDay() && TimeOfDay() <= to; }

engine::DateTime TimeInfo::Origin() const { return engine::DateTime::UnixEpoch().AddHours(timeZone); }

engine::DateTime TimeInfo::ToDateTime(int64_t milliseconds) const {
  return engine::DateTime::FromUnixMilliseconds(milliseconds).AddHours(timeZone);
}

// Undoes ToDateTime, since both shift by the same timeZone: with 8, ToDateTime(0) is 08:00 on the
// first day, and subtracting an Origin of 08:00 gives 0 again.
int64_t TimeInfo::Transition(engine::DateTime date) const { return (date - Origin()).WholeMilliseconds(); }

void TimeInfo::SetServerTime(int64_t unixSeconds) {
  // If the server says 1,000 s while the client reads 998,500 ms, the distance is 1,500 ms.
  ServerMinusClientTime = unixSeconds * 1000 - ClientNowUtc();
  _serverTime = unixSeconds;
}

int64_t TimeInfo::ServerTime() {
  const int64_t serverNow = ClientNowUtc() + ServerMinusClientTime;
  // A sync is good for 60 seconds. After one at 1,000 s, a call at 1,060 s still returns 1060, but
  // at 1,061 s a new sync is requested and the result is 0, so callers must take 0 as "not known
  // now" and ask again. A `_serverTime` of 0 counts as no sync.
  if (_serverTime != 0 && serverNow - _serverTime * 1000 <= kSyncFreshMilliseconds) {
    return serverNow / 1000;
  }
  RPCCommon::ReqSyncTime();
  return 0;
}

}  // namespace Core
