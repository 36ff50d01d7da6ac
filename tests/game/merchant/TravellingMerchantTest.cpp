/*
 * Tests the rules of a merchant's visit on small tables of its own, without panels or walking. A
 * visit is built straight from a table row and handed each draw as a number, so success and
 * failure are chosen by the test. Answers then change the happiness, the gold, the bag and the
 * guest's favour, which are read back from the visit, the save and the item stock. The last tests
 * cover the tiers and the pool from which the shop takes its visits.
 */
#include "game/merchant/TravellingMerchant.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kTabledGuest = 3;
constexpr int kTabledLevel = 20;

// Three questions of one option each: the first pays 100 gold, the second nothing and takes 3 cookies when it fails,
// the third pays a cookie. Tiers start at
// 10, 40 and 80 happiness.
class TravellingMerchantTest : public GameTest {
 protected:
  // Option 9 belongs to no event; it is there to test the help of staff. Event 4 borrows option 1,
  // so that row 2 can list more events than it uses.
  void Prepare() override {
    ProvideTable<Korvel::EventConfig>("id,option\n1,1\n2,2\n3,3\n4,1");
    ProvideTable<Korvel::EventQuestionConfig>(
        "id,reward,punishment,happy,basic_probability,extra_probability\n"
        "1,1|1|100,,10|-10,5000,\n"
        "2,,1|14|-3,10|-10,5000,\n"
        "3,1|14|2|2|14|9,,0|-20,5000,\n"
        "9,,,0|0,0,1|10|0");  // waiters at work help
    ProvideTable<Korvel::EventCustomerConfig>(
        "id,customer,level,storeevent,storeevent_num\n"
        "1,3,0,1|2|3,3\n"
        "2,3,0,1|2|3|4,2\n"
        "3,3,1,1,1\n"
        "4,3,0,1,0\n"
        "5,99,0,1,1\n");
    ProvideTable<Korvel::HappyConfig>("id,scope,reward,addlikability\n1,10,1|14|1,5\n2,40,,15\n3,80,1|1|10,30");
  }

  // Finds a row by its place, so the ids of the table above must run from 1 without gaps.
  const Korvel::EventCustomerConfig& Row(int id) {
    return *GameDataHelp::Instance().GetAllEventCustomerConfig()[id - 1];
  }
  const Korvel::EventQuestionConfig& Option(int id) { return *GameDataHelp::Instance().GetEventQuestionConfigById(id); }
  TravellingMerchant Visit(int row, int happy) {
    return TravellingMerchant(Row(row), {.happy = happy, .waitTime = 60});
  }
  // Gold in the tables is multiplied by the player level's money: a reward of 100 pays 100 times
  // this.
  int Money() { return GameDataHelp::Instance().GetPlayerLevelConfigByLevel(kTabledLevel)->money; }
};

TEST_F(TravellingMerchantTest, ATermOfStaffAtWorkIsTheLogarithmOfTheirScoresAndNothingWithoutThem) {
  // The term is the logarithm of the sum to the base, in ten-thousandths and cut off: 100 to base
  // 10 is 2, giving 20000, and 300 to base 100000000 is 0.3096, giving 3096. Sums or bases that
  // have no useful logarithm give 0 instead of an error.
  const struct {
    int sum, base, extra;
  } cases[] = {
      {100, 10, 20000}, {1000, 10, 29999},  // the quotient of the two logarithms lies just below 3
      {1, 10, 0},       {0, 10, 0},         // nobody at work in the job
      {-5, 10, 0},      {100, 1, 0},       {100, 0, 0}, {300, 100000000, 3096},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TravellingMerchant::LogTerm(c.sum, c.base), c.extra) << c.sum << " to base " << c.base;
  }
}

TEST_F(TravellingMerchantTest, OnlyStaffWhoHoldAPostRaiseTheChance) {
  constexpr int kWaiter = 101, kOtherWaiter = 102, kWaiterPost = 1;
  StaffManager& roster = StaffManager::Instance();
  GameData::Instance().UnlockWorkId(kWaiterPost);
  const auto working = roster.AddOneStaffData(kWaiter);
  const auto idle = roster.AddOneStaffData(kOtherWaiter);
  // The idle one is raised so that his score would show in the chance if he were counted by
  // mistake.
  idle->OnUpLevel(20);
  EXPECT_EQ(TravellingMerchant::GetExtraProbByOption(Option(9)), 0);  // both hired, nobody at work

  roster.SetStaffToWork(working, kWaiterPost);
  ASSERT_EQ(idle->WorkConfigId(), 0);
  EXPECT_EQ(TravellingMerchant::GetExtraProbByOption(Option(9)), TravellingMerchant::LogTerm(working->Score(), 10));
  EXPECT_GT(TravellingMerchant::GetExtraProbByOption(Option(9)), 0);
}

TEST_F(TravellingMerchantTest, AVisitKeepsItsEventsInOrderDropsExtrasAndStartsAtTheFirst) {
  const TravellingMerchant all = Visit(1, 50);
  EXPECT_EQ(all.EventIds(), (engine::List<int>{1, 2, 3}));
  EXPECT_EQ(all.CurrentEventConfig()->id, 1);
  // Row 2 lists four events for a visit of two. It is built 20 times because a single pair could
  // be in order by chance.
  for (int i = 0; i < 20; ++i) {
    const TravellingMerchant two = Visit(2, 50);
    ASSERT_EQ(two.TotalEventNum(), 2);
    EXPECT_LT(two.EventIds()[0], two.EventIds()[1]) << "in the table's order";
  }
}

