/*
 * Opens the battle line-up panel on small made-up tables and checks which seats open, who may fill
 * them, what they score and when the team is saved. State lives in three places: the saved team in
 * MonopolyData, the seat ids and boost in a model fetched by type, and the selected seat and group
 * scores in the panel. Open writes the save and the model before it shows the panel, so the panel
 * starts from them. The tests then tap nodes by path or call the panel's handlers directly, and
 * read the results back from all three. Gold and the open map matter to the boost purchase test.
 */
#include <algorithm>
#include <set>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

// Staff of each job: chefs 107 and 108, kitchen hand 106, cashier 103, washer 105, waiters 101 and 109, usher 104.
constexpr int kChef = 107, kOtherChef = 108, kHand = 106, kCashier = 103, kWasher = 105, kWaiter = 101,
              kOtherWaiter = 109, kUsher = 104;

// The tests treat the six seats as three groups of two: seat / 2 gives the group, in the order
// cookery, speed, experience. So seats 0 and 1 cook, and seat 5 belongs to group 2. An id of 0 in
// the seat list means nobody sits there.
class BattleSelectTest : public GameTest {
 protected:
  // In the staff column the second number of a pair says how many of that group's two seats open.
  // For battle 1 the pairs 6|1, 2|2 and 1|0 open seat 0, then seats 2 and 3, then none.
  void Prepare() override {
    // Battle 1 opens one cook's seat, both speed seats and no experience seat; battle 2 opens all six.
    ProvideTable<Korvel::StreetBattleConfig>(
        "id,name,new_score,staff\n1,1135,6000|5000|4000,6|1|2|2|1|0\n2,1135,1|1|1,6|2|2|2|1|2");
    // A street whose boosts cost 100 gold, then 300.
    ProvideTable<Korvel::MapConfig>("id,name,stimulate_cost\n1,480001,1|100|1|300");
  }

  void SetUp() override {
    GameTest::SetUp();
    // A seat keeps only owned staff, so the tests need these eight in the save. Eight for six
    // seats also means that a full line-up leaves at least two of them out.
    for (const int id : {kChef, kOtherChef, kHand, kCashier, kWasher, kWaiter, kOtherWaiter, kUsher}) {
      StaffManager::Instance().AddOneStaffData(id);
    }
  }

  // The order matters: the saved team and the battle row must be in place before Show, and the
  // staff list must have appeared before the panel is looked up and handed out. With no saved team
  // given, the save is emptied, so nothing carries over from an earlier Open in the same test.
  BattleSelectRolePanelNew& Open(int battleId, IntList saved = {}) {
    GameData::MonopolyData()->SetBattleStaffSelect(std::move(saved));
    auto& model = Korvel::BaseUI::GetModel<BattleSelectRoleModel>();
    model.SetData(GameDataHelp::Instance().GetStreetBattleConfigById(battleId),
                  static_cast<int>(EnumMonopolyBattleType::GridBattle), 3, {});
    Korvel::UIManager::Instance().Show<BattleSelectRolePanelNew>({.exclusive = false});
    Await("BattleSelectRolePanelNew/staffs");
    return *Korvel::UIManager::Instance().FindUI<BattleSelectRolePanelNew>();
  }

  static BattleSelectRoleModel& Model() { return Korvel::BaseUI::GetModel<BattleSelectRoleModel>(); }
  static IntList Seats() { return Model().SeatIds(); }
  static bool Showing() { return Korvel::UIManager::Instance().FindUI<BattleSelectRolePanelNew>() != nullptr; }
  static engine::Shared<StaffData> Staff(int id) { return StaffManager::Instance().GetStaffData(id); }
  // Needs an owned id, since GetStaffData gives null for staff the player lacks and the result is
  // dereferenced here.
  static int JobOf(int id) { return static_cast<int>(Staff(id)->JobType()); }
  // Gives a marker text instead of failing when the node is hidden or has no label, so a mismatch
  // prints the cause. If several nodes match, the first one counts.
  static std::string TextOf(const std::string& name) {
    const auto shown = play::FindShown(name);
    if (shown.empty()) return "(hidden)";
    const auto label = shown[0]->GetComponent<engine::Label>();
    return label ? label->Text() : "(no label)";
  }
};

