/*
 * Tests the income of the street's branch stores, the posting of staff to their slots, and the
 * screens that show both. The fixture loads small hand-written tables, then opens a store by
 * completing its map, posts staff through StaffManager and drives income by calling UpdateReward.
 * Time passes by moving the clock or by setting a record's stored times back, so expected sums
 * follow from whole intervals. Stores, staff, maps and purse are singletons, so a change made
 * through one shows in the others within a test. Screen tests open a panel and let frames run
 * before looking nodes up by name.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTables.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyFendianPanel.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "minigames/street/branch/MonopolyStaffWorkView.h"
#include "online/GameTime.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/StaffPanel.h"

namespace {

constexpr int kInterval = 60;   // seconds of an income step
// At one step a minute 120 steps are 7200 seconds, so a three-hour absence, 180 steps, is credited
// as 120.
constexpr int kCapSteps = 120;  // two hours of them

// Staff of character 1 (101, 104, 202) and of character 2 (102, 103), whose bonus row is missing.
constexpr int kWaiter1 = 101, kGreeter1 = 104, kChef1 = 202, kWaiter2 = 102, kCashier2 = 103;

// Whole seconds on the game's own clock. Several checks compare it for equality with a stored
// time, so no frames should run between the tick under test and the comparison.
int64_t Now() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }
int Gold() { return GameData::Instance().GetGold(); }

// Fixture with two stores and helpers to open and staff them. Completing map N opens store N,
// which the tests rely on when they pass the same id to OpenStore and Store. A store nobody opened
// keeps its record but stays locked, and several tests need it that way.
class BranchStoreTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideStreetTables();
    // The small street's maps, with names, since the stores are called after them.
    ProvideTable<Korvel::MapConfig>(
        "id,name,des,unlock_map,unlock_level,coin,coin_reset,start_story,end_story,middle_story,random,random_weight,"
        "random2,random_weight2,reward,picture,map_url,eventgold,unlock_food,extra_bonus,dice_fix,npc_fix,boss_battle,"
        "stimulate_cost\n"
        "1,480001,0,,1,1,1,,,,,,,,2|10,,StreetMap1,1,,10000|6|1|2|10000|2|5|-1|10000|21|1|0,3|2|5,,100|4|200|5|300|6,\n"
        "2,471002,0,1,1,1,,,,,,,,,,,StreetMap2,1,,,,,400|9,\n");
    ProvideTable<Korvel::StreetGlobalConfig>(
        "id,param\n1,600000|1\n2,1|1\n3,10\n4,60000\n5,1000\n6,1\n7,2\n8,1|2\n9,1\n10,1\n11,1\n12,10\n13,1\n14,0|10\n"
        "15,1|2\n16,1\n17,1\n18,3\n19,1\n20,1\n21,3\n22,2000\n23,1000\n");
    // Store 1 has three slots and no base income; store 2 has four, the last needing level 2, and
    // a base of 30. Tests that need a zero score use store 1, those that need a base or four slots
    // use store 2.
    ProvideTable<Korvel::BranchStoreConfig>(
        "id,sub_id,icon,work_unlock,grid_job,unlock,score,profit_ratio,base_profit\n"
        "1,1,branch_store_1,1|1|1,1|2|6,1,100,,0\n"
        "2,2,branch_store_2,1|1|1|2,1|2|5|6,2,200,,30\n");
    // The income column lists pairs of staff count and bonus in ten-thousandths: 2|1000|3|2500
    // gives 10 percent for two of a character and 25 for three. Character 2 is left out on purpose
    // by the cases that expect no bonus.
    ProvideTable<Korvel::StaffFettersConfig>(
        "id,character_id,icon,branch_income,name\n"
        "1,1,character_cheerful,2|1000|3|2500,420004\n"
        "3,3,character_fiery,2|1000,420006\n");
  }

  BranchStoreMgr& Stores() { return BranchStoreMgr::Instance(); }
  // After a Restart the tests ask for the record again instead of using a pointer taken before it.
  engine::Shared<BranchStoreData> Store(int id) { return Stores().GetBranchStoreData(id); }
  // Also serves as a lookup: for a member already in the roster it returns that same member, so
  // Hire(id)->IsBranchWork() reads the current state. A generated member is the exception, as each
  // hiring makes a new one.
  StaffManager::StaffPtr Hire(int id) { return StaffManager::Instance().AddOneStaffData(id); }
  // The save follows at once because the tests that restart need the store to be open when the
  // game comes back.
  void OpenStore(int mapId) {
    MonopolyMapMgr::Instance().GetMonopolyMapData(mapId)->SetComplete();
    MonopolyMapMgr::Instance().OnSave();
  }
  // SetBranchWork has to be told whom the slot holds so that it can free them. A slot that is
  // empty or not yet in the list counts as holder 0.
  void Post(int staffId, BranchStoreData& store, int index) {
    const int holder = store.WorkStaffIds().HasIndex(index) ? store.WorkStaffIds()[index] : 0;
    StaffManager::Instance().SetBranchWork(Hire(staffId), store, holder, index);
  }
  // The first tick of an open store starts its run.
  engine::Shared<BranchStoreData> StartedStore1() {
    // One member alone earns no bonus, so a step pays plain StaffBaseScore. The tick after posting
    // sets the start of the run and credits nothing; time is counted from there.
    OpenStore(1);
    Post(kWaiter1, *Store(1), 0);
    Stores().UpdateReward();
    return Store(1);
  }
};

// Follows one store through a full cycle: start, cap, collection, a second collection, restart.
// The purse is compared with a sum taken before the first collection, so a repeated payment at any
// later step would show.
TEST_F(BranchStoreTest, AStoreEarnsUpToItsCapAndACollectionPaysOnceAlsoAfterARestart) {
  const auto store = StartedStore1();
  const int base = store->StaffBaseScore();
  ASSERT_GT(base, 0);
  EXPECT_EQ(store->RewardScore(), base) << "one step a minute";
  EXPECT_EQ(store->MaxRewardCount(), kCapSteps);
  EXPECT_EQ(store->RewardCount(), 0) << "the first tick only starts the run";

  playthrough.Away(3);
  Stores().UpdateReward();
  EXPECT_EQ(store->RewardCount(), kCapSteps) << "the hour past the cap is lost";
  EXPECT_TRUE(Stores().IsMaxReward());
  EXPECT_EQ(Stores().PendingCash(), kCapSteps * base);

  const int before = Gold();
  // The argument multiplies the payout; 1 pays the pending cash as it stands.
  Stores().GetBranchStoreReward(1);
  EXPECT_EQ(Gold(), before + kCapSteps * base);
  EXPECT_EQ(Stores().PendingCash(), 0);
  EXPECT_EQ(store->_startWorkTime, 0) << "a full store starts a new run at the next tick";
  Stores().GetBranchStoreReward(1);
  EXPECT_EQ(Gold(), before + kCapSteps * base) << "nothing is paid twice";

  Restart();
  EXPECT_EQ(Gold(), before + kCapSteps * base);
  EXPECT_EQ(Stores().PendingCash(), 0);
  // The step count has to be emptied and saved along with the cash; a count left at 120 would make
  // the store read as full again.
  EXPECT_FALSE(Stores().IsMaxReward());
}

TEST_F(BranchStoreTest, TimeAwayCountsAndTheRestOfAnIntervalCarriesOver) {
  const auto store = StartedStore1();
  const int base = store->StaffBaseScore();
  // 5 * 60 / 2 is 150 seconds: two whole steps and 30 seconds over. The tick credits the two and
  // moves the stored time on by 120, not to now, so the 30 seconds count towards the next step.
  store->_getRewardTime = Now() - 5 * kInterval / 2;
  Stores().UpdateReward();
  EXPECT_EQ(store->RewardCount(), 2);
  EXPECT_EQ(store->_getRewardTime, Now() - kInterval / 2);

  Restart();
  EXPECT_EQ(Store(1)->RewardCount(), 2) << "a store with cash waiting keeps its count";
  EXPECT_EQ(Stores().PendingCash(), 2 * base);
  // Sets the last credit exactly one interval back, whatever the restart did to it, so the next
  // tick adds one step to the two kept.
  Store(1)->_getRewardTime = Now() - kInterval;
  Stores().UpdateReward();
  EXPECT_EQ(Stores().PendingCash(), 3 * base);

  // A collection below the cap keeps the unfinished interval.
  Store(1)->_getRewardTime = Now() - kInterval / 2;
  Stores().GetBranchStoreReward(1.5f);
  // Below the cap the new run starts at the last credited moment, 30 seconds ago, and not at zero
  // as after a full store. The next step is then due in 30 seconds.
  EXPECT_EQ(Store(1)->_startWorkTime, Now() - kInterval / 2);
  EXPECT_EQ(Store(1)->RewardCount(), 0);
}

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the game started at each move
// and closed for a while after it: each start credits the whole intervals the game was closed for, never past the cap,
// and a store earns again within an interval of any move.
TEST_F(BranchStoreTest, SeededClockWalksCreditTheClosedTimeOnceAndNeverStopTheIncome) {
  const auto store = StartedStore1();
  // The order matters: the first tick lets the store settle on the moved clock, RestReward throws
  // away whatever that credited, and the second tick must then add nothing. Only after that is the
  // count a clean measure of the time played.
  WalkTheClock(150, 4 * kInterval, kInterval + 1, [&](const ClockMove& move) {
    ClockWalk::SetClocks(move.utc);
    Stores().UpdateReward();
    Stores().RestReward();  // collected
    Stores().UpdateReward();
    ASSERT_EQ(store->RewardCount(), 0) << move.name;
    ClockWalk::Play(move.playedSeconds);
    Stores().UpdateReward();
    // Part of a step may already have run before the play time begins, so one extra step is
    // allowed. Playing 130 seconds may credit 2 or 3; from 120 steps on, both bounds meet at the
    // cap.
    const int intervals = static_cast<int>(move.playedSeconds / kInterval);
    ASSERT_GE(store->RewardCount(), std::min(kCapSteps, intervals)) << move.name << " credited too little";
    ASSERT_LE(store->RewardCount(), std::min(kCapSteps, intervals + 1)) << move.name << " credited too much";
  });
}

TEST_F(BranchStoreTest, AnAdMultiplierIsTruncatedPerItem) {
  const auto store = StartedStore1();
  // Rewards are held as item id followed by amount, and item 1 is the gold in the purse. 7 * 1.5
  // is 10.5, paid as 10.
  store->_totalRewards = {1, 7};
  store->_rewardCount = 1;
  const int before = Gold();
  Stores().GetBranchStoreReward(1.5f);
  EXPECT_EQ(Gold(), before + 10);
}

TEST_F(BranchStoreTest, AStoreWithoutScoreUsesUpItsIntervalsAndAClosedOneEarnsNothing) {
  OpenStore(1);
  Stores().UpdateReward();
  const auto store = Store(1);
  EXPECT_EQ(store->StaffBaseScore(), 0) << "no staff and no base";
  // Ten intervals are due but the score is zero. The tick must still move the stored time to now;
  // if it stayed behind, the member posted next would be paid for ten steps nobody worked.
  store->_getRewardTime = Now() - 10 * kInterval;
  Stores().UpdateReward();
  EXPECT_EQ(store->RewardCount(), 0);
  EXPECT_EQ(store->_getRewardTime, Now()) << "the intervals are used up";
  Post(kWaiter1, *store, 0);
  Stores().UpdateReward();
  EXPECT_EQ(Stores().PendingCash(), 0) << "posting later does not pay for the past";

  const auto closed = Store(2);
  EXPECT_FALSE(closed->IsUnlock());
  EXPECT_EQ(closed->StaffBaseScore(), 0) << "its base counts only once it is open";
  // Three ticks have run by now, so a zero here shows that UpdateReward passes over a locked
  // store.
  EXPECT_EQ(closed->_startWorkTime, 0) << "a closed store is not ticked";
}

TEST_F(BranchStoreTest, TheCharacterWithMostStaffLeadsAndItsCountPicksTheBonus) {
  // count and ratio are floats to match the record's fields; ratio is in percent.
  struct Case {
    const char* what;
    std::vector<int> staff;
    int leader;
    float count, ratio;
  };
  // In the tie the slots hold characters 2, 1, 1, 2. Character 1 has its second member in the
  // third slot, character 2 only in the fourth, so 1 leads although 2 came first.
  const Case cases[] = {
      {"nobody", {}, 0, 0, 0},
      {"one of a kind earns no bonus", {kWaiter1}, 1, 1, 0},
      {"two of character 1", {kWaiter1, kGreeter1}, 1, 2, 10},
      {"three of character 1", {kWaiter1, kGreeter1, kChef1}, 1, 3, 25},
      {"equal counts: the first to reach two leads", {kWaiter2, kWaiter1, kGreeter1, kCashier2}, 1, 2, 10},
      {"a character without a bonus row gives none", {kWaiter2, kCashier2}, 2, 2, 0},
  };
  // Left closed: the leader and the bonus follow from the slots alone, while the score also needs
  // the store to be open.
  const auto store = Store(2);
  for (const Case& c : cases) {
    // Writes all four slots in each case, with 0 for those not used, so nobody stays behind from
    // the case before.
    for (int i = 0; i < 4; ++i) store->SetWork(i < static_cast<int>(c.staff.size()) ? Hire(c.staff[i])->Id() : 0, i);
    EXPECT_EQ(store->CookStyleId, c.leader) << c.what;
    EXPECT_EQ(store->HomologyStaffCount, c.count) << c.what;
    EXPECT_EQ(store->ProfitRatio, c.ratio) << c.what;
  }
}

// The game's staff, with waiter 101 one of those made anew at each hiring, under a record id of their own.
class BranchGeneratedStaffTest : public BranchStoreTest {
 protected:
  void Prepare() override {
    BranchStoreTest::Prepare();
    std::ifstream file(std::string(TEST_CONTENT_DIR) + "/../../content/tables/StaffConfig.csv");
    std::stringstream csv;
    csv << file.rdbuf();
    std::string staff = csv.str();
    // The leading newline ties the match to the start of a row, so an id that merely ends in 101,
    // or the same digits inside a row, is not taken for it.
    const std::string fixed = "\n" + std::to_string(kWaiter1) + ",1,";
    const size_t at = staff.find(fixed);
    // Also catches a table that could not be opened: the text is then empty, nothing is found, and
    // the setup stops here.
    ASSERT_NE(at, std::string::npos);
    ProvideTable<Korvel::StaffConfig>(staff.replace(at, fixed.size(), "\n" + std::to_string(kWaiter1) + ",2,"));
  }
};

TEST_F(BranchGeneratedStaffTest, AGeneratedMemberCountsForTheCharacterOfTheRowItWasMadeFrom) {
  OpenStore(2);
  const auto store = Store(2);
  const auto made = Hire(kWaiter1);
  ASSERT_NE(made->Id(), kWaiter1);
  // Posts the member already made. Post would hire 101 again and so put a different record in the
  // slot.
  StaffManager::Instance().SetBranchWork(made, *store, 0, 0);
  Post(kGreeter1, *store, 1);
  EXPECT_EQ(store->CookStyleId, 1);
  EXPECT_EQ(store->HomologyStaffCount, 2) << "two of character 1";
  EXPECT_EQ(store->ProfitRatio, 10);
}

TEST_F(BranchStoreTest, TheBonusRaisesTheStaffScoreAndTheBaseIsAdded) {
  OpenStore(2);
  const auto store = Store(2);
  Post(kWaiter1, *store, 0);
  Post(kGreeter1, *store, 1);
  // The bonus applies to the staff sum alone and the result is truncated before the base is added.
  // With a sum of 105 that is 115.5, cut to 115, plus 30: 145.
  const int staff = Hire(kWaiter1)->OutboardScore() + Hire(kGreeter1)->OutboardScore();
  EXPECT_EQ(store->StaffBaseScore(), static_cast<int>(static_cast<float>(staff) * 1.1f) + 30);
}

TEST_F(BranchStoreTest, PostingMovesAStaffMemberAndFreesWhomTheSlotHeld) {
  OpenStore(1);
  OpenStore(2);
  Post(kWaiter1, *Store(1), 0);
  // The target slot is empty, so Post passes holder 0. Clearing the old slot in store 1 is
  // therefore up to SetBranchWork, which has to find it by the member.
  Post(kWaiter1, *Store(2), 1);
  EXPECT_EQ(Store(1)->WorkStaffIds()[0], 0) << "the old slot is emptied";
  EXPECT_EQ(Store(2)->WorkStaffIds()[1], kWaiter1);
  EXPECT_TRUE(Hire(kWaiter1)->IsBranchWork());

  Post(kGreeter1, *Store(2), 1);
  EXPECT_FALSE(Hire(kWaiter1)->IsBranchWork()) << "the slot's holder until now is free";
  EXPECT_EQ(Store(2)->WorkStaffIds()[1], kGreeter1);
  Stores().OnDisStaff(kGreeter1);
  EXPECT_EQ(Store(2)->WorkStaffIds()[1], 0);
}

TEST_F(BranchStoreTest, AStartEmptiesTheSlotsOfClosedStoresAndOfStaffWhoLeftAndDropsUnknownStores) {
  OpenStore(1);
  Hire(kGreeter1);
  // Written straight into the records, past SetBranchWork, so the members' own marks are not set
  // here. The start has to work them out from the slots that survive its cleaning.
  Store(1)->_workStaffIds = {999, kWaiter1, 0};
  Store(2)->_workStaffIds = {kGreeter1, 0, 0, 0};
  auto saved = GameData::Instance().GetMonopolyBranchStoreDatas();
  (*saved)[9] = engine::MakeShared<BranchStoreData>(9);
  // Must come before the save: 101 is kept in its slot after the restart because it is in the
  // roster by then, unlike 999.
  Hire(kWaiter1);
  Stores().OnSave();

  Restart();
  EXPECT_EQ(Store(1)->WorkStaffIds(), (IntList{0, kWaiter1, 0})) << "999 is in no roster";
  EXPECT_TRUE(StaffManager::Instance().GetStaffData(kWaiter1)->IsBranchWork());
  EXPECT_EQ(Store(2)->WorkStaffIds(), (IntList{0, 0, 0, 0})) << "store 2 is closed";
  EXPECT_FALSE(StaffManager::Instance().GetStaffData(kGreeter1)->IsBranchWork());
  EXPECT_EQ(Stores().GetBranchStoreData(9), nullptr);
  // A closed store keeps its record; only the id without a table row goes.
  EXPECT_EQ(Stores().GetBranchStoreDataList().Count(), 2);
  EXPECT_EQ(Stores().Level(), 1) << "one store was open at the start";
}

// --- The screens ---

TEST_F(BranchStoreTest, WithNothingPendingTheOverviewShowsZeroHidesCollectAndGreysTheAd) {
  OpenStore(2);
  const auto panel = Korvel::UIManager::Instance().Show<MonopolyFendianPanel>();
  RunFor(0.5f);
  const auto ui = panel->GetComponent<MonopolyFendianPanelUIBind>();
  EXPECT_EQ(ui->rewardText->Text(), "+0");
  EXPECT_FALSE(ui->getRewardTrans->IsActiveSelf());
  const auto gray = ui->adBtn->GetComponent<UIGrayGroup>();
  ASSERT_TRUE(gray);
  EXPECT_TRUE(gray->IsGray());
  // The grey look and the blocked tap are checked apart, since one could hold without the other.
  // The search takes in inactive nodes.
  EXPECT_FALSE(ui->adBtn->GetComponentInChildren<engine::Button>(true)->IsInteractable());
  // The slot of level 2 is locked on the store's card.
  Await("MonopolyFendianPanel/slots/cell3/locked");
}

// The board's earnings panel says where its cash comes from while none waits, and gives way to Collect once some does.
TEST_F(BranchStoreTest, TheEarningsPanelExplainsItselfOnlyWhileNothingWaits) {
  StartedStore1();
  Korvel::UIManager::Instance().Show("BranchPanel");
  RunFor(0.5f);
  EXPECT_FALSE(play::FindShown("BranchPanel/empty").empty());
  EXPECT_TRUE(play::FindShown("BranchPanel/collect").empty());

  playthrough.Away(1);
  Stores().UpdateReward();
  ASSERT_GT(Stores().PendingCash(), 0);
  // The test sends the change message itself, then gives the open panel a moment to follow it.
  game::event().Send(MsgType::MonopolyBranchRewardChange);
  RunFor(0.2f);
  EXPECT_TRUE(play::FindShown("BranchPanel/empty").empty());
  EXPECT_FALSE(play::FindShown("BranchPanel/collect").empty());
}

TEST_F(BranchStoreTest, TheStaffPanelForAClosedStoreStandsOutsideTheListAndTheArrowsGoToAnOpenOne) {
  Stores().OnOpenBranchIdPanel(99);
  RunFor(0.2f);
  EXPECT_TRUE(play::FindShown("MonopolyStaffFPanel").empty()) << "no store, no panel";

  Stores().OnOpenBranchIdPanel(1);
  Await("MonopolyStaffFPanel");
  const auto panel = play::FindShown("MonopolyStaffFPanel")[0]->GetComponentInChildren<MonopolyStaffFPanel>();
  // Index is the place among the open stores, and -1 stands for a store that is not one of them.
  EXPECT_EQ(panel->Index(), -1);
  panel->OnRight();
  panel->OnLeft();
  EXPECT_EQ(panel->Store(), Store(1)) << "with no open store the arrows do nothing";
  OpenStore(2);
  // Store 2 opened while the panel was up, so the panel is hidden and shown again before the
  // arrows are tried. From -1, right goes to 0, the one open store.
  panel->Hide();
  Stores().OnOpenBranchIdPanel(1);
  RunFor(0.2f);
  panel->OnRight();
  EXPECT_EQ(panel->Index(), 0);
  EXPECT_EQ(panel->Store(), Store(2));
}

TEST_F(BranchStoreTest, PickingASlotListsItsJobAndACandidateIsPostedAtOnce) {
  OpenStore(2);
  for (const int id : {kWaiter1, kWaiter2, kCashier2, kChef1}) Hire(id);
  Stores().OnOpenBranchIdPanel(2);
  Await("MonopolyStaffFPanel");
  const auto panel = play::FindShown("MonopolyStaffFPanel")[0];
  const auto area = panel->GetComponentInChildren<MonopolyStaffFAreaCell>();
  const auto view = panel->GetComponentInChildren<MonopolyStaffWorkView>();
  EXPECT_EQ(area->SelectedIndex(), 0) << "the first free slot is picked on opening";
  for (const auto& staff : view->Candidates()) EXPECT_EQ(staff->JobType(), StaffJobType::Waiter);
  EXPECT_TRUE(play::FindShown("MonopolyStaffFPanel/slots/cell3").empty()) << "a slot of level 2 is hidden";

  Tap("MonopolyStaffFPanel/staff/cell0");
  RunFor(0.2f);
  // Which waiter stands first in the list is not fixed here, so the posted id is read back and
  // used in the later checks.
  const int posted = Store(2)->WorkStaffIds()[0];
  EXPECT_GT(posted, 0);
  EXPECT_EQ(area->SelectedIndex(), -1) << "posting clears the pick";
  EXPECT_FALSE(view->IsSelected());
  // Two of the four hired are waiters, so more than two candidates means the job filter is off
  // again.
  EXPECT_GT(view->Candidates().Count(), 2) << "all staff again";

  // The slot's own holder changes nothing; the pick is let go by a second tap.
  Tap("MonopolyStaffFPanel/slots/cell0");
  const int before = Store(2)->WorkStaffIds()[0];
  int index = 0;
  while (index < view->Candidates().Count() && view->Candidates()[index]->Id() != before) ++index;
  ASSERT_LT(index, view->Candidates().Count());
  // Picks the candidate who already holds the selected slot. The slot must stay selected after
  // this, as the next tap is expected to let it go.
  view->OnSelected(index);
  EXPECT_EQ(Store(2)->WorkStaffIds()[0], posted);
  Tap("MonopolyStaffFPanel/slots/cell0");
  EXPECT_EQ(area->SelectedIndex(), -1);
  EXPECT_FALSE(view->IsSelected());
  view->OnSelected(0);
  EXPECT_EQ(Store(2)->WorkStaffIds()[0], posted) << "with no slot picked a tap posts nobody";
}

TEST_F(BranchStoreTest, TheCandidatePageRefusesWhoAlreadyWorksInABranchAndPostsAnyoneElse) {
  OpenStore(1);
  Post(kWaiter1, *Store(1), 1);
  Hire(kWaiter2);
  // The page takes its target from this shared model, so store, slot and present holder are filled
  // in before Show; 0 marks the slot as free.
  MonopolyStaffWorkModel& slot = Korvel::BaseUI::GetModel<MonopolyStaffWorkModel>();
  slot._mapConfig = Store(1)->MapCfg();
  slot._workIndex = 0;
  slot._staffId = 0;
  const auto panel = Korvel::UIManager::Instance().Show<MonopolyStaffWorkPanel>();
  RunFor(0.2f);
  const auto& candidates = StaffManager::Instance().GetHaveBranchStaffList(StaffJobType::Waiter);
  // OnSelected takes a place in the list, not a staff id. An id that is not listed gives Count(),
  // one past the last candidate.
  const auto indexOf = [&](int id) {
    int i = 0;
    while (i < candidates.Count() && candidates[i]->Id() != id) ++i;
    return i;
  };
  panel->OnSelected(indexOf(kWaiter1));
  panel->OnConfirm();
  EXPECT_EQ(Store(1)->WorkStaffIds()[0], 0) << "a member who works in a branch store is refused";
  // The refusal leaves the page open, so the test goes on with it. Two picks in a row show that
  // the last one is what OnConfirm posts.
  panel->OnSelected(indexOf(kWaiter1));
  panel->OnSelected(indexOf(kWaiter2));
  panel->OnConfirm();
  EXPECT_EQ(Store(1)->WorkStaffIds()[0], kWaiter2);
  EXPECT_TRUE(play::FindShown("MonopolyStaffWorkPanel").empty()) << "posting closes the page";
}

}  // namespace

namespace {

// A member posted at a branch keeps the post at home, as the street leaves it: the staff screens say that they work
// at the branch, on the card of the post they hold and on their own card, and never that they are only at work here.
TEST_F(BranchStoreTest, AMemberPostedAtABranchSaysSoOnTheStaffScreens) {
  constexpr int kWaiterPost = 1;
  FunctionMgr::Instance().OpenAllFunction();
  OpenStore(1);
  StaffManager& staff = StaffManager::Instance();
  staff.SetStaffToWork(Hire(kWaiter1), kWaiterPost);
  // The face on a post's card, as the posts tab shows its holder: no badge while the holder works here only.
  const auto post = engine::Templates::Parse(R"(<Rect><Canvas sortingOrder="50"/><StaffPost/></Rect>)")->Clone();
  const auto face = post->GetComponentInChildren<StaffFace>(/*includeInactive=*/true);
  ASSERT_TRUE(face);
  const auto badge = post->FindDeep("badge");
  ASSERT_TRUE(badge);
  // The face shows the member as they are at this call, so it is called again after the posting
  // below.
  face->Show(*staff.GetStaffData(kWaiter1));
  EXPECT_FALSE(badge->IsActiveSelf()) << "at work here only: the post says nothing more";

  Post(kWaiter1, *Store(1), 0);
  // The home post and the branch slot are held side by side; were the first given up, the badge
  // would no longer have two jobs to tell apart.
  ASSERT_TRUE(staff.GetStaffData(kWaiter1)->IsWork()) << "still holds the post at home";
  face->Show(*staff.GetStaffData(kWaiter1));
  EXPECT_TRUE(badge->IsActiveSelf());
  EXPECT_TRUE(badge->FindDeep("branch")->IsActiveSelf());
  post->Destroy();

  const auto shown = [](const std::string& name) { return !play::FindShown(name).empty(); };
  StaffPanel::Open(StaffPanelType::Assign);
  Await("StaffPanel/team");
  Tap("StaffPanel/team");
  Await("teamPage/cell0");
  // The same rule on the real panel: the branch badge shows and the work badge does not, though
  // the member holds both posts.
  EXPECT_TRUE(shown("teamPage/cell0/badge/branch"));
  EXPECT_FALSE(shown("teamPage/cell0/badge/work")) << "not said to be at work at home only";
}

}  // namespace
