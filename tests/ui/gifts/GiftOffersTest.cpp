#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/gifts/AutoPopupManager.h"
#include "ui/gifts/ConditionUtil.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/gifts/FuncGiftManager.h"
#include "ui/gifts/GiftNewPanel.h"
#include "ui/gifts/GiftPopUpPanel.h"
#include "ui/gifts/buttons/FuncButtons.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

constexpr int kPowerGift = 1001;    // four steps: free, pack, free, pack
constexpr int kRecruitGift = 1004;  // raised from the second day after the install
constexpr int kPowerOfferButton = 101;
constexpr int kNewbieButton = 110;
constexpr int kPower = PropsManager::ItemId::Power;

class GiftOffersTest : public GameTest {
 protected:
  static FuncBtnManager& Buttons() { return FuncBtnManager::Instance(); }
  static FuncGiftManager& Gifts() { return FuncGiftManager::Instance(); }
  static GameData& Save() { return GameData::Instance(); }
  static PropsManager& Props() { return PropsManager::Instance(); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static void SetHeld(int itemId, int count) { Props().AddProps(itemId, count - Props().GetPropsCount(itemId)); }
  // Also the newbie gift, on the top layer, which would hide the panels below.
  static void HideAll() {
    Korvel::UIManager& panels = Korvel::UIManager::Instance();
    if (const auto newbie = panels.FindUI<GiftNew1Panel>()) newbie->Hide();
    panels.HideAllPanel();
  }
  static std::string ToastText() {
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : "";
  }
  // Opens every feature, and closes the newbie gift that this pops up.
  void OpenAll() {
    FunctionMgr::Instance().OpenAllFunction();
    RunFor(1);
    HideAll();
  }
  // The power offer raised by a fall in power, its pop-up held back by a panel over the home screen.
  void RaisePowerOfferBehindAPanel() {
    OpenAll();
    SetHeld(kPower, 10);
    Korvel::UIManager::Instance().Show("BagPanel");
    SetHeld(kPower, 9);
    RunFor(1);
  }
  engine::Ref<GiftPopUpPanel> ShowGift(int giftId) {
    Core::UI::GetModel<FuncGiftModel>().SetData(Korvel::ConfigMgr::Get<Korvel::GiftConfig>(giftId));
    const auto panel = Korvel::UIManager::Instance().Show<GiftPopUpPanel>();
    RunFor(0.5f);
    return panel;
  }
};

// --- Raising an offer ---

TEST_F(GiftOffersTest, RunningShortOfPowerRaisesThePowerOfferOnce) {
  OpenAll();
  SetHeld(kPower, 10);
  EXPECT_TRUE(Gifts().NeedPopViews().empty());
  EXPECT_FALSE(Buttons().Get(kPowerOfferButton));

  SetHeld(kPower, 9);
  ASSERT_THAT(Gifts().NeedPopViews(), ::testing::ElementsAre(static_cast<int>(EPopGiftType::Power)));
  const auto button = Buttons().Get(kPowerOfferButton).As<GiftPopButton>();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->popGiftType, static_cast<int>(EPopGiftType::Power));
  const int64_t firstEnd = button->endTime;
  EXPECT_EQ(Save().giftPop().Get(kPowerGift)->endTime, firstEnd);

  // A second shortage before it has popped up (the bag covers the home screen) restarts its time; it stays one offer
  // with one button.
  Korvel::UIManager::Instance().Show("BagPanel");
  RunFor(3);
  SetHeld(kPower, 5);
  HideAll();
  EXPECT_EQ(Gifts().NeedPopViews().Count(), 1);
  EXPECT_GT(button->endTime, firstEnd);
  EXPECT_EQ(Buttons().Buttons().Where([](auto& b) { return b->id == kPowerOfferButton; }).Count(), 1);

  // It pops up by itself once the home screen is idle, and is never raised again.
  RunFor(1);
  EXPECT_TRUE(Shows("GiftPopUpPanel"));
  EXPECT_TRUE(Gifts().NeedPopViews().empty());
  EXPECT_FALSE(Save().giftPop().Get(kPowerGift)->isAutoShow);
  HideAll();
  const int64_t end = button->endTime;
  RunFor(3);
  SetHeld(kPower, 1);
  EXPECT_TRUE(Gifts().NeedPopViews().empty());
  EXPECT_EQ(button->endTime, end);
}

