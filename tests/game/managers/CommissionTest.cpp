/*
 * Follows commissions from the offered list through sending staff, finishing and collecting, with
 * the clock moved by hand instead of waited on. The tests drive the manager singletons directly:
 * they set a player level, hire staff, put offers into the live list, then call the refresh and
 * state checks themselves, since time passing changes a commission's state only once
 * CheckTaskState looks at it. Some tests restart the game to see what the save and the tables give
 * back.
 */
#include "data/config/rows/CommissionRows.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

constexpr int kPeriod = 4 * 3600;  // the refresh period of the tables
constexpr int kGold = PropsManager::ItemId::Cash;

// The accessors fetch the singleton on each call, so they can be used again after a Restart
// without holding on to an old reference.
class CommissionTest : public GameTest {
 protected:
  // Tables that a test gives in place of the game's, from its next boot on.
  void Prepare() override {
    // Empty during a test's first boot, because the test body assigns it later; a test that sets
    // it must call Restart for its tables to count.
    if (tables) tables();
  }
  static CommissionMgr& Commissions() { return CommissionMgr::Instance(); }
  static PropsManager& Items() { return PropsManager::Instance(); }
  static int64_t Now() { return Clock::UnixSeconds(); }
  // Follows the current clock, so expectations built on it hold only while the test stays within
  // the same UTC day.
  static int Midnight() { return static_cast<int>(Clock::UtcNow().Date().UnixSeconds()); }

  // Keeps the order of the live list and leaves out sent and finished commissions, so a row that
  // is both running and offered shows up once.
  static IntList Offered() {
    IntList ids;
    for (const auto& commission : Commissions().CommissionDatas()) {
      if (commission->taskState == CommissionState::NotDispatched) ids.push_back(commission->cfgId);
    }
    return ids;
  }
  std::function<void()> tables;

  // Bypasses the refresh: neither the row's unlock level nor an entry with the same id stands in
  // the way. The returned handle is the one in the list, so tests can watch its state change.
  static CommissionMgr::Commission Offer(int cfgId) {
    const auto offer = CommissionMgr::NewCommissionData(cfgId);
    Commissions().CommissionDatas().push_back(offer);
    return offer;
  }
  static engine::Shared<StaffData> Hire(int staffId, int level = 30) {
    const auto staff = StaffManager::Instance().AddOneStaffData(staffId);
    staff->OnUpLevel(level);
    return staff;
  }
  // The staff must be set before GetTask sends the commission, and SetStaffList comes last because
  // it gathers the busy staff from commissions already sent.
  static void Send(const CommissionMgr::Commission& commission, const IntList& staff) {
    commission->staffList = staff;
    CommissionMgr::GetTask(*commission);
    Commissions().OnSave();
    Commissions().SetStaffList();
  }
  static bool IsCandidate(const IntList& needJobs, const CommissionData& commission, int staffId) {
    return Commissions().GetStaffList(needJobs, commission).Any([&](const auto& staff) {
      return staff->Id() == staffId;
    });
  }
};

