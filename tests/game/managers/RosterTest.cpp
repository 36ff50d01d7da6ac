/*
 * Drives the staff manager through recruiting, reward claims, postings and growth, and reads the
 * outcome back from the roster, the item stock and the save. It supplies no tables, so the
 * expected ids and scores are those of the game's data. The managers are fetched afresh at each
 * use, which lets a test go on after Restart with what the save brought back.
 */
#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

constexpr int kWaiter = 101, kOtherWaiter = 102, kWaiterBadge = 20101;
constexpr int kFirstWaiterPost = 1, kSecondWaiterPost = 7;

class RosterTest : public GameTest {
 protected:
  static StaffManager& Roster() { return StaffManager::Instance(); }
  static PropsManager& Items() { return PropsManager::Instance(); }
};

TEST_F(RosterTest, TheFirstDrawsAreFixedAndALongWaitEndsInTopQuality) {
  Roster().Recruit(7, 1);
  EXPECT_THAT(Roster().StaffIdList(), ElementsAre(101, 103, 108, 205, 301, 206, 104));

  const int certainAt = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(8)->list[3];
  // One short of the count at which top quality is certain, so the next draw must be it; the
  // counter then falls back to 0.
  GameData::Instance().AddRecruitDataList(certainAt - 1, 0);
  Roster().StaffShowList().clear();
  Roster().Recruit(1, 1);
  EXPECT_EQ(Roster().StaffShowList()[0]->Quality(), 3);
  EXPECT_EQ(GameData::Instance().GetRecruitDataList()[0], 0);
}

TEST_F(RosterTest, SomebodyDrawnAgainTurnsIntoShardsOnce) {
  // The first draw on a new save is 101, as the test above shows, so hiring him beforehand makes
  // that draw a duplicate.
  const int shards = Roster().AddOneStaffData(kWaiter)->StaffConfig()->fragment[1];
  EXPECT_EQ(Roster().Recruit(1, 1)[0].itemId, kWaiterBadge);
  EXPECT_EQ(Items().GetPropsCount(kWaiterBadge), shards);
  EXPECT_EQ(Roster().StaffList().Count(), 1);
}

TEST_F(RosterTest, AfterTheLastRecruitLevelOnlyTheLoopingOnesReturn) {
  const int levels = Korvel::ConfigMgr::GetAll<Korvel::RecruitConfig>().Count();
  for (int claims = 1; claims <= 3 * levels; ++claims) {
    // Exactly what the level asks, so a claim leaves 0 over.
    Roster().AddExp(Roster().RecruitLevelCfg()->exp);
    Roster().GetRecruitReward();
    EXPECT_EQ(Roster().RecruitExp(), 0);
    if (claims < levels) {
      EXPECT_EQ(Roster().RecruitLevel(), claims + 1);
    } else {
      EXPECT_EQ(Roster().RecruitLevelCfg()->loop, 1);
    }
  }
}

TEST_F(RosterTest, PostsSurviveARestartUnlessTheyNoLongerExist) {
  const auto moved = Roster().AddOneStaffData(kWaiter);
  Roster().SetStaffToWork(moved, kFirstWaiterPost);
  Roster().SetStaffToWork(moved, kSecondWaiterPost);
  moved->OnUpLevel(5);
  const int score = moved->Score();
  // Set on the record itself, not through the manager, to get a post that does not exist into the
  // save.
  Roster().AddOneStaffData(kOtherWaiter)->SetWork(true, 999);
  Roster().SaveData();

  Restart();
  EXPECT_FALSE(Roster().GetStaffByWork(kFirstWaiterPost));
  EXPECT_EQ(Roster().GetStaffByWork(kSecondWaiterPost)->Level(), 5);
  EXPECT_EQ(Roster().GetAllStaffScore(), score);
  EXPECT_FALSE(Roster().GetStaffData(kOtherWaiter)->IsWork());
}

TEST_F(RosterTest, LevelsAndStarsCostTheirPriceAndRaiseTheScore) {
  const auto staff = Roster().AddOneStaffData(kWaiter);
  EXPECT_EQ(staff->Score(), 20 + 5);  // the row's ability, and the first special skill

  const int gold = staff->StaffLevelCfg()->cost[1];
  const int shards = staff->StaffStarCfg()->cost[1];
  const auto grantAndGrow = [&](int moreGold, int moreShards) {
    Items().AddPropsList({PropsManager::ItemId::Cash, moreGold, kWaiterBadge, moreShards});
    staff->UpLevel();
    staff->UpStar();
  };
  // One short of both prices, so neither purchase goes through; the next grant of 1 and 1
  // completes them exactly.
  grantAndGrow(gold - 1, shards - 1);
  EXPECT_EQ(staff->Score(), 25);
  grantAndGrow(1, 1);
  // 25 times 1.1 is 27.5, and the unscaled skill makes it 32.5.
  EXPECT_FLOAT_EQ(staff->GetStaffScore(), (20 + 5) * 1.1f + 5);  // a star scales the level's gain, but not skills
  EXPECT_EQ(Items().GetPropsCount(PropsManager::ItemId::Cash), 0);
  EXPECT_EQ(Items().GetPropsCount(kWaiterBadge), 0);
}

}  // namespace
