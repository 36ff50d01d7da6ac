/*
 * Checks how a guest's favour turns into levels and how the rewards for them are paid out.
 */
#include "game/restaurant/guests/CustomerData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"

namespace {

using CustomerDataTest = GameTest;

TEST_F(CustomerDataTest, FavourCarriesOverLevelsAndEachRewardIsTakenOnce) {
  const auto& levels = GameDataHelp::Instance().GetAllCustomerLevelConfig();
  CustomerData guest(1);
  // Each level's cost is taken off in turn, which leaves level 2 with 1 point over.
  guest.AddFavoExp(levels[0]->exp + levels[1]->exp + 1);
  EXPECT_EQ(guest.FavoLv(), 2);
  EXPECT_EQ(guest.FavoExp(), 1);

  const int owned = PropsManager::Instance().GetPropsCount(levels[1]->reward);
  EXPECT_TRUE(guest.GetReward());
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(levels[1]->reward), owned + levels[1]->rewardNum);
  EXPECT_TRUE(guest.GetReward());
  EXPECT_FALSE(guest.GetReward());

  // Added to the 1 left over, this would overflow a plain int sum; the level must stop at the last
  // row.
  guest.AddFavoExp(std::numeric_limits<int>::max());
  EXPECT_EQ(guest.FavoLv(), levels.Count() - 1);
}

}  // namespace