// The game's clock starts at 09:00 UTC, later than the first period's end at 04:00: the fixed first list shows, and the
// next look renews it on the grid of four-hour periods counted from midnight.
TEST_F(CommissionTest, TheFirstListIsFixedAndLaterPeriodsKeepToTheGrid) {
  LevelManager::Instance().SetPlayerLevel(13);
  Commissions().OnAutoRefresh();
  EXPECT_EQ(Offered(), (IntList{1, 2, 3}));
  EXPECT_EQ(Commissions().EndTime(), Midnight() + kPeriod);
  EXPECT_EQ(GameData::Instance().GetCommissionEndTime(), Commissions().EndTime());

  // The stored end, 04:00, has passed at 09:00, so this call renews; the period holding 09:00 runs
  // from 08:00 to 12:00, hence 3 * kPeriod.
  Commissions().OnAutoRefresh();
  EXPECT_EQ(Offered(), (IntList{4, 3, 2, 1})) << "every row open at level 13, the last row first";
  EXPECT_EQ(Commissions().EndTime(), Midnight() + 3 * kPeriod);

  Commissions().OnAutoRefresh();  // still within the period
  EXPECT_EQ(Commissions().EndTime(), Midnight() + 3 * kPeriod);

  // Three periods go by unseen: one renewal, and the period that holds the time now.
  Clock::Advance(TimeSpan::FromSeconds(3 * kPeriod + 600));
  // The time is now about 21:10, in the period from 20:00 to 24:00, which gives 6 * kPeriod. The
  // lower level takes row 4 off the list.
  LevelManager::Instance().SetPlayerLevel(12);
  Commissions().OnAutoRefresh();
  EXPECT_EQ(Offered(), (IntList{3, 2, 1}));
  EXPECT_EQ(Commissions().EndTime(), Midnight() + 6 * kPeriod);
}

TEST_F(CommissionTest, ARefreshKeepsTheRunningAndTheDoneAndOffersTheirRowsAgain) {
  LevelManager::Instance().SetPlayerLevel(12);
  Hire(101);
  const auto running = Offer(1);
  Send(running, {101});
  const auto done = Offer(2);
  done->taskState = CommissionState::Completed;
  Commissions().RefreshCommissionList();
  const auto& list = Commissions().CommissionDatas();
  // Two kept entries come first, then three fresh offers; rows 1 and 2 are offered again although
  // they also have a kept entry.
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list[0], running);
  EXPECT_EQ(list[1], done);
  EXPECT_EQ(Offered(), (IntList{3, 2, 1}));
  EXPECT_TRUE(Commissions().CommissionRefreshList().empty());
}

TEST_F(CommissionTest, ThePrivilegesBringRowsSoonerOnlyWhereTheRowSaysSo) {
  struct Case {
    IntList unlock;
    int silver, golden, level;
  };
  // The entries of unlock are the level without a privilege, with the silver one and with the
  // golden one. A missing third entry gives golden nothing of its own: {20, 15} with golden alone
  // stays at 20, while {20, 15, 10} with silver alone gives 15.
  const Case cases[] = {
      {{20}, 1, 1, 20},     {{20, 15}, 0, 0, 20},     {{20, 15}, 1, 0, 15},     {{20, 15}, 0, 1, 20},
      {{20, 15}, 1, 1, 15}, {{20, 15, 10}, 0, 1, 10}, {{20, 15, 10}, 1, 0, 15}, {{20, 15, 10}, 0, 0, 20},
  };
  for (const Case& c : cases) {
    // Adds the difference to the count left by the previous case, which is -1 when a privilege has
    // to go. The literal ids must match the enumerators, or the counts would drift from case to
    // case.
    Items().AddProps(PropsManager::ItemId::AdvancedPrivilege, c.silver - Items().GetPropsCount(40002));
    Items().AddProps(PropsManager::ItemId::SupremePrivilege, c.golden - Items().GetPropsCount(40003));
    Korvel::ContractsConfig row;
    row.unlock = c.unlock;
    EXPECT_EQ(CommissionMgr::UnlockLevel(row), c.level) << c.unlock.Count() << " entries, " << c.silver << c.golden;
  }
}