// An offer that pops up by itself is one of the game's own beats: it never comes under a hand at work, which was
// aimed at what is there now, but once the hand has rested a moment.
TEST_F(GiftOffersTest, AnOfferPopsUpOnlyOnceThePlayersHandRests) {
  OpenAll();
  SetHeld(kPower, 9);
  ASSERT_FALSE(Gifts().NeedPopViews().empty());
  const engine::Vec2 aside(5000, 5000);  // a tap that meets nothing
  for (int tap = 0; tap < 8; ++tap) {
    engine::Input::Press(aside);
    Step();
    engine::Input::Release(aside);
    RunFor(0.25f);
    EXPECT_FALSE(Shows("GiftPopUpPanel")) << "not between quick taps, " << tap;
  }
  RunFor(1.2f);
  EXPECT_TRUE(Shows("GiftPopUpPanel")) << "once the hand rests";
}

// What the button counts down is the end that the save keeps: a raise that restarts the offer's time restarts the
// button's countdown too, so a close and a start go on from where it stood, less the time in between.
TEST_F(GiftOffersTest, AButtonCountsDownToTheEndThatTheSaveKeeps) {
  RaisePowerOfferBehindAPanel();
  const auto shown = [] {
    const auto button = Buttons().Get(kPowerOfferButton);
    return button && button->ui && button->ui->time ? button->ui->time->CurValue() : -1;
  };
  const auto left = [] {
    return static_cast<int>((Save().giftPop().Get(kPowerGift)->endTime - engine::Clock::UnixMilliseconds()) / 1000);
  };
  ASSERT_GT(shown(), 0);
  EXPECT_NEAR(shown(), left(), 1);

  // The countdown springs only when its time starts over, so that the jump up reads as time given.
  const auto springing = [] {
    const auto button = Buttons().Get(kPowerOfferButton);
    return button && button->ui && button->ui->objTimeBg && button->ui->objTimeBg->LocalScale().x > 1.01f;
  };
  EXPECT_FALSE(springing());
  RunFor(30);
  EXPECT_FALSE(springing()) << "counting down";
  SetHeld(kPower, 5);  // raised again before it popped up: its time starts over
  RunFor(0.1f);
  EXPECT_TRUE(springing()) << "its time started over";
  RunFor(1);
  EXPECT_FALSE(springing()) << "settled";
  EXPECT_NEAR(shown(), left(), 1);

  RunFor(20);
  const int beforeClose = shown();
  Restart();
  RunFor(1);
  EXPECT_NEAR(shown(), left(), 1);
  EXPECT_LT(shown(), beforeClose);
}

TEST_F(GiftOffersTest, AnOfferWaitsForItsDayAndItsFeature) {
  game::event().Send(MsgType::OpenRecruitGift);
  EXPECT_TRUE(Gifts().NeedPopViews().empty());  // the recruit screen is shut
  OpenAll();
  game::event().Send(MsgType::OpenRecruitGift);
  EXPECT_TRUE(Gifts().NeedPopViews().empty());  // the day of the install
  playthrough.Away(24);
  RunFor(2);
  HideAll();
  ASSERT_EQ(Save().GetInstallDay(), 1);
  game::event().Send(MsgType::OpenRecruitGift);
  EXPECT_THAT(Gifts().NeedPopViews(), ::testing::ElementsAre(static_cast<int>(EPopGiftType::Recruit)));
  EXPECT_TRUE(Save().giftPop().Get(kRecruitGift));
}

// --- The pop-up gift panel ---

TEST_F(GiftOffersTest, TheStepsWindDownTheGridAsASnake) {
  struct Cell {
    int row, column, index, steps, step;
  };
  for (const Cell& cell : {Cell{0, 0, 0, 4, 0}, Cell{0, 1, 1, 4, 1}, Cell{1, 0, 2, 4, 3}, Cell{1, 1, 3, 4, 2},
                           Cell{1, 0, 2, 3, 2}, Cell{2, 0, 4, 6, 4}, Cell{3, 1, 7, 8, 6}}) {
    EXPECT_EQ(GiftPopUpPanel::StepOfCell(cell.row, cell.column, cell.index, cell.steps), cell.step)
        << cell.row << "," << cell.column << " of " << cell.steps;
  }
  for (const auto& [taken, page] : {std::pair{-1, 0}, {4, 0}, {5, 6}, {6, 6}, {11, 12}}) {
    EXPECT_EQ(GiftPopUpPanel::PageOfStep(taken), page) << taken;
  }
}

