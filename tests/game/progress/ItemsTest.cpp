/*
 * Tests the item stock and what hangs on it: task reports, caps, substitutes, boxes, prizes drawn
 * by weight, research, privileges and the floating tips. The fixture replaces the item and lottery
 * tables, and most tests then change the stock through the props manager and look at the effects.
 * Gaining a box draws from its lottery group at once, and the prizes go on to the stock, the
 * roster or the list of items waiting to be shown. That list stays filled until it is shown.
 */
#include "ProgressTest.h"
#include "data/save/records/PrivilegeRecords.h"
#include "engine/ui/Label.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/items/TipsItemMoveManager.h"

namespace {

// The ids must match the item table below; those without a number count on from 30, so the flour
// box is 31 and the privilege 35.
enum : int {
  kCash = 1,
  kTicket = 8,
  kShelf = 20,
  kFlour = 21,
  kStaffBox = 30,
  kFlourBox,
  kEmptyBox,
  kDish,
  kRecipe,
  kPrivilege,
  kShards = 20101
};
constexpr int kWaiter = 101;
constexpr int kFirstDish = 10001;

class ItemsTest : public ProgressTest {
 protected:
  ItemsTest() {
    // The ticket, 8, names item 21 as its substitute at two for one, and the shelf's cap of 100
    // stands in the value column.
    ProvideTable<Korvel::ItemConfig>(
        "id,name,itemType,use,lotteryId,food,value,substitute\n"
        "1,1,1,,,,,\n8,1,8,,,,,21|2|1\n20,1,35,,,,100,\n21,1,23,,,,,\n"
        "30,1,19,1,1,,,\n31,1,19,1,2,,,\n32,1,19,1,3,,,\n33,1,20,1,,10001,,\n34,1,21,1,,10001,,\n35,1,34,,,,2,\n"
        "20101,1,18,,,,,");
    // Prizes are grouped by the second column. Group 3 has one prize, but of weight 0, so nothing
    // can be drawn from it.
    ProvideTable<Korvel::LotteryConfig>(
        "id,subid,type,itemid,staffid,itemnum,weights\n"
        "1,1,1,,101,,1\n2,2,2,21,,3,1\n3,3,2,21,,1,0\n4,4,2,8,,,3\n5,4,2,21,,,5");
  }

