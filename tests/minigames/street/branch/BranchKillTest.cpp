#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "data/save/records/StreetMapRecords.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"

namespace {

constexpr int kPending = 4321;

// A game killed at any frame of a collection keeps the cash in the store, or has it in the purse, once.
class BranchKillTest : public GameTest {};

TEST_F(BranchKillTest, AKillAtAnyFrameOfACollectionLeavesTheCashInTheStoreOrPaidOnce) {
  MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetComplete();
  MonopolyMapMgr::Instance().OnSave();
  BranchStoreMgr& stores = BranchStoreMgr::Instance();
  const auto store = stores.GetBranchStoreData(1);
  ASSERT_TRUE(store && store->IsUnlock());
  store->_totalRewards = {1, kPending};
  // A full store stands still, so nothing more is credited while the save is written.
  store->_rewardCount = store->MaxRewardCount();
  stores.OnSave();
  RunFor(70);  // long enough for the save to be written
  const auto look = [] {
    return std::vector<int>{BranchStoreMgr::Instance().PendingCash(), GameData::Instance().GetGold()};
  };
  const std::vector<int> before = look();
  ASSERT_EQ(before[0], kPending);

  stores.GetBranchStoreReward(1);
  const std::vector<int> after = {0, before[1] + kPending};
  ASSERT_EQ(look(), after);
  KillAtFrames kills;
  // Up to well within the minute after which the emptied store would earn again.
  kills.Copy(playthrough, {0, 1, 2, 3, 4, 6, 8, 12, 30, 120, 3000});
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

}  // namespace
