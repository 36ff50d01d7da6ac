/*
 * Checks calendar arithmetic, text and JSON forms of dates, time zones, the stopwatch and the
 * seeded random streams. The clock tests freeze the time first and then move it by hand, so their
 * results don't depend on when or how fast they run.
 */
#include "engine/services/Clock.h"

#include "engine/core/Json.h"
#include "engine/services/Random.h"
#include "support/EngineTest.h"
#include "support/MachineZone.h"

namespace engine {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, DatesFollowTheCalendar) {
  const DateTime time = DateTime::FromUnixMilliseconds(1'700'000'000'123);
  EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2023-11-14 22:13:20.123");
  EXPECT_EQ(time.UnixMilliseconds(), 1'700'000'000'123);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Tuesday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // February has no 31st, so the day is cut to the last one of the month, the 29th in 2024, and
  // the hour stays.
  EXPECT_EQ(DateTime(2023, 12, 31, 8).AddMonths(2), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

TEST_F(ClockTest, DatesKeepEveryTickAndTheirKindThroughJson) {
  for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    // The seven odd ticks would vanish if the JSON form rounded the time.
    const DateTime time = DateTime(2026, 1, 5, 9, 0, 0, kind) + TimeSpan::FromTicks(1'000'007);
    const auto restored = FromJson<DateTime>(ToJson(time));
    EXPECT_EQ(restored, time);
    EXPECT_EQ(restored.Kind(), kind);
  }
  EXPECT_EQ(DateTime::Parse("2026/1/5 9:30"), DateTime(2026, 1, 5, 9, 30));
  for (const char* text : {"", "2026-13-01", "2026-01-05T24:00", "2026-01-05 09", "2026-01-05x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(ClockTest, LocalTimeFollowsDaylightSaving) {
  const MachineZone zone(MachineZone::kNewYork);
  // 06:30 UTC is 1:30 in New York. An hour later the local clock has skipped from 2:00 to 3:00, so
  // it shows 3:30.
  Clock::Freeze(DateTime::Parse("2026-03-08T06:30:00Z"));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 8, 1, 30));
  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 8, 3, 30));
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
  EXPECT_EQ(TimeZone::StandardOffset(), TimeSpan::FromHours(-5));
}

TEST_F(ClockTest, StopwatchCountsPassingTimeButNotAChangedDate) {
  Clock::Freeze(DateTime(2026, 1, 5));
  Stopwatch watch;
  watch.Start();
  Clock::Advance(TimeSpan::FromSeconds(2));
  Clock::SetUtcNow(DateTime(2020, 1, 1));
  watch.Stop();
  Clock::Advance(TimeSpan::FromSeconds(5));
  watch.Start();
  Clock::Advance(TimeSpan::FromSeconds(1));
  // 2 s before the stop and 1 s after the restart count; the 5 s between them and the jump to 2020
  // do not.
  EXPECT_EQ(watch.ElapsedMilliseconds(), 3000);
  EXPECT_EQ(Clock::UtcNow(), DateTime(2020, 1, 1, 0, 0, 6));
}

using RandomTest = EngineTest;

TEST_F(RandomTest, ASeedRepeatsTheMainStreamWhateverTheSideStreamDraws) {
  const auto draws = [](int sideDraws) {
    Random::Seed(7);
    std::vector<int> values;
    for (int i = 0; i < 100; ++i) {
      for (int j = 0; j < sideDraws; ++j) Random::Side().NextBits();
      values.push_back(Random::Range(-1, 2));
    }
    return values;
  };
  const std::vector<int> values = draws(0);
  EXPECT_EQ(draws(3), values);
  // The upper bound is excluded, yet an empty range such as (4, 4) gives its bound.
  EXPECT_THAT(std::set(values.begin(), values.end()), testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
  // The width of this range, 6.8e38, exceeds the largest float, so a plain max - min would become
  // infinite.
  EXPECT_TRUE(std::isfinite(Random::Range(-3.4e38f, 3.4e38f)));
}

}  // namespace
}  // namespace engine
