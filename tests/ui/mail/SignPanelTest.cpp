/*
 * Tests the daily sign-in: which day can be taken, what it pays, and when the panel opens by
 * itself. Tests either tap a day's button or call OnSign on the panel, which skips the button and
 * so reaches the checks behind it. Results are read from the saved day counts, the item balances
 * and the state each day's cell reports. Time is moved by going away for a day, by setting the
 * clock or by resetting the daily flag, and a restart shows what survives in the save.
 */
#include <string_view>

#include "data/config/rows/ActivityRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/mail/SignPanel.h"

namespace {

using EUI::ERewardUIState;

constexpr int kSignGold = PropsManager::ItemId::Cash;

class SignPanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FunctionMgr::Instance().OpenAllFunction();
  }
  // The returned panel serves the tests that call OnSign themselves; the others ignore it and tap.
  engine::Ref<SignPanel> Open() {
    Tap("HomePanel/daily");
    Await("SignPanel");
    Step();
    return Korvel::UIManager::Instance().FindUI<SignPanel>();
  }
  // The week is the node name, "first" or "later". The result is null when that day is not on
  // screen.
  static engine::Ref<SignPanelItemNew> Day(const std::string& week, int day) {
    const auto found = play::FindShown("SignPanel/" + week + "/day" + std::to_string(day));
    return found.empty() ? nullptr : found.front()->GetComponent<SignPanelItemNew>();
  }
  // Gives the states from day 1 to day 7. Each cell is used without a null check, so the named
  // week must be showing.
  static std::vector<ERewardUIState> States(const std::string& week) {
    std::vector<ERewardUIState> states;
    for (int day = 1; day <= SignPanel::kDays; ++day) states.push_back(Day(week, day)->ObtainState());
    return states;
  }
  // Leaves the sign-in closed, so a test has to call Open again before looking at the new day. The
  // pop-ups that greet a returning player are cleared away, or they would lie over the home
  // screen's buttons.
  void NextDay() {
    Korvel::UIManager::Instance().Hide("SignPanel");
    playthrough.Away(24);
    RunFor(1);
    Korvel::UIManager::Instance().HideAllPanel();  // the earnings while away
    Step();
  }
  static int Gold() { return PropsManager::Instance().GetPropsCount(kSignGold); }
};

// Short names let a whole week be read as one row: O, C, N, N, N, N, N is day 1 taken, day 2 ready
// and the rest still to come.
constexpr auto N = ERewardUIState::NotObtain, C = ERewardUIState::CanObtain, O = ERewardUIState::Obtained;

// The day's gift is stored at the tap, and the top bar's counter keeps in step with it while the reward pop-up lists
// it; collecting the pop-up pays nothing more.
TEST_F(SignPanelTest, ANewPlayerTakesDayOneAndNothingMoreUntilTheNextDay) {
  Open();
  // Only one of the two week views shows at a time, and a new player gets the first.
  EXPECT_TRUE(play::FindShown("SignPanel/later/day1").empty());
  EXPECT_THAT(States("first"), ::testing::ElementsAre(C, N, N, N, N, N, N));
  const int gold = Gold();
  const auto counter = play::FindShown("HomePanel/top/Row/gold").front()->GetComponent<RollAndFly>();
  ASSERT_TRUE(counter);
  Tap("SignPanel/first/day1/take");
  Step(2);
  // The gold is there two steps after the tap, before the pop-up has been waited for or closed.
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_THAT(States("first"), ::testing::ElementsAre(O, N, N, N, N, N, N));
  EXPECT_EQ(GameData::Instance().GetSignDayCount(), 1);
  RunFor(2);
  ASSERT_TRUE(play::FindShown("GetEverythingPanel").size());
  EXPECT_EQ(counter->CurValue(), gold + 3000) << "the balance, while the pop-up lists the gift";
  Await("GetEverythingPanel/close");
  Tap("GetEverythingPanel/close");
  RunFor(3);
  EXPECT_EQ(counter->CurValue(), gold + 3000);
  EXPECT_EQ(Gold(), gold + 3000) << "collecting pays nothing more";
}

TEST_F(SignPanelTest, ATapPaysNeitherADaySignedNorALaterDayNorTwoInOneDay) {
  const auto panel = Open();
  const int gold = Gold();
  // OnSign must turn down a day whose turn has not come, and leave both the gold and the day total
  // alone.
  panel->OnSign(2);  // a later day, while today's is still open
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 0);
  panel->OnSign(1);
  panel->OnSign(1);
  panel->OnSign(2);  // tomorrow's, today
  // Three calls, one payment: the second call for day 1 and the call for day 2 add nothing to the
  // 3000.
  EXPECT_EQ(Gold(), gold + 3000);
  EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 1);

  NextDay();
  // Day 2 is due now, so asking for day 3 must not skip ahead. The total stays at 1 and day 2 can
  // still be taken.
  Open()->OnSign(3);
  EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 1);
  EXPECT_THAT(States("first"), ::testing::ElementsAre(O, C, N, N, N, N, N));
}

