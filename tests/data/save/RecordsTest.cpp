/*
 * Checks the rules of single save sections, from activities and mails to privileges, shops and
 * passes. Several tests supply small config tables first, change a section through its own
 * methods, and then let time pass with PassDays or restart with Relaunch before they look again.
 * The last one works on a bare Player without a save.
 */
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/Player.h"
#include "data/save/SaveTest.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "data/save/sections/FuncData.h"
#include "data/save/sections/GuideGameData.h"
#include "data/save/sections/MailData.h"
#include "game/progress/tasks/TaskType.h"
#include "support/MachineZone.h"
#include "support/Tables.h"

namespace {

using RecordsTest = SaveTest;

TEST_F(RecordsTest, AnActivityRunsInCyclesAndKeepsItsCountsAcrossRestarts) {
  constexpr int64_t kHour = 3'600'000;
  // Pins the machine's time zone, so that the expected end times hold wherever the test runs.
  const MachineZone zone("UTC0");
  const auto tables = [] {
    ProvideTable<Korvel::ActivityConfig>("id,time_type,startday,limitday\n1,2,30,7");
    ProvideTable<Korvel::GoldCatConfig>("id,item\n1,6");
  };
  tables();
  PassDays(38);
  const ADGiftInfo opened = GameData::ADGiftData()->Open(1);
  // Cycles of 7 days from day 30 start on days 30, 37 and 44. Day 38 lies in the second, with 6
  // days to go.
  EXPECT_EQ(opened.endTime, engine::Clock::Today().AddDays(6).UnixMilliseconds());
  EXPECT_EQ(opened.endCurTime - opened.endTime, 9 * kHour);

  GameData::ADGiftData()->AddDailyData(TaskType::PlayAdCount, 2);
  GameData::ActivityPropData()->AddItem(6, 4);
  // The daily reset must pass over counts that belong to the running cycle.
  Save().OnDailyResetData();
  Save().SaveAll(false);
  Relaunch(tables);
  GameData::ADGiftData()->Open(1);
  EXPECT_EQ(GameData::ADGiftData()->GetTaskData(1, TaskType::PlayAdCount), 2);
  EXPECT_EQ(GameData::ActivityPropData()->GetItemCount(6), 4);

  PassDays(7);
  GameData::ADGiftData()->Open(1);
  EXPECT_EQ(GameData::ADGiftData()->GetTaskData(1, TaskType::PlayAdCount), 0);
  EXPECT_EQ(GameData::ActivityPropData()->GetItemCount(6), 0) << "a new cycle counts its item afresh";
}

TEST_F(RecordsTest, OpenedFeaturesAndDeletedMailsAreSavedByThemselves) {
  MailData& mail = *GameData::MailData();
  mail.GMTestMail();
  mail.GMTestRewadMail();
  mail.SetHaveRead(10000);
  mail.SetHaveRead(10001);
  // With everything written here, the second save holds the deletion and the opening only if they
  // marked their sections as changed themselves.
  Save().SaveAll(false);

  mail.DeleteAllReadMail();
  GameData::FuncData()->Get(35)->SetIsOpen(true);
  Save().SaveAll(false);
  Relaunch();
  // Both mails were read, but 10001 came with rewards that nobody has accepted, so it stays.
  EXPECT_EQ(GameData::MailData()->m_playerMails().Keys(), IntList{10001});
  EXPECT_TRUE(GameData::FuncData()->IsOpen(35));
}

TEST_F(RecordsTest, OnlyAResumableGuideWithStepsLeftIsUnfinished) {
  ProvideTable<Korvel::GuideConfig>("id,type1\n1,2\n2,0\n3,0\n4,0");
  ProvideTable<Korvel::GuideStepConfig>("id,nextId\n10,11\n11,12");
  GuideGameData& guides = *GameData::GuideGameData();
  // Guide 1 has a type1 other than 0, guide 2 stands on a step whose successor has no row, and
  // guide 3 on a step that has no row itself.
  for (const auto& [guide, step] : {std::pair{1, 10}, {2, 11}, {3, 99}}) guides.SaveGuide(guide, step, {});
  EXPECT_EQ(guides.GetUnfinishedGuideId(), 0);
  guides.SaveGuide(4, 10, {});
  EXPECT_EQ(guides.GetUnfinishedGuideId(), 4);
}

TEST_F(RecordsTest, APrivilegeIsExtendedWhileItRunsAndStartsAfreshOnceOver) {
  ProvideTable<Korvel::PrivilegeConfig>("id,type,value,time\n1,3,1,86400\n2,3,2,0\n3,5,10|4|50|5|4|20,0");
  SpecialRightsData& rights = Save().rightsData();
  // Privilege 1 is added twice and so runs for two days of 86400 seconds each; privilege 2 has
  // time 0 and outlasts it.
  rights.AddRights({1, 1, 2, 3});
  // Both groups of three name 4: 10 and 5 add up to 15, while of 50 and 20 only the 50 is kept.
  EXPECT_EQ(rights.GetCommissionProbability().At(4), (IntList{15, 50}));
  PassDays(1.5);
  // After 1.5 days both privileges count, 1 + 2; after 2.5 only the 2 is left.
  EXPECT_EQ(rights.GetCommissionFreeRefreshCount(), 3);
  PassDays(1);
  EXPECT_EQ(rights.GetCommissionFreeRefreshCount(), 2);
  rights.AddRights(1);
  EXPECT_EQ(rights.GetRights(1)->GetEndTime(), engine::Clock::UtcNow().AddDays(1).UnixMilliseconds());
}

TEST_F(RecordsTest, VipPointsCarryOverLevelsAndPastTheLast) {
  ProvideTable<Korvel::VipConfig>("id,exp\n1,100\n2,200\n3,300");
  ShopVipData& vip = Save().shop().vip;
  // 100 and 200 pay for two levels and leave 50. Then 1050 pays 300 for the third, and the other
  // 750 stay, as there is no fourth.
  vip.AddVipExp(350, EVipScoreType::Pay);
  EXPECT_EQ(std::pair(vip.GetVipLevel(), vip.GetVipExp()), std::pair(2, 50));
  vip.AddVipExp(1000, EVipScoreType::Pay);
  EXPECT_EQ(std::pair(vip.GetVipLevel(), vip.GetVipExp()), std::pair(3, 750));
}

TEST_F(RecordsTest, TheFoodShopsPeriodRunsAcrossNewYear) {
  ProvideTable<Korvel::ShopConfig>("id,type,dailyre\n1,3,259200");
  // The period is 259200 seconds, or three days, from 30 December: the purchase still counts on 1
  // January and is gone on the 2nd. Counting by the day of the year would break at the change.
  engine::Clock::Freeze({2028, 12, 30, 4, 0, 0, engine::DateTimeKind::Utc});
  ShopFoodData& shop = Save().shopFoodData();
  shop.ResetDailyInfo();
  shop.BuyGoods(1, 2);
  for (const int left : {2, 2, 0}) {
    PassDays(1);
    shop.ResetDailyInfo();
    EXPECT_EQ(shop.GetGoodsBuyCount(1), left);
  }
}

TEST_F(RecordsTest, APassGivesAdvancedRewardsOnlyOncePaid) {
  using enum EPassportRewardType;
  PassportData& passes = Save().passportData();
  passes.ObtainReward(1, 7, Advance);
  // The unpaid claim leaves nothing behind, so the same call can succeed later.
  EXPECT_FALSE(passes.IsObtain(1, 7, Advance));
  passes.ObtainReward(1, 7, Normal);
  passes.SetPayed(1);
  passes.ObtainReward(1, 7, Advance);
  EXPECT_EQ(passes.Get(1)->rewardStates.At(7), 6);
}

TEST(PlayerTest, AMailWithRewardsCanGoOnlyOnceTheyAreAccepted) {
  Player player;
  Player::Mail letter;
  letter.sn = 31;
  letter.its = {1, 5};
  player.ReadMail(letter);
  EXPECT_EQ(player.mail.read, (IntMap{{2, 1}}));
  EXPECT_FALSE(player.MailCanDelete(letter));
  player.AcceptMail(letter);
  EXPECT_TRUE(player.MailCanDelete(letter));
}

}  // namespace