TEST_F(GiftOffersTest, StepsAreTakenInOrderAndOnce) {
  OpenAll();
  ShowGift(kPowerGift);
  EXPECT_TRUE(Shows("step0/buy/free"));
  EXPECT_TRUE(Shows("step1/card/lock"));
  EXPECT_TRUE(Shows("step1/buy/pack"));
  EXPECT_TRUE(Shows("step0/right"));
  // The second row runs back: its arrow points left, and the first row ends in an arrow down.
  EXPECT_TRUE(Shows("step1/down"));
  EXPECT_EQ(play::FindShown("step3/right").front()->LocalScale().x, -1);
  EXPECT_FALSE(Shows("step3/down"));  // the last step leads nowhere

  Tap("step1/buy");
  EXPECT_EQ(ToastText(), engine::Texts::Get(900000019));
  EXPECT_EQ(Save().giftPop().GetObtainIndex(kPowerGift), -1);

  const int power = Props().GetPropsCount(kPower);
  Tap("step0/buy");
  EXPECT_EQ(Props().GetPropsCount(kPower), power + 10);
  EXPECT_EQ(Save().giftPop().GetObtainIndex(kPowerGift), 0);
  EXPECT_TRUE(Shows("GetEverythingPanel"));
  RunFor(2.5f);
  Tap("GetEverythingPanel/close");
  EXPECT_FALSE(Shows("step0/buy"));
  EXPECT_TRUE(Shows("step0/card/taken"));
  EXPECT_FALSE(Shows("step1/card/lock"));
  EXPECT_TRUE(Shows("step2/card/lock"));

  // A pack step is obtained through the store, whose delivery takes the step and grants its stack once.
  Tap("step1/buy");
  EXPECT_EQ(Props().GetPropsCount(kPower), power + 10 + 20);
  EXPECT_EQ(Save().giftPop().GetObtainIndex(kPowerGift), 1);
  RunFor(2.5f);
  Tap("GetEverythingPanel/close");
  EXPECT_FALSE(Shows("step1/buy"));
  EXPECT_FALSE(Shows("step2/card/lock"));
}

// An offer whose every step is taken keeps its button until its time is up, and the button says that nothing is left:
// a tick over the icon in place of the countdown, also after a restart.
TEST_F(GiftOffersTest, AnOfferWithEveryStepTakenSaysSoOnItsButton) {
  RaisePowerOfferBehindAPanel();
  const auto looksDone = [] {
    const auto button = Buttons().Get(kPowerOfferButton);
    if (!button || !button->ui || !button->ui->objDone) throw engine::Error("no offer button");
    EXPECT_NE(button->ui->objDone->IsActiveSelf(), button->ui->objTimeBg->IsActiveSelf()) << "a tick or the time";
    return button->ui->objDone->IsActiveSelf();
  };
  EXPECT_FALSE(looksDone());
  ShowGift(kPowerGift);
  for (int step = 0; step < 4; ++step) {
    EXPECT_FALSE(looksDone()) << "step " << step << " is still to take";
    Tap("step" + std::to_string(step) + "/buy");
    RunFor(2.5f);
    Tap("GetEverythingPanel/close");
    RunFor(0.5f);
  }
  EXPECT_EQ(Save().giftPop().GetObtainIndex(kPowerGift), 3);
  EXPECT_TRUE(looksDone());
  Restart();
  RunFor(1);
  EXPECT_TRUE(looksDone()) << "after a restart";
}

TEST_F(GiftOffersTest, ThePanelClosesWithItsOffer) {
  OpenAll();
  Save().giftPop().SetEndTime(kPowerGift, engine::Clock::UnixMilliseconds() + 3000);
  ShowGift(kPowerGift);
  RunFor(4);
  EXPECT_FALSE(Shows("GiftPopUpPanel"));
  EXPECT_FALSE(Save().giftPop().Get(kPowerGift)->isOpen);
}

// --- The newbie gift ---