TEST_F(TravellingMerchantTest, AnswersPayCountTheVisitOnceAndTheLastPaysTheTierAndTheFavour) {
  // Set before any answer, since the gold paid depends on the player's level.
  LevelManager::Instance().SetPlayerLevel(kTabledLevel);
  GameData& save = GameData::Instance();
  save.UnlockCustomer(kTabledGuest);
  const int visits = save.GetTravelMerchantDayCount();
  const int gold = save.GetGold();
  TravellingMerchant merchant = Visit(1, 95);

  // The return value tells of failure: false means the draw was within the chance of 5000. The
  // option adds 10 happiness, and 95 + 10 is cut to 100.
  EXPECT_FALSE(merchant.FinishCurrentEvent(Option(1), 5000)) << "a draw equal to the chance succeeds";
  EXPECT_EQ(merchant.HappyPoint(), 100) << "kept within 100";
  EXPECT_EQ(save.GetGold(), gold + 100 * Money());
  EXPECT_EQ(save.GetTravelMerchantDayCount(), visits + 1);
  EXPECT_EQ(merchant.CurrEventIdx(), 1);

  // One above the chance fails and takes 10 happiness, 100 to 90. The bag may lack the cookies
  // without stopping the visit.
  EXPECT_TRUE(merchant.FinishCurrentEvent(Option(2), 5001));
  EXPECT_EQ(merchant.HappyPoint(), 90);
  EXPECT_EQ(save.GetTravelMerchantDayCount(), visits + 1) << "a visit counts once, at its first answer";
  EXPECT_FALSE(merchant.EventAllClear());

  const int goldBefore = save.GetGold();
  // Failing takes 20, so 90 becomes 70. That lies between the tiers at 40 and 80, so row 2
  // applies, with its favour of 15 and no reward.
  EXPECT_TRUE(merchant.FinishCurrentEvent(Option(3), 9999)) << "chance 5000";
  EXPECT_TRUE(merchant.EventAllClear());
  EXPECT_EQ(merchant.HappyPoint(), 70);
  ASSERT_TRUE(merchant.HappyConfig());
  EXPECT_EQ(merchant.HappyConfig()->id, 2);
  EXPECT_EQ(save.GetGold(), goldBefore) << "the middle tier pays no gold";
  EXPECT_EQ(save.GetUnlockCustomerData(kTabledGuest)->FavoExp(), 15);
}

TEST_F(TravellingMerchantTest, APunishmentTakesWhatTheBagHoldsAndNoMore) {
  constexpr int kCookie = 14;
  PropsManager& bag = PropsManager::Instance();
  for (const auto& [owned, left] : {std::pair{5, 2}, std::pair{1, 0}, std::pair{0, 0}}) {
    // Adds the difference, which may be negative, because the bag still holds what the round
    // before left.
    bag.AddProps(kCookie, owned - bag.GetPropsCount(kCookie));
    TravellingMerchant merchant = Visit(1, 50);
    EXPECT_TRUE(merchant.FinishCurrentEvent(Option(2), 10000));
    EXPECT_EQ(bag.GetPropsCount(kCookie), left) << owned << " owned";
    // The third number is what really went: -3 with 5 owned, -1 with 1, and 0 with none, not the
    // -3 of the table.
    EXPECT_EQ(merchant.LastAnswerPaid(), (engine::List<int>{1, kCookie, left - owned})) << "as the result shows it";
  }
}

TEST_F(TravellingMerchantTest, HappinessNeverDropsBelowZeroAndTheTierIsTheHighestReached) {
  const struct {
    int happy, tier;
  } cases[] = {{80, 3}, {79, 2}, {40, 2}, {10, 1}, {3, 1}};  // 3 is below every tier: the first
  for (const auto& c : cases) {
    TravellingMerchant merchant = Visit(3, 0);
    // Puts the happiness in directly, so that each edge of a tier is met exactly without answering
    // questions.
    merchant.Restore({1}, 0, c.happy, 60);
    merchant.GetFinalReward(1);
    ASSERT_TRUE(merchant.HappyConfig());
    EXPECT_EQ(merchant.HappyConfig()->id, c.tier) << "at happiness " << c.happy;
  }
  TravellingMerchant low = Visit(3, 5);
  // 5 less 10 would be -5; it stops at 0.
  low.FinishCurrentEvent(Option(1), 9999);
  EXPECT_EQ(low.HappyPoint(), 0);
}

TEST_F(TravellingMerchantTest, ThePoolHoldsTheRowsOfUnlockedGuestsAtTheirFavourAndLeavesOutRowsThatMakeNoVisit) {
  GameData& save = GameData::Instance();
  TravellingMerchantShop& shop = TravellingMerchantShop::Instance();
  EXPECT_TRUE(shop.GetEventConfigPool().empty()) << "nobody unlocked";
  save.UnlockCustomer(kTabledGuest);
  save.UnlockCustomer(99);
  // Three of the five rows must fall away: row 3 asks for favour level 1, row 4 has no events to
  // hold, and row 5 belongs to guest 99, who is unlocked in the save but has no row.
  engine::List<int> ids;
  for (const auto& row : shop.GetEventConfigPool()) ids.push_back(row->id);
  EXPECT_EQ(ids, (engine::List<int>{1, 2})) << "not the other level, not a row of no events, not a guest of no row";
}

}  // namespace