TEST_F(BattleSelectTest, RowsGiveOpenSeatsEstimatesAndBoostTexts) {
  // The first number of a pair plays no part here: the counts 1, 2 and 0 alone become 1,0 then 1,1
  // then 0,0, filling a group from its first seat.
  EXPECT_EQ(BattleSelectRolePanelNew::OpenSeats({9, 1, 9, 2, 9, 0}), (engine::List<int>{1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(BattleSelectRolePanelNew::OpenSeats({}), (engine::List<int>{0, 0, 0, 0, 0, 0})) << "a row without pairs";
  // The estimate lies above the plain sum: 15000 becomes 18000, and 3 becomes 4 in the next check,
  // a whole number.
  EXPECT_EQ(BattleSelectRolePanelNew::EstimateScore({6000, 5000, 4000}), 18000);
  EXPECT_EQ(BattleSelectRolePanelNew::EstimateScore({1, 1, 1}), 4);
  // 0.125 is 12.5 percent exactly, a true tie, so this value tells rounding to even (12) from
  // rounding up (13).
  EXPECT_EQ(MonopolyBattleStimulate::BoostPercent(0.125f), 12) << "halves go to the even neighbour";
  EXPECT_EQ(MonopolyBattleStimulate::BoostPercent(0.3f), 30);
  // Score first, then quality, then the larger id.
  EXPECT_GT(BattleSelectRolePanelNew::StaffScoreInStyle(11, 1, 101),
            BattleSelectRolePanelNew::StaffScoreInStyle(10, 3, 399));
  EXPECT_GT(BattleSelectRolePanelNew::StaffScoreInStyle(10, 2, 101),
            BattleSelectRolePanelNew::StaffScoreInStyle(10, 1, 399));
  EXPECT_GT(BattleSelectRolePanelNew::StaffScoreInStyle(10, 1, 109),
            BattleSelectRolePanelNew::StaffScoreInStyle(10, 1, 101));
}

TEST_F(BattleSelectTest, TheSavedTeamFillsOnlyOpenSeatsOfOwnedStaff) {
  BattleSelectRolePanelNew& panel = Open(1, {kChef, kHand, kCashier, 999999, kWaiter});
  EXPECT_EQ(panel.CanFight(), (engine::List<int>{1, 0, 1, 1, 0, 0}));
  // Traced by seat: the chef stays in 0, the hand loses closed seat 1, the cashier stays in 2, the
  // unknown id empties 3, the waiter loses closed seat 4, and seat 5 had no entry.
  EXPECT_EQ(Seats(), (IntList{kChef, 0, kCashier, 0, 0, 0}))
      << "seat 1 and 4 are closed, and nobody of id 999999 is owned";
  EXPECT_EQ(panel.CurrentSeat()->Seat(), 3) << "the first open empty seat is the one to fill";
  EXPECT_EQ(TextOf("BattleSelectRolePanelNew/estimate"), "18000");
  EXPECT_FALSE(panel.SeatCell(1)->GetNode().IsActiveSelf());
  EXPECT_FALSE(panel.SeatCell(4)->GetNode().IsActiveSelf());

  // Experience has no open seat and nobody in it: the battle cannot start yet.
  EXPECT_FALSE(panel.StaffNumCheck());
  EXPECT_TRUE(play::FindShown("BattleSelectRolePanelNew/start").empty());
  Tap("BattleSelectRolePanelNew/cant");
  EXPECT_TRUE(Showing());
  // The save still holds the five ids as given, including those the panel dropped, because seating
  // people changes the model and not the save.
  EXPECT_EQ(GameData::MonopolyData()->StaffIds(), (IntList{kChef, kHand, kCashier, 999999, kWaiter}))
      << "a refused start saves nothing";

  // A tap on the group selects its hidden seat, and whoever sits there counts for the start but not for the score.
  panel.OnClickGroup(*panel.Group(2));
  EXPECT_EQ(panel.CurrentSeat()->Seat(), 4);
  panel.OnClickSelectStaffCell(Staff(kUsher));
  EXPECT_EQ(Seats()[4], kUsher);
  // Seat 3 is open and still empty, yet the check passes: one person in each group is enough, and
  // a closed seat counts towards that.
  EXPECT_TRUE(panel.StaffNumCheck());
  EXPECT_EQ(panel.Group(2)->curScore, 0);
  EXPECT_FALSE(play::FindShown("BattleSelectRolePanelNew/start").empty());
}

TEST_F(BattleSelectTest, TappingAStaffSeatsMovesOrUnseatsThem) {
  BattleSelectRolePanelNew& panel = Open(2);
  ASSERT_EQ(panel.CurrentSeat()->Seat(), 0);
  Tap("BattleSelectRolePanelNew/staffs/staff" + std::to_string(kChef));
  EXPECT_EQ(Seats()[0], kChef);
  EXPECT_EQ(panel.CurrentSeat()->Seat(), 0) << "the seat stays the one being filled";

  // Seat 3 belongs to another group than seat 0, so the move below also crosses from one style to
  // another.
  panel.OnClickGroupStaffCell(*panel.SeatCell(3));
  panel.OnClickSelectStaffCell(Staff(kChef));
  EXPECT_EQ(Seats(), (IntList{0, 0, 0, kChef, 0, 0})) << "seated elsewhere, they move";
  panel.OnClickSelectStaffCell(Staff(kChef));
  EXPECT_EQ(Seats(), (IntList{0, 0, 0, 0, 0, 0})) << "tapped in their own seat, they leave it";

  // The list follows the selected seat's style, best first.
  panel.OnClickGroupStaffCell(*panel.SeatCell(4));
  const auto& sorted = panel.SortedStaffs();
  // Compares neighbours, which is enough to prove the whole order. Equal scores are allowed, as
  // quality and id decide between them.
  for (int i = 1; i < sorted.Count(); ++i) {
    EXPECT_GE(StaffManager::GetBattleScoreTypeVal(sorted[i - 1].get(), StaffSkill::BattleScoreType::Experience),
              StaffManager::GetBattleScoreTypeVal(sorted[i].get(), StaffSkill::BattleScoreType::Experience));
  }
}

TEST_F(BattleSelectTest, OneTapSeatsEachStylesOwnJobsAndScoresCarryTheBoost) {
  BattleSelectRolePanelNew& panel = Open(2);
  Tap("BattleSelectRolePanelNew/oneTap");
  const IntList seats = Seats();
  // Indexed by seat / 2, so seats 0 and 1 must hold job 5 or 6, seats 2 and 3 job 2 or 4, and
  // seats 4 and 5 job 1 or 3.
  const std::set<int> jobs[3] = {{5, 6}, {2, 4}, {1, 3}};
  for (int seat = 0; seat < 6; ++seat) {
    ASSERT_GT(seats[seat], 0) << "seat " << seat;
    EXPECT_TRUE(jobs[seat / 2].contains(JobOf(seats[seat]))) << "seat " << seat << " holds job " << JobOf(seats[seat]);
  }
  // The loop above has ruled out empty seats, so six distinct values mean six different people.
  EXPECT_EQ(std::set<int>(seats.begin(), seats.end()).size(), 6u) << "nobody sits twice";
  EXPECT_EQ(panel.CurrentSeat()->Seat(), 0) << "with every seat full the first is selected";

  panel.OnStimulate(0.25f);
  int cookSum = 0;
  for (const int seat : {0, 1}) {
    // The score is asked for with the whole line-up, not just the one person, so the same seats
    // list must be passed as the panel uses.
    const int base = StaffSkillMgr::GetStaffBattleScore(seats, seats[seat], StaffSkill::BattleScoreType::Cookery);
    // The boost is applied and truncated seat by seat. Two seats of 103 give 128 each, 256
    // together, while boosting their sum of 206 would give 257.
    EXPECT_EQ(panel.SeatScore(seat), static_cast<int>(static_cast<float>(base) * 1.25f));
    cookSum += panel.SeatScore(seat);
  }
  EXPECT_EQ(panel.Group(0)->curScore, cookSum) << "a group adds up its truncated seats";
  EXPECT_EQ(panel.ExamineScore(), panel.Group(0)->curScore + panel.Group(1)->curScore + panel.Group(2)->curScore);
}

// A staff member's card in the list shows what they count in their seat, with that seat's style, as the seat does;
// one who sits nowhere shows what they would count in the seat being filled.
TEST_F(BattleSelectTest, ASeatedStaffsCardShowsWhatTheyCountInTheirSeat) {
  BattleSelectRolePanelNew& panel = Open(2);
  Tap("BattleSelectRolePanelNew/oneTap");
  panel.OnStimulate(0.25f);
  // The unseated branch below compares with seat 0 and the first icon, which holds only while seat
  // 0 is the selected one.
  ASSERT_EQ(panel.CurrentSeat()->Seat(), 0);
  const IntList seats = Seats();
  const char* icons[3] = {"attribute_fire", "attribute_alarm_clock", "attribute_thumbs_up"};
  // Cards out of view are skipped, so without these counts the loop could pass without having
  // checked either kind of card.
  int seatedElsewhere = 0, unseated = 0;
  for (const int id : {kChef, kOtherChef, kHand, kCashier, kWasher, kWaiter, kOtherWaiter, kUsher}) {
    const std::string card = "BattleSelectRolePanelNew/staffs/staff" + std::to_string(id);
    const auto type = play::FindShown(card + "/type");
    if (type.empty()) continue;  // scrolled out of view
    const std::string icon = type[0]->GetComponent<engine::Image>()->ShownSprite().Name();
    const auto seat = std::find(seats.begin(), seats.end(), id);
    if (seat == seats.end()) {
      ++unseated;
      EXPECT_EQ(TextOf(card + "/score"), std::to_string(panel.OwnScore(*Staff(id), 0))) << id;
      EXPECT_EQ(icon, icons[0]) << id;
      continue;
    }
    const int index = static_cast<int>(seat - seats.begin());
    // Leaves out seats 0 and 1: their style is that of the selected seat, so their cards could not
    // show whether the seat's own style is used.
    if (index / 2 != 0) ++seatedElsewhere;
    EXPECT_EQ(TextOf(card + "/score"), std::to_string(panel.SeatScore(index))) << id << " in seat " << index;
    EXPECT_EQ(icon, icons[index / 2]) << id << " in seat " << index;
  }
  EXPECT_GT(seatedElsewhere, 0) << "a card of someone seated for another round than the selected seat's";
  EXPECT_GT(unseated, 0) << "a card of someone who sits nowhere";
}

TEST_F(BattleSelectTest, StartingSavesTheLineUpAndClosingDoesNot) {
  BattleSelectRolePanelNew& panel = Open(2, {kWaiter});
  panel.OnClickClose();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(GameData::MonopolyData()->StaffIds(), (IntList{kWaiter}));

  // The first panel is gone after its close, so the test goes on with a new reference and must not
  // use the old one.
  BattleSelectRolePanelNew& again = Open(2, {kWaiter});
  again.OnClickOneTapSelect();
  // Copied before the start, because the start closes the panel and the saved team is compared
  // with what was seated at that moment.
  const IntList seats = Seats();
  again.OnClickStartBattle();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(GameData::MonopolyData()->StaffIds(), seats);
}

TEST_F(BattleSelectTest, EachBoostCostsTheNextPriceOfTheOpenMapAndIsNotRefunded) {
  // The prices come from the open map's row, read as pairs of item and amount: 100 of item 1, then
  // 300 of item 1. The map is set before the panel opens.
  MonopolyMapMgr::Instance().SetOpenMapData(engine::MakeShared<MonopolyMapData>(1));
  PropsManager& props = PropsManager::Instance();
  // Adds the difference, which may be negative, so the test starts at exactly 250 whatever the
  // save held. The first boost leaves 150, too little for 300; with 1000 more there are 1150, and
  // the second leaves 850.
  props.AddProps(1, 250 - props.GetPropsCount(1));
  BattleSelectRolePanelNew& panel = Open(2);
  panel.OnClickOneTapSelect();
  // Taken while the boost is still 0, as the base for the boosted score below.
  const int plain = panel.SeatScore(0);
  EXPECT_EQ(TextOf("BattleSelectRolePanelNew/stimulate/boost"), "Bonus +0%");

  Tap("BattleSelectRolePanelNew/stimulate/buy");
  EXPECT_FLOAT_EQ(Model().StimulateBoost, 0.1f);
  EXPECT_EQ(props.GetPropsCount(1), 150);
  EXPECT_EQ(TextOf("BattleSelectRolePanelNew/stimulate/boost"), "Bonus +10%");
  EXPECT_EQ(panel.SeatScore(0), static_cast<int>(static_cast<float>(plain) * 1.1f));

  Tap("BattleSelectRolePanelNew/stimulate/buy");
  EXPECT_FLOAT_EQ(Model().StimulateBoost, 0.1f) << "the second price is out of reach";
  EXPECT_EQ(props.GetPropsCount(1), 150);

  props.AddProps(1, 1000);
  Tap("BattleSelectRolePanelNew/stimulate/buy");
  // The steps add up: 0.1 and 0.1 make 0.2, where compounding would make 0.21.
  EXPECT_FLOAT_EQ(Model().StimulateBoost, 0.2f) << "the boost grows by the street's step";
  EXPECT_EQ(props.GetPropsCount(1), 850);
  EXPECT_TRUE(play::FindShown("BattleSelectRolePanelNew/stimulate/price").empty()) << "every price is paid";
  EXPECT_TRUE(play::FindShown("BattleSelectRolePanelNew/stimulate/buy").empty());
  panel.OnClickClose();

  Open(2);
  EXPECT_FLOAT_EQ(Model().StimulateBoost, 0) << "each visit starts without a boost";
  EXPECT_EQ(props.GetPropsCount(1), 850) << "and a closed panel gives nothing back";
}

}  // namespace
