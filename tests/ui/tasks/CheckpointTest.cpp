#include "data/config/ConfigTables.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/roles/RoleManager.h"
#include "support/KillAtFrames.h"
#include "support/RestaurantTest.h"
#include "support/Tables.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/tasks/CheckpointPanels.h"

namespace {

constexpr int kWaiter = 101, kOtherWaiter = 109, kChef = 108, kOtherChef = 107, kCashier = 103;
constexpr int kOwnedDish = 10001, kMissingDish = 10045;
using Job = StaffData::StaffJobType;

// Two checkpoints that any new restaurant can win: three waiters and a chef wanted, then a lone waiter.
class CheckpointTest : public RestaurantTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::LevelConfig>(
        "id,name,des,icon,limitlevel,food,target,chef_num,reward,win_talk,lose_talk,customer\n"
        "1,2141001,2141002,hud_judges,1,10001|10045,1,1|3|6|1,2|10|1|500,2141020,2141030,90\n"
        "2,2141001,2141003,hud_judges,1,10001,1,1|1,2|20,2141021,2141031,90");
  }
  void SetUp() override {
    RestaurantTest::SetUp();
    FunctionMgr::Instance().OpenAllFunction();
    for (const int staff : {kWaiter, kOtherWaiter, kChef, kOtherChef, kCashier}) Roster().AddOneStaffData(staff);
  }

  using GameTest::Await;
  using RestaurantTest::Await;

  static CheckpointMgr& Checkpoint() { return CheckpointMgr::Instance(); }
  static StaffManager& Roster() { return StaffManager::Instance(); }
  static int Diamonds() { return GameData::Instance().GetDiamond(); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static Table& JudgesTable() {
    return *FacilityInstanceManager::Instance().GetAllTables().Find([](const auto& table) { return table->IsCheck(); });
  }
  // From the badge over the judges' table to the start of the challenge.
  void StartFromTheBadge() {
    SkipMgr::LookAtCheckpoint();
    Tap("TableCheckHudItem/bubble");
    Await("LevelPanel/start");
    Tap("LevelPanel/start");
    RunFor(0.5f);
  }
};

// A restaurant short of the challenges' level: the judges' table says what opens them and says it again on a tap, and
// turns to the challenge's badge once they open.
class ShutCheckpointTest : public CheckpointTest {
 protected:
  void SetUp() override { RestaurantTest::SetUp(); }
};

TEST_F(ShutCheckpointTest, TheJudgesTableSaysWhatOpensTheChallengesTillTheyOpen) {
  const std::string terms = FunctionMgr::Instance().LockText(FunctionOpenId::Checkpoint);
  ASSERT_FALSE(terms.empty());
  SkipMgr::LookAtCheckpoint();
  Await("TableCheckLockHudItem/lock");
  EXPECT_FALSE(Shows("TableCheckHudItem/bubble"));
  EXPECT_EQ(play::FindShown("TableCheckLockHudItem/lock/sign/text").at(0)->GetComponent<engine::Label>()->Text(),
            terms);
  Tap("TableCheckLockHudItem/lock");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(), terms);
  EXPECT_FALSE(Shows("LevelPanel"));

  FunctionMgr::Instance().OpenAllFunction();
  Await("TableCheckHudItem/bubble");
  EXPECT_FALSE(Shows("TableCheckLockHudItem/lock"));
}

TEST_F(CheckpointTest, TheTeamIsPickedByJobAndScoresItsDishesAndItsStaff) {
  Checkpoint().InitStaffSelect(Checkpoint().GetStaffList());
  // Two waiters are all the roster has of three wanted, and the best chef fills the team's last place.
  EXPECT_EQ(Checkpoint().GetStaffJobNum(Job::Waiter), 2);
  EXPECT_EQ(Checkpoint().GetStaffJobNum(Job::Chef), 1);
  EXPECT_FALSE(Checkpoint().IsSelectedStaff(Roster().GetStaffData(kCashier)->Id()));
  EXPECT_FALSE(Checkpoint().IsMaxStaff(Job::Waiter));
  EXPECT_TRUE(Checkpoint().IsMaxStaff(Job::Chef));

  const int picked = Checkpoint().GetStaffIdCount();
  Checkpoint().RemoveStaffSelected(Roster().GetStaffData(kCashier)->Id(), Job::Cashier);
  EXPECT_EQ(Checkpoint().GetStaffIdCount(), picked);

  // The dish the restaurant lacks scores nothing; the team's own scores come on top.
  const auto dish = FoodManager::Instance().GetFoodData(kOwnedDish);
  ASSERT_TRUE(dish);
  ASSERT_FALSE(FoodManager::Instance().GetFoodData(kMissingDish));
  int team = 0;
  for (const int id : Checkpoint().StaffIds()) team += Roster().GetStaffData(id)->Score();
  EXPECT_EQ(Checkpoint().CurCount(), Checkpoint().GetStaffFoodScore(dish->SubType(), dish->Score()) + team);

  // Without a chef a dish scores as it stands.
  for (const int id : Checkpoint().StaffIds()) {
    if (Roster().GetStaffData(id)->JobType() == Job::Chef) Checkpoint().RemoveStaffSelected(id, Job::Chef);
  }
  EXPECT_EQ(Checkpoint().GetStaffFoodScore(dish->SubType(), 40.5f), 40);
  EXPECT_FALSE(Checkpoint().IsMaxStaff(Job::Chef));
}