TEST_F(CommissionTest, StaffOnACommissionAreOfferedNowhereElseUntilTheRewardIsCollected) {
  LevelManager::Instance().SetPlayerLevel(12);
  Hire(110);                     // quick and charming
  const auto picnic = Offer(1);  // one charming
  const auto market = Offer(2);  // one quick
  EXPECT_TRUE(IsCandidate({1}, *market, 110));

  // Without GetTask the commission stays NotDispatched, so SetStaffList passes over its staff.
  picnic->staffList = {110};  // chosen, then left in the detail panel
  Commissions().SetStaffList();
  EXPECT_TRUE(IsCandidate({1}, *market, 110)) << "a choice that was never sent binds nobody";

  Send(picnic, {110});
  EXPECT_EQ(Commissions().StaffList(), (IntList{110}));
  EXPECT_FALSE(IsCandidate({1}, *market, 110));
  EXPECT_EQ(picnic->endTime - picnic->taskStartTime, 30 * 60);

  Commissions().CheckTaskState();
  EXPECT_EQ(picnic->taskState, CommissionState::Dispatched);
  // Exactly the length of the job: reaching the end time is enough to complete it.
  Clock::Advance(TimeSpan::FromMinutes(30));
  int completions = 0;
  // Counts completions, so the second CheckTaskState shows that a finished commission is not
  // announced again. The lambda refers to a local and is removed before the restart.
  game::event().Add(&playthrough, MsgType::GetCommissionTaskReward, [&] { ++completions; });
  Commissions().CheckTaskState();
  Commissions().CheckTaskState();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Commissions().IsGetReward());

  const int gold = Items().GetPropsCount(kGold);
  Commissions().GetTaskReward(picnic);
  // The repeated call must pay nothing: the balance rises by 6000, not 12000.
  Commissions().GetTaskReward(picnic);
  EXPECT_EQ(Items().GetPropsCount(kGold), gold + 6000);
  EXPECT_FALSE(Commissions().CommissionDatas().Contains(picnic));
  EXPECT_TRUE(IsCandidate({1}, *market, 110));
  game::event().RemoveAll(&playthrough);

  Restart();  // the reward and the end of the commission were stored together
  EXPECT_EQ(Items().GetPropsCount(kGold), gold + 6000);
  EXPECT_EQ(Commissions().CommissionDatas().Count(), 1);
  EXPECT_TRUE(Commissions().StaffList().empty());
}

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the staff sent out at each
// move: the job ends within its length and pays once, and the list is renewed within a period of any move.
TEST_F(CommissionTest, SeededClockWalksEndEveryJobWithinItsLengthAndRenewTheListOnTime) {
  LevelManager::Instance().SetPlayerLevel(12);
  Hire(110);
  Commissions().OnAutoRefresh();
  WalkTheClock(150, 3.0 * kPeriod, kPeriod + 1.0, [&](const ClockMove& move) {
    ClockWalk::SetClocks(move.utc);
    Commissions().CheckTaskState();
    // Collecting takes a commission out of CommissionDatas, so the loop goes over the result of
    // Where and not over the list itself.
    for (const auto& commission : Commissions().CommissionDatas().Where(
             [](const auto& c) { return c->taskState == CommissionState::Completed; })) {
      CommissionMgr::Instance().GetTaskReward(commission);
    }
    Commissions().OnAutoRefresh();
    // After a jump backwards the old end could lie far ahead; the refresh has to pull it back to
    // within one period.
    ASSERT_LE(Commissions().EndTime() - Now(), kPeriod) << move.name << ": the next renewal is too far";
    const auto job = Offer(1);
    Send(job, {110});
    const int length = CommissionMgr::TaskTime(*job);
    // With a commission as argument EndTime gives the seconds left, not a point in time as the
    // manager's own EndTime does.
    ASSERT_LE(CommissionMgr::EndTime(*job), length) << move.name;
    const int64_t renewal = Commissions().EndTime();
    // An older job may also complete in the check below, but it is collected only at the next
    // move, so the change in gold comes from this job alone.
    const int claimed = Items().GetPropsCount(kGold);
    ClockWalk::Play(move.playedSeconds);
    Commissions().CheckTaskState();
    const bool ended = move.playedSeconds >= length;
    ASSERT_EQ(job->taskState, ended ? CommissionState::Completed : CommissionState::Dispatched) << move.name;
    // Called whether or not the job has ended: an unfinished one must pay nothing, a finished one
    // only the first time.
    CommissionMgr::Instance().GetTaskReward(job);
    CommissionMgr::Instance().GetTaskReward(job);
    ASSERT_EQ(Items().GetPropsCount(kGold), claimed + (ended ? 6000 : 0)) << move.name << ": paid once";
    Commissions().OnAutoRefresh();
    // A renewal is due only once the clock has reached the end noted before the time was played.
    if (Now() >= renewal) {
      ASSERT_GT(Commissions().EndTime(), Now()) << move.name << ": not renewed";
    }
  });
}