// A tap's sparkle plays on a button that goes on taking taps, and ends at once on one that the tap turns off, as the
// hamper's claim that now reads "Claimed": it would stand over those words.
TEST_F(GiftOffersTest, TheTapSparkleEndsOnAButtonThatTheTapTurnsOff) {
  FunctionMgr::Instance().OpenAllFunction();
  RunFor(1);
  Buttons().Get(kNewbieButton)->InvokeTap();
  Await("GiftNew1Panel");
  const auto sparkles = [] { return play::FindShown("P_Effect_MarketGridClear").size(); };
  Tap("GiftNew1Panel/preview");
  Step();
  EXPECT_EQ(sparkles(), 1u) << "a tap on a button that stays shows no sparkle";
  Await("StaffDetailPanel");
  Korvel::UIManager::Instance().FindUI("StaffDetailPanel")->Hide();
  RunFor(1.5f);
  ASSERT_EQ(sparkles(), 0u);
  Tap("GiftNew1Panel/buy");
  ASSERT_TRUE(Shows("GiftNew1Panel/buy/claimed"));
  Step();
  EXPECT_EQ(sparkles(), 0u) << "the sparkle stands over \"Claimed\"";
}

// The hamper's panel stands on the top layer: what a claim pays shows over it at once, and the new face after it, not
// behind it until the panel is closed; the home screen's counters stay in sight behind the panel and its card.
TEST_F(GiftOffersTest, TheHampersClaimShowsItsRewardsOverItsPanel) {
  FunctionMgr::Instance().OpenAllFunction();
  RunFor(1);
  Buttons().Get(kNewbieButton)->InvokeTap();
  Await("GiftNew1Panel");
  EXPECT_TRUE(Shows("HomePanel/top/Row/gold"));
  Tap("GiftNew1Panel/buy");
  Await("GetEverythingPanel/close");
  EXPECT_TRUE(Shows("GiftNew1Panel"));
  EXPECT_TRUE(Shows("HomePanel/top/Row/gold"));
  RunFor(1);
  Tap("GetEverythingPanel/close");
  Await("StaffNoticePanel");
  EXPECT_TRUE(Shows("GiftNew1Panel"));
}

TEST_F(GiftOffersTest, TheNewbieGiftPaysEachDayOnceAndMissedDaysTogether) {
  FunctionMgr::Instance().OpenAllFunction();
  RunFor(1);
  ASSERT_TRUE(Buttons().Get(kNewbieButton));
  Buttons().Get(kNewbieButton)->InvokeTap();
  Await("GiftNew1Panel");
  // The preview shows the staff member at their highest level, without the staff screen's buttons.
  Tap("GiftNew1Panel/preview");
  Await("StaffDetailPanel");
  EXPECT_FALSE(Core::UI::GetModel<StaffDetailModel>().showBtn);
  Korvel::UIManager::Instance().FindUI("StaffDetailPanel")->Hide();
  GiftNewbieData& newbie = Save().giftNewbie();

  // The pack's delivery marks the payment and tells the panel, which claims the first day at once.
  const int gold = Save().GetGold();
  Tap("GiftNew1Panel/buy");
  EXPECT_TRUE(newbie.giftNewbieInfo.isPayed());
  EXPECT_TRUE(newbie.IsObtain(1));
  EXPECT_FALSE(newbie.IsObtain(2));
  EXPECT_EQ(Save().GetGold(), gold + 1000);
  EXPECT_TRUE(Shows("GiftNew1Panel/buy/claimed"));
  EXPECT_FALSE(play::FindShown("GiftNew1Panel/buy").front()->GetComponent<engine::Button>()->IsInteractable());

  // Again on the same day, or with the clock set back two days: nothing more.
  const auto panel = Korvel::UIManager::Instance().FindUI<GiftNew1Panel>();
  panel->OnTapBuyOrObtain();
  playthrough.Away(-48);
  panel->UpdateView();
  panel->OnTapBuyOrObtain();
  playthrough.Away(48);
  EXPECT_EQ(Save().GetGold(), gold + 1000);
  EXPECT_FALSE(newbie.IsObtain(2));

  // Back on the fifth day: the second and third days come in one reward panel, and the next level takes over.
  HideAll();
  playthrough.Away(4 * 24);
  RunFor(2);
  HideAll();
  const int diamonds = Save().GetDiamond();
  const int power = Props().GetPropsCount(kPower);
  Buttons().Get(kNewbieButton)->InvokeTap();
  Await("GiftNew1Panel/buy/claim");
  Tap("GiftNew1Panel/buy");
  Korvel::UIManager::Instance().FindUI<GiftNew1Panel>()->Hide();
  Await("GetEverythingPanel");  // the rewards of both days together
  EXPECT_EQ(Save().GetGold(), gold + 1000 + 2000);
  EXPECT_EQ(Props().GetPropsCount(kPower), power + 20);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 20);
  EXPECT_EQ(newbie.level, 2);
  EXPECT_FALSE(newbie.giftNewbieInfo.isPayed());
  EXPECT_TRUE(Buttons().Get(kNewbieButton));
}