TEST_F(SignPanelTest, TodaysGiftIsPaidOnceAcrossARestartAndTheClockMovedBackAndForth) {
  Open();
  Tap("SignPanel/first/day1/take");
  Step(2);
  const engine::DateTime signedAt = engine::Clock::UtcNow();
  // Both shifts are counted from the moment of signing, so they do not add up: first 30 hours
  // before it, then back at that very moment.
  for (const engine::TimeSpan shift : {engine::TimeSpan::FromHours(-30), engine::TimeSpan::FromHours(0)}) {
    engine::Clock::SetUtcNow(signedAt + shift);
    // The restart makes the answer come from the saved game rather than from what the running one
    // remembers.
    Restart();
    // SetUp does not run again after a restart, so the features are opened here once more.
    FunctionMgr::Instance().OpenAllFunction();
    EXPECT_FALSE(SignPanel::CanSign()) << shift.TotalHours();
    Open()->OnSign(2);
    EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 1) << shift.TotalHours();
  }
  // The clock stands at the time of signing again, so a day from here is a real new day and
  // signing is allowed.
  NextDay();
  EXPECT_TRUE(SignPanel::CanSign());
}

TEST_F(SignPanelTest, AfterTheFirstWeekTheLaterWeeksComeRoundAgain) {
  // One signing a day for seven days, which uses up the first week. NextDay closes the panel, so
  // each round opens it anew.
  for (int day = 1; day <= SignPanel::kDays; ++day) {
    Open();
    Tap("SignPanel/first/day" + std::to_string(day) + "/take");
    Step(2);
    NextDay();
  }
  EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 7);
  Open();
  EXPECT_TRUE(play::FindShown("SignPanel/first/day1").empty());
  EXPECT_EQ(play::FindShown("SignPanel/title").front()->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(2400));
  EXPECT_THAT(States("later"), ::testing::ElementsAre(C, N, N, N, N, N, N));
  Tap("SignPanel/later/day1/take");
  Step(2);
  // The total keeps counting while the view starts over: the eighth signing is day 1 of the later
  // week.
  EXPECT_EQ(GameData::Instance().GetSignTotalDay(), 8);
  EXPECT_THAT(States("later"), ::testing::ElementsAre(O, N, N, N, N, N, N));
}

TEST_F(SignPanelTest, AStaffGiftShowsTheFigureInPlaceOfTheIcon) {
  Open();
  const auto day7 = play::FindShown("SignPanel/first/day7").front();
  // Day 7 gives a member of staff, so its icon is switched off and a figure is built under its own
  // node. Day 1 below shows the reverse.
  EXPECT_FALSE(day7->FindDeep("icon")->IsActiveSelf());
  EXPECT_GT(day7->FindDeep("figure")->ChildCount(), 0);
  const auto day1 = play::FindShown("SignPanel/first/day1").front();
  EXPECT_TRUE(day1->FindDeep("icon")->IsActiveSelf());
  EXPECT_EQ(day1->FindDeep("figure")->ChildCount(), 0);
}

// Once today's gift is taken, a clock under the week counts to the next one, and goes when the day turns. The game's
// day turns at midnight in its own zone, eight hours ahead of UTC: from 09:00 UTC, where the game starts, that is seven
// hours off.
TEST_F(SignPanelTest, OnceTodaysGiftIsTakenAClockCountsToTheGamesNextDay) {
  Open();
  EXPECT_TRUE(play::FindShown("SignPanel/next").empty()) << "today's gift waits";
  Tap("SignPanel/first/day1/take");
  Step(2);
  const auto next = play::FindShown("SignPanel/next/text");
  ASSERT_EQ(next.size(), 1u);
  const std::string shown = next.front()->GetComponent<engine::Label>()->Text();
  // From 09:00 to 16:00 UTC is seven hours. A little time has passed since the start, so the clock
  // reads 06:59 and some seconds, which are left out of the comparison.
  EXPECT_TRUE(shown.starts_with("Next gift in 06:59:")) << shown;

  // The day that turns while the week is open brings the next gift at once, and the clock goes.
  Korvel::UIManager::Instance().Hide("GetEverythingPanel");
  // Clears the mark that today is signed, which stands for the turn of the day without moving the
  // clock.
  GameData::Instance().ResetIsSignDaily();
  Step(2);
  EXPECT_THAT(States("first"), ::testing::ElementsAre(O, C, N, N, N, N, N));
  EXPECT_TRUE(play::FindShown("SignPanel/next").empty());
}

