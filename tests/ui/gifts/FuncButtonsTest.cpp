#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/records/GiftRecords.h"
#include "data/save/records/PassportData.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/UIManager.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/gifts/FuncBtnComp.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/gifts/buttons/FuncButtons.h"

namespace {

// Pop-up gift buttons of the home screen's gift column (area 1).
constexpr int kPowerButton = 101;
constexpr int kFoodButton = 102;
constexpr int kDiceButton = 103;
constexpr int kGiftArea = 1;

class FuncButtonsTest : public GameTest {
 protected:
  static FuncBtnManager& Buttons() { return FuncBtnManager::Instance(); }
  static int64_t InSeconds(int seconds) { return engine::Clock::UnixMilliseconds() + int64_t{seconds} * 1000; }
  static engine::List<int> AreaIds() {
    engine::List<engine::Ref<IFuncButton>> list;
    Buttons().GetBtnList(kGiftArea, &list);
    engine::List<int> ids;
    for (const auto& button : list) ids.push_back(button->id);
    return ids;
  }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
};

TEST_F(FuncButtonsTest, AnAreaShowsOneButtonAnIdHighestIdFirst) {
  Buttons().CreateButton<GiftPopButton>(kPowerButton, InSeconds(600), true);
  Buttons().CreateButton<GiftPopButton>(kDiceButton, InSeconds(600), true);
  Buttons().CreateButton<GiftPopButton>(kFoodButton, InSeconds(600), true);
  const int count = Buttons().Buttons().Count();
  const auto again = Buttons().CreateButton<GiftPopButton>(kPowerButton, InSeconds(900), true);
  ASSERT_TRUE(again);
  EXPECT_EQ(Buttons().Buttons().Count(), count);
  EXPECT_EQ(again->endTime, InSeconds(900));
  EXPECT_THAT(AreaIds(), ::testing::ElementsAre(kDiceButton, kFoodButton, kPowerButton));

  // The views stand in the same order, from the area's first child position on.
  Step();
  const auto area = play::FindShown("HomePanel/gifts").front()->GetComponent<FuncBtnComp>();
  for (int i = 0; i < area->btns.Count(); ++i) {
    EXPECT_EQ(area->btns[i]->ui->GetNode().SiblingIndex(), area->initSortNum + i) << i;
  }
  EXPECT_TRUE(Shows("offer103/tap"));
  // A caption follows the language.
  const auto caption = [&] { return Buttons().Get(kDiceButton)->ui->txtName->Text(); };
  const std::string english = caption();
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::ZH_CN);
  EXPECT_NE(caption(), english);
  EXPECT_EQ(caption(), Korvel::LocalizationManager::GetString(Buttons().Get(kDiceButton)->cfg->name));
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);

  Buttons().Remove(999, true);
  EXPECT_EQ(Buttons().Buttons().Count(), count);
  Buttons().Remove(kDiceButton, true);
  EXPECT_THAT(AreaIds(), ::testing::ElementsAre(kFoodButton, kPowerButton));
  EXPECT_FALSE(Shows("offer103"));
}

// An offer without an end never counts down; one that has ended already when its view is built shows its time
// background with no countdown and stays; a running one goes when its time is up.
TEST_F(FuncButtonsTest, TheEndTimeDecidesTheCountdown) {
  struct Case {
    int64_t endTime;  // a time after the Unix epoch is taken as seconds from now
    bool showsTime;
    bool goesAfterFiveSeconds;
  };
  for (const Case& test :
       {Case{0, false, false}, Case{-1, false, false}, Case{-60, true, false}, Case{3, true, true}}) {
    SCOPED_TRACE(test.endTime);
    const int64_t end = test.endTime == 0 || test.endTime == -1 ? test.endTime : InSeconds(test.endTime);
    Buttons().CreateButton<GiftPopButton>(kPowerButton, end, true);
    Step();
    EXPECT_EQ(Shows("offer101/timeBg"), test.showsTime);
    RunFor(5);
    EXPECT_EQ(!Buttons().Get(kPowerButton), test.goesAfterFiveSeconds);
    Buttons().Remove(kPowerButton, true);
  }
}

// The countdown stops while another screen hides the home screen, and takes up the time that is left once it is back.
TEST_F(FuncButtonsTest, AnOfferEndsOnTimeBehindAnotherScreen) {
  Buttons().CreateButton<GiftPopButton>(kPowerButton, InSeconds(4), true);
  Step();
  Korvel::UIManager::Instance().Show("BagPanel");
  RunFor(6);
  Tap("BagPanel/close");
  RunFor(1);
  EXPECT_FALSE(Buttons().Get(kPowerButton));
}

