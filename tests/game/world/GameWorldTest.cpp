#include "game/world/GameWorld.h"

#include <tuple>

#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/world/OfflineReward.h"
#include "support/GameTest.h"

namespace {

using GameWorldTest = GameTest;

TEST_F(GameWorldTest, TimeAwayIsPaidOnceAndUpToTheCap) {
  FunctionMgr::Instance().OpenAllFunction();
  OfflineReward& offline = OfflineReward::Instance();
  const int halfHour = 30 * offline.UnitReward();
  ASSERT_GT(halfHour, 0);

  playthrough.Away(0.5f);
  EXPECT_EQ(offline.CurrReward(), halfHour);
  playthrough.Away(0.001f);
  EXPECT_EQ(offline.CurrReward(), halfHour);

  Restart();
  OfflineReward& afterRestart = OfflineReward::Instance();
  EXPECT_EQ(afterRestart.CurrReward(), halfHour);
  FunctionMgr::Instance().OpenAllFunction();
  playthrough.Away(5);
  const int cap = afterRestart.UnitReward() * (afterRestart.MaxValidTime() / 60);
  const int gold = GameData::Instance().GetGold();
  afterRestart.OnReward({}, 2);
  afterRestart.OnReward({}, 2);
  EXPECT_EQ(GameData::Instance().GetGold(), gold + 2 * cap);
}

TEST_F(GameWorldTest, SavedOfflineEarningsOutsideZeroToTheCapAreClampedAndLogged) {
  for (const int stored : {std::numeric_limits<int>::max(), -1000}) {
    GameData::Instance().SetOfflineReward(stored);
    GameData::Instance().SaveAll(false);
    Restart();
    const OfflineReward& offline = OfflineReward::Instance();
    EXPECT_EQ(offline.CurrReward(), stored < 0 ? 0 : offline.UnitReward() * (offline.MaxValidTime() / 60));
    EXPECT_EQ(GameData::Instance().GetOfflineReward(), offline.CurrReward());
  }
}

TEST_F(GameWorldTest, TheDaysAndTheWeeksResetsRunOnce) {
  int days = 0;
  game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  GameData& save = GameData::Instance();
  save.AddTravelMerchantDayCount();
  save.AddSignDayCount(7);

  playthrough.Away(24);
  RunFor(2);
  EXPECT_EQ(days, 1);
  EXPECT_EQ(save.GetSignDayCount(), 0);
  EXPECT_EQ(save.GetTravelMerchantDayCount(), 1);

  playthrough.Away(7 * 24);
  RunFor(2);
  EXPECT_EQ(days, 2);
  EXPECT_EQ(save.GetTravelMerchantDayCount(), 0);
  save.AddTravelMerchantDayCount();
  RunFor(2);
  EXPECT_EQ(save.GetTravelMerchantDayCount(), 1);
}

// A player who sets the clock back and then forward again has been away only once.
TEST_F(GameWorldTest, AClockSetBackPaysNoAbsenceAndResetsNoDayTwice) {
  int days = 0;
  const auto countDays = [&] {
    FunctionMgr::Instance().OpenAllFunction();
    game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  };
  countDays();
  OfflineReward& offline = OfflineReward::Instance();
  playthrough.Away(0.5f);
  const int halfHour = offline.CurrReward();
  ASSERT_GT(halfHour, 0);

  for (const float hours : {-0.5f, 0.5f, -48.f, 48.f}) {
    playthrough.Away(hours);
    RunFor(2);
  }
  EXPECT_EQ(offline.CurrReward(), halfHour);
  EXPECT_EQ(days, 0);

  Restart();
  countDays();
  playthrough.Away(24);
  RunFor(2);
  EXPECT_EQ(days, 1);
  EXPECT_GT(OfflineReward::Instance().CurrReward(), halfHour);
}

// Midnight and New Year pass while the restaurant is open, and the clock jumps a year each way while it is away: each
// new day resets the day's things once, a new year is no new week by itself, and an absence pays its cap at most, once.
TEST_F(GameWorldTest, MidnightNewYearAndAYearEachWayCountOnce) {
  FunctionMgr::Instance().OpenAllFunction();
  int days = 0;
  game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  GameData& save = GameData::Instance();
  OfflineReward& offline = OfflineReward::Instance();
  const int cap = offline.UnitReward() * (offline.MaxValidTime() / 60);
  ASSERT_GT(cap, 0);
  const auto awayUntil = [&](std::string_view time) {
    playthrough.Away(static_cast<float>((engine::DateTime::Parse(time) - engine::Clock::UtcNow()).TotalHours()));
  };

  // The game's days turn at midnight eight hours east of UTC.
  awayUntil("2026-01-05T15:59:30Z");
  RunFor(2);
  EXPECT_EQ(days, 0);
  RunFor(60);
  EXPECT_EQ(days, 1);

  awayUntil("2026-12-31T15:59:30Z");  // a Thursday
  RunFor(2);
  EXPECT_EQ(days, 2);
  save.AddTravelMerchantDayCount();
  RunFor(60);
  EXPECT_EQ(days, 3);
  EXPECT_EQ(save.GetTravelMerchantDayCount(), 1);
  EXPECT_EQ(offline.CurrReward(), cap);

  const int gold = save.GetGold();
  offline.OnReward({}, 1);
  EXPECT_EQ(save.GetGold(), gold + cap);
  for (const float hours : {366 * 24.f, -366 * 24.f, 366 * 24.f}) {
    playthrough.Away(hours);
    RunFor(2);
  }
  EXPECT_EQ(days, 4);
  EXPECT_EQ(offline.CurrReward(), cap);
  offline.OnReward({}, 1);
  offline.OnReward({}, 1);
  EXPECT_EQ(save.GetGold(), gold + 2 * cap);
}

// The clock set back across the start of a week and forward again: that week's reset ran already.
TEST_F(GameWorldTest, AWeekThatTheClockCrossesBackAndForthResetsOnce) {
  GameData& save = GameData::Instance();
  // Where the clock goes (the game's own clock is eight hours ahead), how long the game then plays, and whether the
  // week resets meanwhile.
  const std::tuple<const char*, float, bool> walk[] = {
      {"2026-01-11T15:59:30Z", 60, true},  // from Sunday into Monday while playing
      {"2026-01-11T15:00:00Z", 2, false},  // back to Sunday
      {"2026-01-12T02:00:00Z", 2, false},  // and forward to that Monday again
      {"2026-01-19T02:00:00Z", 2, true},   // the next week
  };
  for (const auto& [utc, played, weekResets] : walk) {
    save.AddTravelMerchantDayCount();
    playthrough.Away(static_cast<float>((engine::DateTime::Parse(utc) - engine::Clock::UtcNow()).TotalHours()));
    RunFor(played);
    EXPECT_EQ(save.GetTravelMerchantDayCount() == 0, weekResets) << utc;
  }
}

// The clock a year ahead for one session, then set right: the days and the absences go on from the true time.
TEST_F(GameWorldTest, AClockAYearAheadForOneSessionStopsNeitherTheDaysNorTheAbsences) {
  FunctionMgr::Instance().OpenAllFunction();
  int days = 0;
  game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  OfflineReward& offline = OfflineReward::Instance();
  playthrough.Away(24 * 365);
  RunFor(2);
  EXPECT_EQ(days, 1);
  offline.OnReward({}, 1);

  playthrough.Away(-24 * 365);
  RunFor(2);
  EXPECT_EQ(offline.CurrReward(), 0);
  EXPECT_EQ(days, 1);
  playthrough.Away(0.5f);
  EXPECT_EQ(offline.CurrReward(), 30 * offline.UnitReward());
  playthrough.Away(24);
  RunFor(2);
  EXPECT_EQ(days, 2);
}

// Three minutes played with the clock a day back were no absence once the clock is set right, nor is that day new.
TEST_F(GameWorldTest, TimePlayedWithTheClockSetBackIsNotPaidAgainWhenItIsSetRight) {
  FunctionMgr::Instance().OpenAllFunction();
  int days = 0;
  game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  OfflineReward& offline = OfflineReward::Instance();
  playthrough.Away(0.5f);
  const int halfHour = offline.CurrReward();
  ASSERT_GT(halfHour, 0);

  playthrough.Away(-24);
  RunFor(180);
  playthrough.Away(24);
  RunFor(2);
  EXPECT_EQ(offline.CurrReward(), halfHour);
  EXPECT_EQ(days, 0);
  playthrough.Away(0.5f);
  EXPECT_EQ(offline.CurrReward(), 2 * halfHour);
}

// The clock walked across midnight and New Year, a year ahead and back, and past 2038-01-19 03:14:07 UTC and back,
// with every feature open: the game plays on, no balance drops below nothing, each day resets once, the offline
// earnings stay within their cap, and after the walk the days still turn.
TEST_F(GameWorldTest, TheClockWalkedAcrossMidnightNewYearAYearEachWayAnd2038) {
  FunctionMgr::Instance().OpenAllFunction();
  int days = 0;
  game::event().Add(&playthrough, MsgType::EverydayEvent, {&playthrough, [&] { ++days; }});
  const OfflineReward& offline = OfflineReward::Instance();
  GameData& save = GameData::Instance();
  struct Step {
    const char* utc;  // the game's own clock is eight hours ahead
    float playedSeconds;
    int daysAfter;
  };
  const Step walk[] = {
      {"2026-01-05T15:59:30Z", 60, 1},   // midnight while playing
      {"2026-12-31T15:59:30Z", 60, 3},   // New Year while playing
      {"2027-12-31T16:30:00Z", 2, 4},    // a year ahead
      {"2026-12-31T16:31:00Z", 2, 4},    // and back to a day that was reset before
      {"2038-01-19T03:13:00Z", 180, 5},  // past the 32-bit seconds while playing
      {"2026-12-31T16:40:00Z", 2, 5},    // and back
      {"2027-01-01T16:01:00Z", 2, 6},    // the next true day
  };
  for (const Step& step : walk) {
    SCOPED_TRACE(step.utc);
    const int64_t seconds = (engine::DateTime::Parse(step.utc) - engine::Clock::UtcNow()).WholeSeconds();
    playthrough.Away(static_cast<float>(seconds / 3600.0));
    RunFor(step.playedSeconds);
    EXPECT_EQ(days, step.daysAfter);
    EXPECT_GE(save.GetGold(), 0);
    EXPECT_GE(save.GetDiamond(), 0);
    EXPECT_LE(offline.CurrReward(), offline.UnitReward() * (offline.MaxValidTime() / 60));
  }
  EXPECT_EQ(game::state(), GameState::Playing);
}

TEST_F(GameWorldTest, MinutesWithoutIncomeDoNotLowerTheAverage) {
  for (const auto& [profit, average] : {std::pair{100, 100}, {0, 100}, {200, 150}}) {
    game::event().Send(MsgType::AddOrderGold, profit);
    RunFor(60.1f);
    EXPECT_EQ(GameWorld::Instance().UnitIncome(), average);
  }
}

// A player who comes back sees the rate they left with until the first minute of the new run has been sampled.
TEST_F(GameWorldTest, TheLastRateShowsAfterARestartUntilTheNextSample) {
  game::event().Send(MsgType::AddOrderGold, 120);
  RunFor(60.1f);
  ASSERT_EQ(GameWorld::Instance().UnitIncome(), 120);
  Restart();
  EXPECT_EQ(GameWorld::Instance().UnitIncome(), 120);
  game::event().Send(MsgType::AddOrderGold, 60);
  RunFor(60.1f);
  EXPECT_EQ(GameWorld::Instance().UnitIncome(), 60);
}

}  // namespace
