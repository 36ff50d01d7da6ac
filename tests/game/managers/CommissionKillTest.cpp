#include <filesystem>

#include "engine/core/Error.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "online/launcher/Launcher.h"
#include "play/Playthrough.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSharpeningClass = 6;  // one careful member of staff for an hour; pays a card
constexpr int kClassCard = 60001;

// A game killed at any frame keeps what its save last wrote. The data folder is copied as the disk holds it after so
// many frames of a collection, and each copy is played again: the job is there and unpaid, or gone and paid, once.
class CommissionKillTest : public ::testing::Test {
 protected:
  struct Seen {
    bool isCollected = false;
    bool isOwed = false;
    int cards = 0;
  };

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
      // The index of the write-ahead log is rebuilt from the log by whoever opens the copy.
      if (!file.path().string().ends_with("-shm")) fs::copy(file.path(), to / file.path().filename());
    }
  }
  Seen Look() {
    Seen seen;
    seen.cards = PropsManager::Instance().GetPropsCount(kClassCard);
    for (const auto& commission : CommissionMgr::Instance().CommissionDatas()) {
      if (commission->cfgId == kSharpeningClass) seen.isOwed = commission->taskState == CommissionState::Completed;
    }
    seen.isCollected = !seen.isOwed;
    return seen;
  }

  engine::TemporaryFolder data_, copies_;
  std::optional<play::Playthrough> game_;
};

TEST_F(CommissionKillTest, AKillAtAnyFrameOfACollectionLeavesTheJobUnpaidOrPaidOnce) {
  Boot(data_.Path());
  LevelManager::Instance().SetPlayerLevel(14);
  StaffManager::Instance().AddOneStaffData(103)->OnUpLevel(30);  // careful
  CommissionMgr& commissions = CommissionMgr::Instance();
  const auto job = CommissionMgr::NewCommissionData(kSharpeningClass);
  commissions.CommissionDatas().push_back(job);
  job->staffList = {103};
  CommissionMgr::GetTask(*job);
  commissions.OnSave();
  commissions.SetStaffList();
  engine::Clock::Advance(engine::TimeSpan::FromHours(1));
  commissions.CheckTaskState();
  ASSERT_EQ(job->taskState, CommissionState::Completed);
  game_->Wait(70);  // long enough for the save to be written

  commissions.GetTaskReward(job);
  const std::vector<int> frames = {0, 1, 2, 3, 4, 6, 8, 12, 30, 120, 4000};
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
    const Seen seen = Look();
    EXPECT_EQ(seen.cards, seen.isCollected ? 1 : 0) << "killed " << frame << " frames after the collection";
    (seen.isCollected ? paid : unpaid) += 1;
    if (seen.isCollected) {
      EXPECT_TRUE(CommissionMgr::Instance().StaffList().empty()) << frame;
    }
    game_.reset();
  }
  EXPECT_GT(paid, 0) << "no copy held the collection";
  EXPECT_GT(unpaid, 0) << "every copy already held the collection: no kill fell before the write";
}

}  // namespace
