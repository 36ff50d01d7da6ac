/*
 * Checks how lengths of time are written and how days and weeks are counted on three clocks: UTC,
 * the game's and the device's. The tests freeze or move the engine's clock, so the results do not
 * depend on when they run. Helpers with similar names disagree on purpose-built dates near
 * midnight and New Year, and the expectations record which rule each follows.
 */
#include "engine/services/Clock.h"
#include "framework/util/DateTimeEx.h"
#include "framework/util/TimeTool.h"
#include "framework/util/TimeUtil.h"
#include "support/EngineTest.h"
#include "support/MachineZone.h"

namespace {

using engine::Clock;
using engine::DateTime;

// Holds the machine's zone at New York during each test, so that local dates do not depend on
// where it runs.
class UtilTimeTest : public EngineTest {
  MachineZone zone_{MachineZone::kNewYork};
};

TEST_F(UtilTimeTest, CountdownsGrowFieldsWithTheirLength) {
  struct Case {
    int seconds;
    const char *plain, *withDays, *second, *shortest;
  };
  // 90061 is one day, one hour, one minute and one second, so it gives each field a 1. A null
  // skips the shortest form.
  const Case cases[] = {{59, "00:59", "00:59", "00:00:59", "59"},
                        {61, "01:01", "01:01", "00:01:01", "01:01"},
                        {3600, "01:00:00", "01:00:00", "01:00:00", "01:00:00"},
                        {90061, "01:01:01:01:00", "01天01:01:01", "1D01:01:01", nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimeTool::FormatTimeStr(c.seconds), c.plain);
    EXPECT_EQ(TimeTool::FormatTimeDayStr(c.seconds), c.withDays);
    EXPECT_EQ(TimeTool::FormatTimeStr2(c.seconds), c.second);
    if (c.shortest) {
      EXPECT_EQ(TimeUtil::GetTimeStrAuto(c.seconds), c.shortest);
    }
  }
  EXPECT_EQ(TimeTool::FormatTimeStr(3599, true), "59:59:00");
  // 3700 seconds are 61 minutes and 40 seconds; limited to minutes, they are not carried into an
  // hour.
  EXPECT_EQ(TimeUtil::GetTimeStr(3700, TimeStrEnum::Minute), "61:40");
}

TEST_F(UtilTimeTest, EachClockHasItsOwnMidnight) {
  // New Year has come in UTC and for the game, but not yet on the device.
  Clock::Freeze(DateTime::Parse("2025-01-01T02:00:00Z"));
  const int now = static_cast<int>(Clock::UnixSeconds());
  // The game runs eight hours ahead of UTC and reads 10:00. The device is five behind, at 21:00 on
  // the last day of 2024, a leap year, hence day 366.
  EXPECT_EQ(TimeTool::GetDateTime(now), DateTime(2025, 1, 1, 10));
  EXPECT_EQ(TimeTool::GetTimeStamp(DateTime(2025, 1, 1, 10)), now);
  EXPECT_EQ(TimeUtil::GetDateTime(now), DateTime(2025, 1, 1, 2));
  EXPECT_EQ(TimeUtil::GetTotalDay(), 366);
  EXPECT_EQ(TimeUtil::GetSecondsOfDay(), 21 * 3600);
  EXPECT_EQ(TimeUtil::TodaySecond(), now - 21 * 3600);

  const int64_t before = Clock::UnixMilliseconds();
  // Four hours take the device from 21:00 to 01:00, across its midnight, while UTC only goes from
  // 02:00 to 06:00.
  Clock::Advance(engine::TimeSpan::FromHours(4));
  EXPECT_EQ(TimeUtil::GetCrossDayLocal(before, Clock::UnixMilliseconds()), 1);
  EXPECT_EQ(TimeUtil::GetCrossDayUnix(before, Clock::UnixMilliseconds()), 0);
  EXPECT_EQ(TimeUtil::GetTotalDay(), 1);

  // New York is on summer time in July, so the conversion has to use that date's offset and not
  // the one of January.
  Clock::SetUtcNow(DateTime(2025, 7, 1));
  EXPECT_EQ(DateTimeEx::TotalSeconds(Clock::Now()), Clock::UnixSeconds());
}

TEST_F(UtilTimeTest, DaysAndWeeksCrossTheYear) {
  EXPECT_EQ(TimeUtil::GetCrossDay(DateTime(2023, 12, 31, 23), DateTime(2024, 1, 1, 1)), 1);
  // Counting backwards gives a negative number, and 29 February makes it two days.
  EXPECT_EQ(TimeUtil::GetCrossDay(DateTime(2024, 3, 1), DateTime(2024, 2, 28)), -2);
  // 10 March 2024 is a Sunday and still belongs to the week begun on Monday the 4th.
  EXPECT_EQ(TimeTool::GetMonday(DateTime(2024, 3, 10, 15)), DateTime(2024, 3, 4));
  EXPECT_FALSE(TimeTool::DatesAreInTheSameWeek(DateTime(2024, 3, 10, 23), DateTime(2024, 3, 11)));
  EXPECT_TRUE(TimeTool::DatesAreInTheSameWeek(DateTime(2024, 12, 31), DateTime(2025, 1, 2)));
  // The same two days share a week above, but this helper also wants the same year.
  EXPECT_FALSE(TimeUtil::IsSameWeek(DateTime(2024, 12, 31), DateTime(2025, 1, 2)));
  EXPECT_TRUE(TimeUtil::IsSameWeek(DateTime(2025, 1, 1), DateTime(2025, 1, 5)));
  // Both lie in a week numbered 52.
  EXPECT_FALSE(TimeUtil::IsSameWeek(DateTime(2023, 1, 1), DateTime(2023, 12, 28)));
}

}  // namespace