  static PropsManager& Items() { return PropsManager::Instance(); }
};

TEST_F(ItemsTest, ChangesAreReportedInFullThoughAStackStopsAtZero) {
  Items().AddProps(kFlour, 3);
  // 3 less 5 stops at 0, yet the report tells of the full 5. The gain of 0 below is still reported
  // as getting the item, but not as an amount.
  Items().CostProps(kFlour, 5);
  Items().AddProps(kFlour, 0);
  EXPECT_EQ(Items().GetPropsCount(kFlour), 0);
  EXPECT_EQ(ReportsOf(TaskType::GetTheItem).Count(), 3);
  EXPECT_THAT(ReportsOf(TaskType::GetResourceCountToId), ElementsAre(Report{TaskType::GetResourceCountToId, "21", 3}));
  EXPECT_THAT(ReportsOf(TaskType::ConsumeResourceCountToId),
              ElementsAre(Report{TaskType::ConsumeResourceCountToId, "21", 5}));
}

TEST_F(ItemsTest, RewardedCashPlainStacksAndUnknownItemsTellNoTask) {
  Items().GetReward(kCash, 7);
  Items().AddItem(kFlour, 2);
  Items().AddProps(999, 1);
  Items().AddItem(999, 1);
  EXPECT_THAT(reports, IsEmpty());
  // The pairs are item and amount, and holding exactly the amount is enough.
  EXPECT_TRUE(Items().CheckRewardNum(PropsManager::Pairs{kCash, 7, kFlour, 2}));
  EXPECT_FALSE(Items().CheckRewardNum(PropsManager::Pairs{kCash, 7, kFlour, 3}));
  EXPECT_FALSE(Items().GetPropsData(999));
}

TEST_F(ItemsTest, StacksComeBackFromTheSaveWithoutVanishedItems) {
  Items().AddProps(kFlour, 4);
  // Written into the save's own list, as the manager takes no unknown item. Destroy then drops the
  // manager, and the next use builds the stock again from that list.
  Save().GetPropsDataList()->push_back(engine::MakeShared<PropsData>(PropsData{999, 1}));
  Items().Destroy();
  EXPECT_EQ(Items().GetPropsCount(kFlour), 4);
  EXPECT_FALSE(Items().GetPropsData(999));
}

TEST_F(ItemsTest, ShelfPointsStopAtTheirCap) {
  Items().AddProps(kShelf, 98);
  // 98 and 5 would be 103; the cap keeps 100, and costs are taken from there.
  Items().AddProps(kShelf, 5);
  EXPECT_EQ(Items().GetPropsCount(kShelf), 100);
  Items().CostProps(kShelf, 30);
  EXPECT_EQ(Items().GetPropsCount(kShelf), 70);
}

TEST_F(ItemsTest, ASubstitutePaysForWhatIsMissing) {
  Items().AddPropsList({kTicket, 4, kFlour, 15});
  // 15 flour stand for 7 tickets with one left over, and 4 + 7 is 11. Paying 10 uses the 4 tickets
  // first, then 12 flour for the other 6, leaving 3.
  EXPECT_EQ(Items().GetPropsToSubstituteCount(kTicket), 11);
  Items().CostPropsToSubstituteCount(kTicket, 10);
  EXPECT_EQ(Items().GetPropsCount(kTicket), 0);
  EXPECT_EQ(Items().GetPropsCount(kFlour), 3);
}

TEST_F(ItemsTest, BoxesOpenOnGainOnlyAndAreShownOnce) {
  Items().AddProps(kFlourBox, 2);
  Items().AddProps(kEmptyBox, 1);
  EXPECT_EQ(Items().GetPropsCount(kFlour), 6);
  // An opened box leaves no stack of its own; two boxes of 3 flour leave just the 6.
  EXPECT_FALSE(Items().GetPropsData(kFlourBox));
  EXPECT_EQ(Items().ItemLists().Count(), 2);
  Items().ShowItemPanel(Items().ItemLists());
  EXPECT_THAT(Items().ItemLists(), IsEmpty());
}

TEST_F(ItemsTest, ADuplicateStaffPrizeGivesItsShardsOnce) {
  StaffManager::Instance().Init();
  // The first box hires the waiter and the second draws him again. The new hire is not in the item
  // list, so its one line is the shards.
  Items().AddProps(kStaffBox, 2);
  EXPECT_TRUE(StaffManager::Instance().IsUnlock(kWaiter));
  ASSERT_EQ(Items().ItemLists().Count(), 1);
  const RewardItemData line = Items().ItemLists()[0];
  EXPECT_EQ(line.type, LotteryItemType::Item);
  EXPECT_EQ(line.itemId, kShards);
  EXPECT_EQ(Items().GetPropsCount(kShards), line.num);
}

TEST_F(ItemsTest, EachDishItemIsOneResearchAndALossIsNone) {
  FoodManager& dishes = FoodManager::Instance();
  ASSERT_TRUE(dishes.IsUnlockFood(kFirstDish));
  Items().AddProps(kDish, 3);
  // The loss must neither research again nor take back one of the three.
  Items().AddProps(kDish, -1);
  Items().ShowItemPanel(Items().ItemLists());
  EXPECT_EQ(dishes.FoodShowList().Count(), 3);

  // A recipe is researched as often, but waits for no notice.
  const int exp = dishes.GetFoodData(kFirstDish)->Exp();
  Items().AddProps(kRecipe, 2);
  Items().AddProps(kRecipe, -2);
  // Two recipes bring the dish's repeat experience twice, and losing them takes nothing back.
  EXPECT_EQ(dishes.GetFoodData(kFirstDish)->Exp(), exp + 2 * dishes.GetFoodData(kFirstDish)->Config()->repeat);
  EXPECT_EQ(dishes.FoodShowList().Count(), 3);
}

TEST_F(ItemsTest, APrivilegeIsGrantedByAGainOnly) {
  SpecialRightsData& rights = Save().rightsData();
  Items().AddProps(kPrivilege, 0);
  Items().AddProps(kPrivilege, -1);
  EXPECT_FALSE(rights.IsHaveRights(2));
  Items().AddProps(kPrivilege, 1);
  EXPECT_TRUE(rights.IsHaveRights(2));
  // The loss before left the stack at 0, not at -1, so one gain makes 1.
  EXPECT_EQ(Items().GetPropsCount(kPrivilege), 1);
}

TEST_F(ItemsTest, AGroupWithoutPrizesGivesAnEmptyRecordThatStaysEmpty) {
  const LotteryManager& lottery = LotteryManager::Instance();
  const RewardItemData none = lottery.GetLotteryData(3);
  EXPECT_EQ(none.itemId, 0);
  EXPECT_EQ(none.type, LotteryItemType::None);
  // Handing out an empty record must give it back empty and, as the last check shows, bring nobody
  // to the roster.
  EXPECT_EQ(lottery.SetLotteryData(none).itemId, 0);
  EXPECT_EQ(lottery.GetLottery(99).type, LotteryItemType::None);
  EXPECT_THAT(StaffManager::Instance().StaffShowList(), IsEmpty());
}

TEST_F(ItemsTest, ARollOnTheBorderGoesToTheEarlierPrize) {
  int tickets = 0;
  for (int i = 0; i < 4000; ++i) tickets += LotteryManager::Instance().GetLotteryData(4).itemId == kTicket;
  // Half of the draws, not the 1500 that 3 in 8 would give: with rolls of 0 to 7 the ticket takes
  // 0 to 3, the border included.
  EXPECT_NEAR(tickets, 2000, 150);  // weights 3 and 5
}

TEST_F(ItemsTest, FloatingTipsLeaveOneAtATime) {
  const auto parent = engine::Node::Create("Tips");
  const auto texts = [&] {
    engine::List<std::string> shown;
    for (const auto& label : parent->GetComponentsInChildren<engine::Label>()) shown.push_back(label->Text());
    return shown;
  };
  auto& tips = TipsItemMoveManager::Instance();
  tips.AddItem(999, 5, {}, parent);
  tips.AddItem(999, -5, {}, parent);
  // After 0.25 seconds in two steps the first tip alone is out; 0.1 later the second has followed.
  // Both texts stay under the parent, the gain with its plus sign.
  tips.Update(0.1f);
  tips.Update(0.15f);
  EXPECT_THAT(texts(), ElementsAre("+5"));
  tips.Update(0.1f);
  EXPECT_THAT(texts(), ElementsAre("+5", "-5"));
}

}  // namespace