// The second level shows itself when the street opens, once.
TEST_F(GiftOffersTest, ALevelShowsItselfOnceWhenAFeatureItNamesOpens) {
  Save().giftNewbie().SetLevel(2);
  game::event().Send(MsgType::FuncOpen, 5);
  EXPECT_TRUE(Shows("GiftNew2Panel"));
  Korvel::UIManager::Instance().FindUI<GiftNew2Panel>()->Hide();
  game::event().Send(MsgType::FuncOpen, 5);
  EXPECT_FALSE(Shows("GiftNew2Panel"));
  EXPECT_FALSE(Buttons().Get(kNewbieButton));  // only the newbie gift's own feature brings its button
  game::event().Send(MsgType::FuncOpen, 27);
  EXPECT_TRUE(Buttons().Get(kNewbieButton));
}

TEST_F(GiftOffersTest, ALevelWithoutRowsShowsNothing) {
  GiftNewPanel::Show(4);
  Step();
  EXPECT_FALSE(Shows("GiftNew1Panel"));
  EXPECT_FALSE(Shows("GiftNew3Panel"));
  GiftNewPanel::Show(3);
  Step();
  EXPECT_TRUE(Shows("GiftNew3Panel"));
}

// --- Conditions ---

TEST_F(GiftOffersTest, ConditionsAreReachedAtTheirTarget) {
  const int level = LevelManager::Instance().PlayerLevel();
  const int staffScore = ConditionUtil::GetWorkerPower();
  EXPECT_TRUE(ConditionUtil::IsReach(1, level));
  EXPECT_FALSE(ConditionUtil::IsReach(1, level + 1));
  EXPECT_TRUE(ConditionUtil::IsReach(2, staffScore));
  EXPECT_FALSE(ConditionUtil::IsReach(2, staffScore + 1));
  EXPECT_EQ(ConditionUtil::GetValue(9, 5), 0);
  EXPECT_FALSE(ConditionUtil::IsReach(4, 27));
  OpenAll();
  EXPECT_TRUE(ConditionUtil::IsReach(4, 27));
}

// An activity that names a feature in its pop-up list opens its panel once, through its button, when that feature
// opens.
class AutoPopupTest : public GiftOffersTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::ActivityConfig>(
        "id,sub,name,popup,button\n"
        "1,1,2250001,5|7,101\n"
        "2,2,2250001,,102\n"
        "3,3,2250001,5,103");
  }
};

TEST_F(AutoPopupTest, AnActivityOpensByItselfOnceForTheFeaturesItNames) {
  AutoPopupManager::Init();
  for (const int button : {101, 102}) {
    Buttons().CreateButton<GiftPopButton>(button, 0, true)->SetData(static_cast<int>(EPopGiftType::Power));
  }
  Step();
  game::event().Send(MsgType::FuncOpen, 9);
  EXPECT_FALSE(Shows("GiftPopUpPanel"));

  game::event().Send(MsgType::FuncOpen, 5);
  EXPECT_TRUE(Shows("GiftPopUpPanel"));
  EXPECT_TRUE(AutoPopupManager::IsIsAutoShowed(1, 1));
  EXPECT_FALSE(AutoPopupManager::IsIsAutoShowed(1, 3));  // it has no button
  HideAll();
  game::event().Send(MsgType::FuncOpen, 7);
  EXPECT_FALSE(Shows("GiftPopUpPanel"));
  EXPECT_FALSE(ActivityPopup::AutoOpenActivity(2, 5));  // its list is empty
}

}  // namespace