// Time in the background counts too: an offer that ended meanwhile goes when the game comes back.
TEST_F(FuncButtonsTest, AnOfferEndsOnTimeWhileTheGameIsAway) {
  Buttons().CreateButton<GiftPopButton>(kPowerButton, InSeconds(60), true);
  Buttons().CreateButton<GiftPopButton>(kDiceButton, InSeconds(3600), true);
  Step();
  playthrough.Away(0.1f);
  RunFor(1);
  EXPECT_FALSE(Buttons().Get(kPowerButton));
  ASSERT_TRUE(Buttons().Get(kDiceButton));
  EXPECT_LE(Buttons().Get(kDiceButton)->ui->time->CurValue(), 3600 - 360);
}

TEST_F(FuncButtonsTest, ATapOnAViewWithoutAButtonDoesNothing) {
  const auto button = Buttons().CreateButton<GiftPopButton>(kPowerButton, 0, true);
  Step();
  ASSERT_TRUE(button && button->ui);
  FuncButtonUI& view = *button->ui;
  view.SetInfo(nullptr);
  view.OnTap();
  Step();
  EXPECT_FALSE(Shows("GiftPopUpPanel"));
}

// The pop-up gifts come back with a restart as they were saved, but not one whose time ran out while the game was
// away: it would open an offer that is over and come back at every start.
TEST_F(FuncButtonsTest, ARestartBringsBackTheOffersThatStillRun) {
  GiftPopData& gifts = GameData::Instance().giftPop();
  gifts.SetEndTime(1001, InSeconds(3600));  // the power offer, button 101
  gifts.SetEndTime(1003, InSeconds(60));    // the dice offer, button 103
  GameData::SetDirty(true);
  RunFor(1);
  playthrough.Away(120.f / 3600);
  Restart();
  RunFor(1);
  EXPECT_TRUE(Buttons().Get(kPowerButton));
  EXPECT_FALSE(Buttons().Get(kDiceButton));
}

// A pass that lasts a day, beside the shipped ones that never end.
class OfferClockTest : public FuncButtonsTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::PassportConfig>(
        "id,name,recharge,time,icon,btn,conditionType,des,open,reward\n"
        "1,2255001,311,86400,offer_pass,31,1,2255004,39,1|112000|2|400\n");
  }
};

// Seeded walks of the device's clock across midnight, New Year, a year either way and 2038 while a pop-up gift and a
// pass run, each move followed by time away from the game: no countdown is ever longer than its offer lasts, and once
// the clock is true again both end within their length.
TEST_F(OfferClockTest, SeededClockWalksNeverLengthenACountdownPastItsOffer) {
  constexpr int kGift = 1001, kPass = 1, kPassButton = 31;
  const int64_t giftLength = int64_t{Korvel::ConfigMgr::Get<Korvel::GiftConfig>(kGift)->time} * 1000;
  const int64_t passLength = int64_t{86400} * 1000;
  GiftPopData& gifts = GameData::Instance().giftPop();
  PassportData& passes = GameData::Instance().passportData();
  const auto expectWithinLengths = [&](const std::string& when) {
    const int64_t now = engine::Clock::UnixMilliseconds();
    ASSERT_LE(gifts.GetOrAdd(kGift).endTime - now, giftLength) << when;
    ASSERT_LE(passes.GetEndTime(kPass) - now, passLength) << when;
    if (const auto button = Buttons().Get(kPowerButton)) {
      ASSERT_LE(button->ui->time->CurValue(), giftLength / 1000) << when;
    }
  };
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    const ClockWalk walk(seed, 2.0 * 3600);
    SCOPED_TRACE(std::to_string(seed) + ": " + walk.Describe());
    gifts.SetEndTime(kGift, InSeconds(static_cast<int>(giftLength / 1000)));
    Buttons().CreateButton<GiftPopButton>(kPowerButton, gifts.GetOrAdd(kGift).endTime, true);
    passes.SetIsOpen(kPass, true);
    Buttons().CreateButton<PassportButton>(kPassButton, passes.GetEndTime(kPass), true);
    Step();
    for (const ClockMove& move : walk.Moves()) {
      engine::Clock::SetUtcNow(move.utc);
      playthrough.Away(static_cast<float>(move.playedSeconds / 3600));
      expectWithinLengths(move.name);
    }
    engine::Clock::SetUtcNow(walk.TrueNow());
    playthrough.Away(0);
    expectWithinLengths("the true time");
    playthrough.Away(static_cast<float>(giftLength) / 3'600'000 + 0.01f);
    EXPECT_FALSE(Buttons().Get(kPowerButton)) << "the gift's time is up";
    playthrough.Away(24);
    EXPECT_TRUE(passes.GetOrAdd(kPass).IsEnd()) << "the pass's time is up";
    Buttons().Remove(kPassButton, true);
  }
}

}  // namespace
