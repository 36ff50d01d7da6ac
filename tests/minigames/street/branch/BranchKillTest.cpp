#include <filesystem>

#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Error.h"
#include "engine/services/DataFolder.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "online/launcher/Launcher.h"
#include "play/Playthrough.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPending = 4321;

// A game killed at any frame keeps what its save last wrote. The data folder is copied as the disk holds it after so
// many frames of a collection, and each copy is played again: the cash waits in the store, or it is in the purse, once.
class BranchKillTest : public ::testing::Test {
 protected:
  void Boot(const fs::path& folder) {
    play::Options options;
    options.boot.dataFolder = folder;
    game_.emplace(options);
    game_->Start();
    const auto isPlaying = [] { return game::state() == GameState::Playing && !Launcher::Find(); };
    if (!game_->WaitUntil(isPlaying, 15)) throw engine::Error("the game did not get past its loading screen");
    GameDebug::Instance().isCloseGuide = true;
  }
  void Snapshot(const fs::path& to) {
    fs::create_directories(to);
    for (const auto& file : fs::directory_iterator(data_.Path())) {
      if (!file.path().string().ends_with("-shm")) fs::copy(file.path(), to / file.path().filename());
    }
  }

  engine::TemporaryFolder data_, copies_;
  std::optional<play::Playthrough> game_;
};

TEST_F(BranchKillTest, AKillAtAnyFrameOfACollectionLeavesTheCashInTheStoreOrPaidOnce) {
  Boot(data_.Path());
  MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetComplete();
  MonopolyMapMgr::Instance().OnSave();
  BranchStoreMgr& stores = BranchStoreMgr::Instance();
  const auto store = stores.GetBranchStoreData(1);
  ASSERT_TRUE(store && store->IsUnlock());
  store->_totalRewards = {1, kPending};
  // A full store stands still, so nothing more is credited while the save is written.
  store->_rewardCount = store->MaxRewardCount();
  stores.OnSave();
  game_->Wait(70);  // long enough for the save to be written
  const int gold = GameData::Instance().GetGold();

  stores.GetBranchStoreReward(1);
  ASSERT_EQ(GameData::Instance().GetGold(), gold + kPending);
  // Up to well within the minute after which the emptied store would earn again.
  const std::vector<int> frames = {0, 1, 2, 3, 4, 6, 8, 12, 30, 120, 3000};
  int done = 0;
  for (const int frame : frames) {
    game_->Step(frame - done);
    done = frame;
    Snapshot(copies_.Path() / std::to_string(frame));
  }
  game_.reset();

  int unpaid = 0, paid = 0;
  for (const int frame : frames) {
    Boot(copies_.Path() / std::to_string(frame));
    const int waiting = BranchStoreMgr::Instance().PendingCash();
    const bool isPaid = waiting == 0;
    EXPECT_TRUE(isPaid || waiting == kPending) << "killed " << frame << " frames after the collection";
    EXPECT_EQ(GameData::Instance().GetGold(), gold + (isPaid ? kPending : 0)) << "killed " << frame << " frames after";
    (isPaid ? paid : unpaid) += 1;
    game_.reset();
  }
  EXPECT_GT(paid, 0) << "no copy held the collection";
  EXPECT_GT(unpaid, 0) << "every copy already held the collection: no kill fell before the write";
}

}  // namespace
