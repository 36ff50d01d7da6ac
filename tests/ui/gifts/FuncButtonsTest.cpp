#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/UIManager.h"
#include "support/GameTest.h"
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

}  // namespace