TEST_F(CheckpointTest, AChallengeFromTheBadgeToItsResultIsJudgedAndPaidOnce) {
  StartFromTheBadge();
  // The panel goes as the judges set off, so that no second group can be sent.
  EXPECT_FALSE(Shows("LevelPanel"));
  EXPECT_TRUE(Shows("WaitPatronHudItem"));
  Await([] { return Shows("CheckStaffUI/card"); });
  Await([] { return Shows("CheckPayHudItem/bubble"); }, 120);

  const int before = Diamonds();
  const engine::Shared<OrderForm> order = JudgesTable().Order();
  Tap("CheckPayHudItem/bubble");
  Await("LevelResultPanel/confirm");
  EXPECT_TRUE(Shows("LevelResultPanel/win"));
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_EQ(Checkpoint().CheckLevel(), 2);
  EXPECT_EQ(GameData::Instance().GetCurCheckpointLevel(), 2);

  // Closed another way and shown again for the same visit, it only tells the same result.
  Korvel::UIManager::Instance().Hide("LevelResultPanel");
  Korvel::UIManager::Instance().Show<LevelResultPanel>({.param = order});
  RunFor(0.5f);
  EXPECT_TRUE(Shows("LevelResultPanel/win"));
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_EQ(Checkpoint().CheckLevel(), 2);

  Tap("LevelResultPanel/confirm");
  Await([] { return !JudgesTable().Order() && Shows("TableCheckHudItem/bubble"); });
  EXPECT_EQ(Diamonds(), before + 10);
}

TEST_F(CheckpointTest, JudgesWhoGetNoTableLeaveTheChallengeToStartAgain) {
  Restaurant::Instance().WaitCustomGroupCount = 1000;  // a full queue: they turn back at the door
  StartFromTheBadge();
  Await([] { return !Shows("WaitPatronHudItem") && Shows("TableCheckHudItem/bubble"); }, 60);
  Restaurant::Instance().WaitCustomGroupCount = 0;
  EXPECT_EQ(Checkpoint().CheckLevel(), 1);
  EXPECT_FALSE(JudgesTable().GetCustomerGroup());

  StartFromTheBadge();
  EXPECT_TRUE(Shows("WaitPatronHudItem"));
}

TEST_F(CheckpointTest, PastTheLastCheckpointThereIsNothingToPlayNowOrAfterARestart) {
  Checkpoint().SetCheckLevel(2);
  StartFromTheBadge();
  Await([] { return Shows("CheckPayHudItem/bubble"); }, 120);
  Tap("CheckPayHudItem/bubble");
  Await("LevelResultPanel/confirm");
  EXPECT_TRUE(Shows("LevelResultPanel/win"));
  EXPECT_EQ(Checkpoint().CheckLevel(), 3);
  EXPECT_FALSE(Checkpoint().CheckCfg());
  EXPECT_TRUE(Checkpoint().GetAllRewardIds().empty());
  EXPECT_TRUE(Checkpoint().GetJobTypeList().empty());
  EXPECT_TRUE(Checkpoint().GetCurCheckFoodIds().empty());

  Tap("LevelResultPanel/confirm");
  Await([] { return !JudgesTable().Order(); });
  RunFor(1);
  EXPECT_FALSE(Shows("TableCheckHudItem/bubble"));
  Korvel::UIManager::Instance().Show<LevelPanel>({.param = engine::Ref<Table>(&JudgesTable())});
  RunFor(0.5f);
  EXPECT_FALSE(Shows("LevelPanel"));

  Restart();
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_EQ(Checkpoint().CheckLevel(), 3);
  EXPECT_FALSE(Checkpoint().CheckCfg());
  SkipMgr::LookAtCheckpoint();
  RunFor(1);
  EXPECT_FALSE(Shows("TableCheckHudItem/bubble"));
}

TEST_F(CheckpointTest, AWinSurvivesARestartAndIsNotPaidAgain) {
  StartFromTheBadge();
  Await([] { return Shows("CheckPayHudItem/bubble"); }, 120);
  const int before = Diamonds();
  Tap("CheckPayHudItem/bubble");
  Await("LevelResultPanel/confirm");

  Restart();
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_EQ(Checkpoint().CheckLevel(), 2);
  SkipMgr::LookAtCheckpoint();
  Await("TableCheckHudItem/bubble");
  EXPECT_FALSE(Shows("CheckPayHudItem/bubble"));
}

