#include <functional>
#include <map>
#include <string>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/PropsData.h"
#include "engine/scene/Node.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/market/panels/MarketSlotsPanel.h"
#include "minigames/slots/FruitSlots.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyItem.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kPrizeGroup = 9101;
constexpr int kWaiter = 105;
// A dish whose id is also an item's, the intermediate recipe guide: a dish taken for an item would hand one out.
constexpr int kDish = 10001;
constexpr float kOneSpin = 9;  // seconds for the wheel's light to run round, stop, blink and pay

enum class Prize { OwnedStaff, Dish };

std::string PrizeName(const testing::TestParamInfo<Prize>& info) {
  return info.param == Prize::OwnedStaff ? "OwnedStaff" : "Dish";
}

// Every stack of the inventory that holds something.
std::map<int, int> Stacks() {
  std::map<int, int> held;
  if (const auto stacks = GameData::Instance().GetPropsDataList()) {
    for (const auto& stack : *stacks) {
      if (stack && stack->num > 0) held[stack->id] += stack->num;
    }
  }
  return held;
}

// How far the dish's research has come: level, then experience; 0 while it is unknown.
long DishProgress() {
  const auto dish = FoodManager::Instance().GetFoodData(kDish);
  return dish ? 1 + dish->Level() * 1000000L + dish->Exp() : 0;
}

// Every street prize drawn from one lottery group that holds a member of staff already hired, or a dish. The group
// is the wheel's, the street level's reward, the chests' and the one drawn after an event.
class StreetPrizeTest : public GameTest, public testing::WithParamInterface<Prize> {
 protected:
  void Prepare() override {
    const std::string prize = GetParam() == Prize::OwnedStaff ? "1,0,105,0,1,1" : "3,0,0,10001,1,1";
    ProvideTable<Korvel::LotteryConfig>("id,subid,type,itemid,staffid,foodid,itemnum,weights\n1,9101," + prize);
    ProvideTable<Korvel::MarketLotteryConfig>("id,cost,lottery\n1,,9101|1|9101|1");
    // Every street level is reached without an investment and rewards with a draw from the group.
    ProvideTable<Korvel::StreetLevelConfig>(
        "id,level,celllevel,attr,reward,lottery,kudos\n"
        "1,1,1|1|1|1|1|1,0|0|0|0|0|0,,9101,10000\n"
        "2,2,1|1|1|1|1|1,0|0|0|0|0|0,,9101,10000\n"
        "3,3,1|1|1|1|1|1,0|0|0|0|0|0,,9101,10000\n");
    // The game's own, but for row 14: every event that ends is followed by a draw from the group.
    ProvideTable<Korvel::StreetGlobalConfig>(
        "id,param\n1,600000|1\n2,1|1|2|10|5|30\n3,30\n4,60000\n5,1000\n6,10000\n7,4\n8,1|3\n9,100\n10,100\n11,10\n"
        "12,10\n13,10\n14,10000|9101\n15,10|30\n16,1\n17,1|1\n18,5\n19,1|6\n20,3\n"
        "21,2220070|2220071|2220072|2220073|2220074\n22,2000\n23,1000\n");
  }
};

TEST_P(StreetPrizeTest, ADrawnPrizeIsAppliedByTheDrawAloneAndGrantsNoItemOfItsId) {
  StaffManager& staff = StaffManager::Instance();
  if (!staff.IsUnlock(kWaiter)) staff.AddStaffList(kWaiter, 1);
  ASSERT_TRUE(staff.IsUnlock(kWaiter));
  ASSERT_TRUE(FoodManager::Instance().IsUnlockFood(kDish)) << "a known dish gains research";
  // What the draw itself hands out: the shards of someone already hired, or what researching a known dish again
  // brings.
  const auto shards = GameDataHelp::Instance().GetStaffConfigById(kWaiter)->fragment;
  const auto repeat = GameDataHelp::Instance().GetFoodConfigById(kDish)->repeatItem;
  ASSERT_EQ(shards.Count(), 2);
  ASSERT_EQ(repeat.Count(), 2);

  struct Caller {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> draw;
  };
  const Caller callers[] = {
      {"the wheel", [] { GameData::Instance().SetIsFirstMarketLottery(); },
       [this] {
         const auto panel = Korvel::UIManager::Instance().Show<MarketSlotsPanel>();
         Step();
         const auto wheel = panel->GetComponentInChildren<FruitSlots>();
         ASSERT_EQ(wheel->SlotsState(), FruitSlots::State::Rolling);
         RunFor(kOneSpin);
         ASSERT_EQ(wheel->SlotsState(), FruitSlots::State::Idle);
         panel->Hide();
         Step();
       }},
      {"the street level's reward", [] {},
       [] {
         MonopolyManager& street = MonopolyManager::Instance();
         const int level = street.StreetLevel();
         street.StreetUpLevel();
         ASSERT_EQ(street.StreetLevel(), level + 1);
       }},
      {"a chest", [] {},
       [] { engine::Node::Create("chest")->AddComponent<MonopolyItem>()->GetProbabilityRewards({kPrizeGroup}, true); }},
      {"the prize after an event",
       [this] {
         MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
         Await("MonopolyPanel/roll");
         RunFor(2);
       },
       [this] {
         game::event().Send(MsgType::MonopolyEventEnd, true);
         Step(2);
       }},
  };
  for (const Caller& caller : callers) {
    SCOPED_TRACE(caller.name);
    caller.setUp();
    const std::map<int, int> before = Stacks();
    const int hired = staff.StaffList().Count();
    const long research = DishProgress();
    caller.draw();

    std::map<int, int> expected = before;
    if (GetParam() == Prize::OwnedStaff) {
      expected[shards[0]] += shards[1];  // once, by the draw
    } else {
      expected[repeat[0]] += repeat[1];
      EXPECT_GT(DishProgress(), research) << "the dish is researched";
    }
    EXPECT_EQ(Stacks(), expected);
    EXPECT_EQ(staff.StaffList().Count(), hired);
  }
}

// A chest pays no item for such a prize, but shows what it drew where it drew it, as a chest's own items show.
TEST_P(StreetPrizeTest, AChestShowsWhatItDrewAtItsStop) {
  StaffManager& staff = StaffManager::Instance();
  if (!staff.IsUnlock(kWaiter)) staff.AddStaffList(kWaiter, 1);
  const std::string shown = GetParam() == Prize::OwnedStaff ? "GetEverythingPanel" : "ResearchNoticePanel";
  ASSERT_TRUE(play::FindShown(shown).empty());

  engine::Node::Create("chest")->AddComponent<MonopolyItem>()->GetProbabilityRewards({kPrizeGroup}, true);
  Step(2);
  EXPECT_FALSE(play::FindShown(shown).empty()) << "the shards of the one already hired, or the dish researched";
}

INSTANTIATE_TEST_SUITE_P(Draws, StreetPrizeTest, testing::Values(Prize::OwnedStaff, Prize::Dish), PrizeName);

}  // namespace