TEST_F(CommissionTest, OnceEveryMarkingIsMetTheEmptySlotsTakeAnyoneWhoSuits) {
  tables = [] {
    // Two slots, a minimum level of 5 and the markings 1 and 3; staff hired at the default level
    // 30 pass, the one at level 3 does not.
    ProvideTable<Korvel::ContractsConfig>(
        "id,name,quality,time,stafflevel,staffquality,staffnum,marking,reward,unlock\n"
        "1,2094101,1,60000,5,1,2,1|1|3|1,1|100,1\n");
  };
  Restart();
  Hire(101);     // quick and charming: both markings at once
  Hire(103);     // careful only
  Hire(104, 3);  // quick and strong, but below the level asked
  Hire(105);     // careful and strong
  const auto job = Offer(1);
  EXPECT_FALSE(IsCandidate({1, 3}, *job, 103)) << "a marking is still short";
  EXPECT_TRUE(IsCandidate({1, 3}, *job, 101));
  job->staffList = {101};
  // An empty needJobs means that no marking is short any more, so one skill no longer matters;
  // level, a free slot and not being chosen already still do.
  EXPECT_TRUE(IsCandidate({}, *job, 103));
  EXPECT_TRUE(IsCandidate({}, *job, 105));
  EXPECT_FALSE(IsCandidate({}, *job, 104));
  EXPECT_FALSE(IsCandidate({}, *job, 101));
  job->staffList = {101, 103};
  EXPECT_FALSE(IsCandidate({}, *job, 105)) << "every slot filled";
}

TEST_F(CommissionTest, ACommissionWhoseRowIsGoneIsDroppedAndAPeriodOfNothingCountsAsASecond) {
  Hire(101);
  auto stray = CommissionMgr::NewCommissionData(999);
  stray->taskState = CommissionState::Dispatched;
  stray->staffList = {101};
  // Put straight into the stored list and marked for saving, so that the restart loads both: the
  // one without a row must go and free staff 101, the other must stay.
  GameData::Instance().GetCommissionDataList().push_back(stray);
  GameData::Instance().GetCommissionDataList().push_back(CommissionMgr::NewCommissionData(2));
  GameData::SetDirty();
  tables = [] { ProvideTable<Korvel::ContractsGlobalConfig>("id,info\n1,0\n2,300000\n3,2|20\n6,1\n"); };
  Restart();
  ASSERT_EQ(Commissions().CommissionDatas().Count(), 1);
  EXPECT_EQ(Commissions().CommissionDatas()[0]->cfgId, 2);
  EXPECT_TRUE(Commissions().StaffList().empty());

  LevelManager::Instance().SetPlayerLevel(12);
  Commissions().OnAutoRefresh();
  // The first call shows the fixed list and the second renews it. With zero taken as one second,
  // the next step of the grid is Now() + 1.
  Commissions().OnAutoRefresh();
  EXPECT_EQ(Commissions().EndTime(), Now() + 1);
}

TEST_F(CommissionTest, TheGoldenBookShortensEveryCommission) {
  const auto job = CommissionMgr::NewCommissionData(4);  // 45 minutes
  EXPECT_EQ(CommissionMgr::TaskTime(*job), 2700);
  // Owning the item is enough, as TaskTime works the length out on each call: 2700 * 0.8 = 2160.
  Items().AddProps(PropsManager::ItemId::SupremePrivilege, 1);
  EXPECT_EQ(CommissionMgr::TaskTime(*job), 2160);
}

}  // namespace