// Killed as the judges' bill is settled, the game finds the win paid with the next checkpoint up, or neither.
TEST_F(CheckpointTest, AKillAtAnyFrameOfTheResultPaysTheWinOnceOrNotAtAll) {
  StartFromTheBadge();
  Await([] { return Shows("CheckPayHudItem/bubble"); }, 120);
  RunFor(70);  // the save holds all that came before
  const auto look = [] { return std::vector<int>{Diamonds(), GameData::Instance().GetCurCheckpointLevel()}; };
  const std::vector<int> before = look();
  Tap("CheckPayHudItem/bubble");
  KillAtFrames kills;
  kills.Copy(playthrough, {0, 1, 2, 3, 5, 10, 30, 60, 120, 600, 4200});
  const std::vector<int> after = look();
  ASSERT_EQ(after, (std::vector<int>{before[0] + 10, before[1] + 1}));
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look, [this] { Prepare(); }), before, after), "");
}

// With the table taken and the queue full of real guests, the judges turn back at the door.
TEST_F(CheckpointTest, JudgesTurnedAwayByARealQueueLeaveTheChallengeToStartAgain) {
  LevelManager::Instance().SetPlayerLevel(3);  // from here guests wait in the queue for their whole patience
  Restaurant& restaurant = Restaurant::Instance();
  const int room = LevelManager::Instance().PlayerLevelConfig()->queue;
  Await([&] { return FirstTable().GetCustomerGroup() && restaurant.WaitCustomGroupCount >= room; }, 240);

  StartFromTheBadge();
  // The judges are sent by the badge itself, outside the restaurant's own count of groups.
  const auto findJudges = [] {
    return RoleManager::Instance().GetNode().GetComponentsInChildren<CustomerGroup>(true).Find(
        [](const auto& group) { return group->GetNode().IsActiveSelf() && group->checkTable.Get() == &JudgesTable(); });
  };
  const engine::Ref<CustomerGroup> judges = findJudges();
  ASSERT_TRUE(judges);
  bool seated = false, queueFull = true;
  Await(
      [&] {
        if (!findJudges()) return true;
        seated = seated || judges->GetTable();
        queueFull = queueFull && restaurant.WaitCustomGroupCount >= room;
        return false;
      },
      120);
  ASSERT_FALSE(seated) << "the queue emptied before the judges came";
  ASSERT_TRUE(queueFull);
  Await([] { return !Shows("WaitPatronHudItem") && Shows("TableCheckHudItem/bubble"); });
  EXPECT_EQ(Checkpoint().CheckLevel(), 1);
  EXPECT_FALSE(JudgesTable().GetCustomerGroup());
  EXPECT_FALSE(JudgesTable().Order());

  // Once the queue has room, the same challenge starts from the badge again.
  Await([&] { return restaurant.WaitCustomGroupCount < room; }, 240);
  StartFromTheBadge();
  EXPECT_TRUE(Shows("WaitPatronHudItem"));
  EXPECT_TRUE(findJudges());
}

}  // namespace

namespace {

// Rosa speaks when each feature opens: rush orders at level 18, the judges' table at level 20.
class ChallengeGuidesTest : public GameTest {
 protected:
  ChallengeGuidesTest() { closesGuides = false; }
};

TEST_F(ChallengeGuidesTest, RosaIntroducesRushOrdersAndTheJudgesWhenTheyOpen) {
  // The lessons of the levels on the way are behind the player; these two come one at a time, some play apart.
  for (const auto& row : game::cfg().GuideConfig().DataList()) {
    if (row->id != 24 && row->id != 3) Core::GuideManager::Instance().PassGuide(row->id);
  }
  for (const int walkthrough : {4, 8}) GameData::Instance().RecordParallelGuideId(walkthrough);
  if (const auto walkthroughs = GuideManager::Find()) walkthroughs->UpdateParallelGuidePool();
  for (const auto& [level, guide] : {std::pair{18, 24}, std::pair{20, 3}}) {
    LevelManager::Instance().SetPlayerLevel(level);
    Core::GuideManager& guides = Core::GuideManager::Instance();
    const bool heard = playthrough.WaitUntil(
        [&] {
          // Another feature of the same level may speak first: its words are read and tapped away.
          if (guides.isOpen() && guides.GuideId() != guide) playthrough.Tap({540, 960});
          // So may her story, which is read as a player would, and the sign-in of level 5, which is closed.
          if (!guides.isOpen() && !play::FindShown("PlotPanel/page").empty()) Tap("PlotPanel/page");
          if (!guides.isOpen()) Korvel::UIManager::Instance().Hide("SignPanel");
          return guides.isOpen() && guides.GuideId() == guide;
        },
        60);
    EXPECT_TRUE(heard) << "guide " << guide << " at level " << level;

    for (int page = 0; page < 10 && guides.isOpen() && guides.GuideId() == guide; ++page) {
      playthrough.Tap({540, 960});
      RunFor(1.5f);
    }
    EXPECT_FALSE(guides.isOpen() && guides.GuideId() == guide) << "guide " << guide << " did not end at taps";
  }
}

}  // namespace
