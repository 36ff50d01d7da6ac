/*
 * Drives the shop's VIP tab by taps and checks its labels and marks against the VIP data in the
 * save. Every test opens the tab through OpenTab, and RunFor then gives it time to settle. The tab
 * reads the save when it shows, so points added behind an open tab appear only after Reselect,
 * while points added before OpenTab are there from the start.
 */
#include "data/config/ConfigHelpers.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "framework/ui/panels/UIManager.h"
#include "support/Tables.h"
#include "ui/shop/ShopScreensTest.h"
#include "ui/widgets/PropItemUI.h"

namespace {

class ShopVipTest : public ShopScreensTest {
 protected:
  // The tab on a canvas of its own, as the shop shows it.
  void OpenTab() {
    holder_ = engine::Templates::Parse(R"(<Rect><Canvas sortingOrder="50"/><ShopVipTab/></Rect>)")->Clone();
    RunFor(0.5f);
  }
  // Switches the tab off and on, as leaving it for another tab and coming back does.
  void Reselect() {
    holder_->SetActive(false);
    holder_->SetActive(true);
    RunFor(0.5f);
  }
  static ShopVipData& Vip() { return GameData::Data()->shopData.vip; }

  engine::Ref<engine::Node> holder_;
};

TEST_F(ShopVipTest, TheDailyGiftAndEachLevelRewardAreClaimedOnce) {
  OpenTab();
  EXPECT_EQ(Text("ShopVipTab/level/number"), "0");
  const int tickets = Count(ItemId::GourmetTicket);
  Tap("ShopVipTab/daily/claim");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::GourmetTicket), tickets + 5);
  EXPECT_TRUE(Vip().isObtainDailyReward);
  EXPECT_TRUE(Shows("ShopVipTab/daily/takenToday"));
  EXPECT_FALSE(Shows("ShopVipTab/daily/claim/dot"));
  Tap("ShopVipTab/daily/claim");  // no longer answers
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Count(ItemId::GourmetTicket), tickets + 5);

  // Counted after the daily gift, so the difference below is the level reward's alone.
  const int diamonds = Count(ItemId::Diamond);
  EXPECT_TRUE(Shows("vip1/notYet"));
  EXPECT_FALSE(Shows("vip1/claim"));
  Tap("vip0/claim");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 20);
  EXPECT_TRUE(Shows("vip0/obtained"));
  EXPECT_FALSE(Shows("vip0/claim"));
}

TEST_F(ShopVipTest, PointsFromAPackCrossLevelsAndRebuildTheTabWhenItShowsAgain) {
  OpenTab();
  // 350 points pay 100 for level 1 and 200 for level 2, which leaves 50 towards the next 400.
  Vip().AddVipExp(350, EVipScoreType::Pay);  // past 100 and 200
  EXPECT_EQ(std::pair(Vip().GetVipLevel(), Vip().GetVipExp()), std::pair(2, 50));
  EXPECT_EQ(Text("ShopVipTab/level/number"), "0");  // the tab was built before
  Reselect();
  EXPECT_EQ(Text("ShopVipTab/level/number"), "2");
  EXPECT_EQ(Text("ShopVipTab/points/text"), "50/400");
  EXPECT_TRUE(Shows("vip1/claim"));
  EXPECT_TRUE(Shows("vip2/claim"));
}

TEST_F(ShopVipTest, AdPointsStopAtTheDaysCap) {
  const int cap = GlobalCfg::dailyVipMax();
  ASSERT_GT(cap, 0);
  Vip().AddVipExp(cap - 10, EVipScoreType::Ad);
  // Only 10 of these 30 still fit under the cap.
  Vip().AddVipExp(30, EVipScoreType::Ad);
  EXPECT_EQ(Vip().dailyVipScore, cap);
  // GetVipExp gives the points within the current level, so it equals the cap only while the cap
  // stays below the 100 points that level 1 takes.
  EXPECT_EQ(Vip().GetVipExp(), cap);
  Vip().AddVipExp(-5, EVipScoreType::Ad);
  EXPECT_EQ(Vip().GetVipExp(), cap);
  OpenTab();
  EXPECT_EQ(Text("ShopVipTab/adPoints"), fmt::format("From ads today: {0}/{0}", cap));
}

// A level whose reward holds a privilege item (the resource card) beside diamonds.
class ShopVipPrivilegeTest : public ShopVipTest {
 protected:
  void Prepare() override {
    // Rewards are written as item|count pairs: 2|20|40010|1 is 20 of item 2 and one of item 40010.
    // Level 1's 2|30 has no privilege item, which makes it the counterexample.
    ProvideTable<Korvel::VipConfig>("id,level,exp,reward,daily\n1,0,100,2|20|40010|1,12|5\n2,1,200,2|30,12|6\n");
  }
};

TEST_F(ShopVipPrivilegeTest, OnlyAPrivilegeItemOfALevelRewardWearsItsTypeMark) {
  OpenTab();
  const auto marks = play::FindShown("vip0/privilege");
  ASSERT_EQ(marks.Count(), 1) << "the diamonds beside it wear none";
  // Climbs from the mark to the item cell holding it, to prove which item wears it.
  EXPECT_EQ(marks[0]->GetComponentInParent<PropItemUI>()->id(), 40010);
  EXPECT_TRUE(play::FindShown("vip1/privilege").empty());
}

}  // namespace