// Day 7 brings Ginger. Once she is in the team the day says what it really brings, her badges, and taking it pays
// exactly those; before, it names her.
TEST_F(SignPanelTest, AStaffGiftOfSomebodyInTheTeamSaysItBringsTheirBadges) {
  constexpr int kGinger = 107, kGingerBadge = 20107, kBadges = 10;
  const auto text = [](const std::string& path) {
    return play::FindShown("SignPanel/first/day7/" + path).front()->GetComponent<engine::Label>()->Text();
  };
  Open();
  EXPECT_EQ(text("name"), Korvel::LocalizationManager::GetString(420054)) << "Ginger, while she is not ours";
  EXPECT_EQ(text("count/text"), "1");
  Korvel::UIManager::Instance().Hide("SignPanel");

  // She joins while the panel is closed, and the next opening has to show the changed gift.
  StaffManager::Instance().AddOneStaffData(kGinger);
  // Both counts go to 6, as after six signings, which makes day 7 the one that can be taken.
  GameData::Instance().AddSignDayCount(6);
  GameData::Instance().AddSignTotalDay(6);
  const auto panel = Open();
  EXPECT_EQ(text("name"), Korvel::LocalizationManager::GetString(400099)) << "Ginger's Badge";
  EXPECT_EQ(text("count/text"), std::to_string(kBadges));
  EXPECT_GT(play::FindShown("SignPanel/first/day7/figure").front()->ChildCount(), 0) << "still her figure";
  const int before = PropsManager::Instance().GetPropsCount(kGingerBadge);
  panel->OnSign(7);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGingerBadge), before + kBadges) << "what the day said";
}

using SignInOpeningTest = GameTest;

TEST_F(SignInOpeningTest, TheSignInOpensWithItsFeatureOnADaysFirstLoginAndFromAJump) {
  const auto shows = [] { return !play::FindShown("SignPanel").empty(); };
  // A jump to a feature that is still shut returns false and opens nothing.
  EXPECT_FALSE(SkipMgr::Instance().OpenPanel(SkipEnumId::SignIn)) << "shut before level 5";
  LevelManager::Instance().SetPlayerLevel(4);
  EXPECT_FALSE(shows());
  // Reaching level 5 brings the panel up without a tap.
  LevelManager::Instance().SetPlayerLevel(5);
  EXPECT_TRUE(shows());
  Korvel::UIManager::Instance().Hide("SignPanel");

  Restart();  // the same day
  RunFor(1);
  EXPECT_FALSE(shows());
  // The clock moves between two runs of the game, so the next start is the first login of a new
  // day.
  engine::Clock::SetUtcNow(engine::Clock::UtcNow() + engine::TimeSpan::FromHours(24));
  Restart();
  RunFor(1);
  // A day away brings the welcome back; the day's sign-in waits its turn behind it rather than cover it, and comes by
  // itself as it closes.
  EXPECT_FALSE(play::FindShown("OfflinePanel").empty());
  EXPECT_FALSE(shows()) << "not over the welcome back";
  Korvel::UIManager::Instance().Hide("OfflinePanel");
  Step();
  ASSERT_TRUE(shows()) << "in its turn";
  Korvel::UIManager::Instance().Hide("SignPanel");
  Step();
  EXPECT_FALSE(shows());
  // The panel was already shown and closed today, but a jump may open it again.
  EXPECT_TRUE(SkipMgr::Instance().OpenPanel(SkipEnumId::SignIn));
  Step();
  EXPECT_TRUE(shows());
}

class ShortWeekTest : public SignPanelTest {
 protected:
  void Prepare() override {
    // Row 1 belongs to the first week and rows 2 to 4 to the later ones, with amounts 1, 2 and 3,
    // so each amount tells which row a day took.
    ProvideTable<Korvel::SignConfig>(
        "id,type,item,quality,show\n1,1,1|100,0,Figure_guide\n2,2,1|1,0,Figure_guide\n3,2,1|2,0,\n4,2,1|3,1,");
  }
};

TEST_F(ShortWeekTest, AWeekOfThreeRowsRepeatsThemInOrder) {
  // A total of 8 is past the first seven days, so the later week is the one on screen.
  GameData::Instance().AddSignTotalDay(8);
  Open();
  std::vector<int> amounts;
  for (int day = 1; day <= SignPanel::kDays; ++day) {
    amounts.push_back(std::stoi(play::FindShown("SignPanel/later/day" + std::to_string(day) + "/count/text")
                                    .front()
                                    ->GetComponent<engine::Label>()
                                    ->Text()));
  }
  // Days 4 and 7 both come back to the first of the three rows.
  EXPECT_THAT(amounts, ::testing::ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

}  // namespace
