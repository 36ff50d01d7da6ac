#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "minigames/street/StreetBuffMgr.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "support/RestaurantTest.h"
#include "support/Tables.h"

namespace {

using enum BuffEffectType;

// Buffs 1 and 2 raise arrivals by 2 and 3 for 60 and 30 seconds; 3 carries a zero; 4 doubles a main dish always and
// then cools down for 10 seconds; 5 does so at a chance of 0 in 10000.
class StreetBuffTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::StreetBuffConfig>(
        "id,name,des,icon,effect,time,prop,cd\n"
        "1,0,0,,1|2,60000,0,0\n"
        "2,0,0,,1|3,30000,0,0\n"
        "3,0,0,,2|0,60000,0,0\n"
        "4,0,0,,6|2,60000,0,10000\n"
        "5,0,0,,6|3,60000,1,10000\n");
  }

  StreetBuffMgr& Buffs() { return StreetBuffMgr::Instance(); }
};

TEST_F(StreetBuffTest, TheLargestActiveValueActsUntilItsBuffExpires) {
  Buffs().AddBuffData(1);
  Buffs().AddBuffData(2);
  Buffs().AddBuffData(3);
  EXPECT_TRUE(Buffs().IsBuffEffect(CustomerArrivalEfficiencySumDouble));
  EXPECT_EQ(Buffs().GetBuffEffectNum(CustomerArrivalEfficiencySumDouble), 3);
  EXPECT_FALSE(Buffs().IsBuffEffect(CustomerMovementSpeedDouble)) << "a value of 0 never acts";
  EXPECT_EQ(Buffs().Multiplier(CustomerMovementSpeedDouble), 1.0f);

  Buffs().Update(31);
  EXPECT_EQ(Buffs().GetBuffEffectNum(CustomerArrivalEfficiencySumDouble), 2);
  engine::List<StreetBuffMgr::BuffPtr> granted;
  Buffs().GetBuffList(granted);
  EXPECT_EQ(granted.Count(), 2);

  // Granting it again restarts its whole lifetime.
  Buffs().Update(20);
  Buffs().AddBuffData(1);
  Buffs().Update(50);
  EXPECT_EQ(Buffs().Multiplier(CustomerArrivalEfficiencySumDouble), 2.0f);
  Buffs().Update(11);
  EXPECT_FALSE(Buffs().IsBuffEffect(CustomerArrivalEfficiencySumDouble));
}

TEST_F(StreetBuffTest, AnOrderBuffCoolsDownAfterAUseAndTheRollingOrderStillReadsItsValue) {
  Buffs().AddBuffData(4);
  ASSERT_TRUE(Buffs().IsBuffEffect(OrderingFoodDoubleChance));
  EXPECT_EQ(Buffs().GetBuffEffectNum(OrderingFoodDoubleChance), 2);
  EXPECT_FALSE(Buffs().IsBuffEffect(OrderingFoodDoubleChance)) << "cooling down";
  EXPECT_EQ(Buffs().GetBuffEffectNum(OrderingFoodDoubleChance), 0);
  Buffs().Update(10.5f);
  EXPECT_TRUE(Buffs().IsBuffEffect(OrderingFoodDoubleChance));
}

TEST_F(StreetBuffTest, AMissedChanceKeepsTheBuffReady) {
  Buffs().AddBuffData(5);
  int uses = 0;
  for (int i = 0; i < 50; ++i) uses += Buffs().IsBuffEffect(OrderingFoodDoubleChance) ? 1 : 0;
  EXPECT_EQ(uses, 0) << "a chance of 1 in 10000 fails fifty times with near certainty";
  EXPECT_EQ(Buffs().GetBuffEffectNum(OrderingFoodDoubleChance), 3);
}

TEST_F(StreetBuffTest, TheTimeTheGameWasClosedCountsAgainstALifetime) {
  Buffs().AddBuffData(1);
  auto saved = GameData::Instance().GetMonopolyStreetBuffData();
  ASSERT_TRUE(saved && saved->Contains(1));
  saved->At(1)->startTime -= 20;
  GameData::Instance().SetMonopolyStreetBuffData(saved);
  Restart();
  engine::List<StreetBuffMgr::BuffPtr> granted;
  Buffs().GetBuffList(granted);
  ASSERT_EQ(granted.Count(), 1);
  EXPECT_NEAR(granted[0]->_time, 40, 2);
  EXPECT_TRUE(Buffs().IsBuffEffect(CustomerArrivalEfficiencySumDouble));
}

// A buff granted before the clock was set back lives no longer than its length from the next start; one granted past
// 2038-01-19 03:14:07 UTC counts its seconds as any other.
TEST_F(StreetBuffTest, AClockSetBackOrPast2038NeverLengthensALifetime) {
  struct Case {
    const char* grantedAt;
    const char* startedAt;
    float lifeLeft;
  };
  for (const Case& c : {Case{"2026-01-06T03:00:00Z", "2025-01-06T03:00:00Z", 60},
                        Case{"2038-01-19T03:14:00Z", "2038-01-19T03:14:40Z", 20},
                        Case{"2038-01-19T03:14:00Z", "2026-01-06T03:00:00Z", 60}}) {
    SCOPED_TRACE(std::string(c.grantedAt) + " then " + c.startedAt);
    ClockWalk::SetClocks(engine::DateTime::Parse(c.grantedAt));
    Buffs().AddBuffData(1);
    ClockWalk::SetClocks(engine::DateTime::Parse(c.startedAt));
    Buffs().Init();
    engine::List<StreetBuffMgr::BuffPtr> granted;
    Buffs().GetBuffList(granted);
    ASSERT_EQ(granted.Count(), 1);
    EXPECT_NEAR(granted[0]->_time, c.lifeLeft, 1);
    Buffs().RemoveData(granted[0]);
  }
}

// The restaurant with its first regions open, and a buff that doubles how fast guests arrive for 80 seconds.
class StreetBuffInTheRestaurantTest : public RestaurantTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::StreetBuffConfig>("id,name,des,icon,effect,time,prop,cd\n1,0,0,,1|2,80000,0,0\n");
  }

  // Groups of guests that come in over that many seconds of the game.
  int ArrivalsOver(float seconds) {
    const int before = GameData::Instance().GetCreateCustomerCount();
    RunFor(seconds);
    return GameData::Instance().GetCreateCustomerCount() - before;
  }
};

TEST_F(StreetBuffInTheRestaurantTest, ABuffOnArrivalsBringsGuestsTwiceAsOftenForItsTimeAndThenNoMore) {
  RunFor(12);  // the doors open and the first guests come
  const int plain = ArrivalsOver(60);
  ASSERT_GE(plain, 4) << "guests come every few seconds";

  StreetBuffMgr::Instance().AddBuffData(1);
  RunFor(10);  // the wait for the next guests that was already under way ends
  const int buffed = ArrivalsOver(60);
  EXPECT_GE(buffed, 2 * plain - 1) << plain << " guests without the buff";

  RunFor(15);
  ASSERT_FALSE(StreetBuffMgr::Instance().IsBuffEffect(CustomerArrivalEfficiencySumDouble)) << "the buff has ended";
  const int after = ArrivalsOver(60);
  EXPECT_LE(after, plain + 1) << buffed << " with the buff";
  EXPECT_GE(after, plain - 1);
}

}  // namespace
