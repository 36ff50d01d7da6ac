/*
 * Plays the commission and talent screens by taps and checks the state behind them. That state
 * lives in singletons: the tests set item counts, levels and staff there, tap, let some frames
 * run, and read the result back from the managers, the save or the screen. Cells are tapped by
 * names such as "commission1", while the matching offer is looked up in CommissionMgr by its
 * config id. Staff are hired before the list is opened, and the list must have come before a cell
 * is tapped.
 */
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "ui/commission/CommissionCell.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/growth/talents/TalentDetailPanel.h"
#include "ui/growth/talents/TalentPanel.h"

namespace {

constexpr int kDiamond = PropsManager::ItemId::Diamond;
constexpr int kGold = PropsManager::ItemId::Cash;
// The talent's key in TalentDatas, and the item that wakes it and raises its level.
constexpr int kKnife = 1, kKnifeCard = 60001;

class CommissionScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The talent test counts on this level for its open street map; a test that needs another
    // level sets it afterwards.
    LevelManager::Instance().SetPlayerLevel(13);
    Korvel::UIManager::Instance().Hide("SignPanel");  // the sign-in opens on the way
    FunctionMgr::Instance().OpenAllFunction();
  }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  // Adds the difference, which is negative when the count must fall: from 100 to 0 it adds -100.
  static void Set(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Count(itemId)); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  // The label must be on screen already, as the first match is taken without a check.
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static void Hire(int staffId) { StaffManager::Instance().AddOneStaffData(staffId)->OnUpLevel(30); }
  // Empty when no offer has the id, which is how a finished commission shows. After a refresh it
  // finds the renewed offer, not the one held before.
  static CommissionMgr::Commission Find(int cfgId) {
    return CommissionMgr::Instance().CommissionDatas().Find([=](const auto& c) { return c->cfgId == cfgId; });
  }
  void OpenCommissions() {
    Tap("HomePanel/commissions");
    Await("CommissionPanel/commission4");  // the first list is renewed at once, its period being over
  }
};

TEST_F(CommissionScreensTest, ACommissionIsSentFinishedForDiamondsAndPaysOnce) {
  Hire(110);  // quick and charming
  OpenCommissions();
  Tap("commission1/send");
  Await("CommissionDetailPanel");
  Tap("CommissionDetailPanel/staff110");
  Tap("CommissionDetailPanel/accept");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("CommissionDetailPanel"));
  EXPECT_EQ(Find(1)->taskState, CommissionState::Dispatched);
  EXPECT_TRUE(Shows("commission1/running"));

  Tap("commission2/send");  // quick too, but 110 is away
  Await("CommissionDetailPanel");
  EXPECT_FALSE(Shows("CommissionDetailPanel/staff110"));
  Tap("CommissionDetailPanel/close");

  // Just under thirty minutes left, at five minutes a diamond.
  Set(kDiamond, 100);
  const int gold = Count(kGold);
  Tap("commission1/fast");
  RunFor(0.5f);
  // The price is the full five-minute spans left plus one: just under 30 minutes holds five, so 6
  // diamonds.
  EXPECT_EQ(Count(kDiamond), 100 - 6);
  EXPECT_EQ(Count(kGold), gold + 6000);
  // The commission leaves the list as it pays, so there is nothing left to claim a second time,
  // and its staff are free again.
  EXPECT_FALSE(Find(1));
  EXPECT_TRUE(CommissionMgr::Instance().StaffList().empty());
}

// Below the level of the first job the list is empty, and says when jobs come, not that nobody fits one.
TEST_F(CommissionScreensTest, AnEmptyListBelowTheFirstJobsLevelSaysWhenTheyCome) {
  const int first = CommissionMgr::FirstUnlockLevel();
  // At 1 there would be no level below the first job to set.
  ASSERT_GT(first, 1);
  ASSERT_LT(first, 100);
  LevelManager::Instance().SetPlayerLevel(first - 1);
  Tap("HomePanel/commissions");
  Await("CommissionPanel/none/text");
  EXPECT_EQ(Text("CommissionPanel/none/text"), engine::Format(Korvel::LocalizationManager::GetString(2094032), first));
}

TEST_F(CommissionScreensTest, TheFastPriceRoundsTheTimeLeftUpToWholeDiamonds) {
  // A whole number of spans already costs the next diamond: 600 s holds two spans of 300 and costs
  // 3, as 601 s does, while 599.5 s holds one and costs 2.
  for (const auto& [seconds, diamonds] : {std::pair{601.0f, 3}, {600.0f, 3}, {599.5f, 2}, {0.5f, 1}}) {
    EXPECT_EQ(CommissionCell::FastPrice(seconds), diamonds) << seconds;
  }
}

TEST_F(CommissionScreensTest, PaidRefreshesChargeEachPriceInTurnUntilTheDaysAreUsed) {
  Set(kDiamond, 500);
  OpenCommissions();
  for (const int price : {10, 20, 40}) {
    const int before = Count(kDiamond);
    Tap("CommissionPanel/pay");
    RunFor(0.3f);
    EXPECT_EQ(Count(kDiamond), before - price);
  }
  EXPECT_EQ(GameData::Instance().GetCommissionRefreshCount(), 3);
  EXPECT_TRUE(Shows("CommissionPanel/closed"));
  // The day's three refreshes are used, so this tap must charge nothing: 500 - 10 - 20 - 40 stays
  // at 430.
  Tap("CommissionPanel/pay");
  EXPECT_EQ(Count(kDiamond), 500 - 70);
  Set(kDiamond, 0);
  // With the count back at 0, the missing diamonds are the only thing left to refuse the refresh.
  GameData::Instance().SetCommissionRefreshCount(0);
  // An emptied list gives a wrongful refresh away, since it would fill the list again.
  CommissionMgr::Instance().CommissionDatas().clear();
  Korvel::UIManager::Instance().FindUI<CommissionPanel>()->RefreshCommissionTask();
  EXPECT_EQ(GameData::Instance().GetCommissionRefreshCount(), 0) << "not enough diamonds changes nothing";
  EXPECT_TRUE(CommissionMgr::Instance().CommissionDatas().empty());
}

TEST_F(CommissionScreensTest, TheTeamMustMeetTheMarkingsAndAnEarlierChoiceIsDropped) {
  Hire(103);  // careful
  Hire(101);  // quick and charming
  OpenCommissions();
  Tap("commission4/send");  // one careful, one charming
  Await("CommissionDetailPanel");
  Tap("CommissionDetailPanel/staff103");
  // A chosen member leaves the candidates for a slot.
  EXPECT_FALSE(Shows("CommissionDetailPanel/staff103"));
  Tap("CommissionDetailPanel/accept");
  EXPECT_TRUE(Shows("CommissionDetailPanel")) << "charming is still short";
  EXPECT_EQ(Find(4)->taskState, CommissionState::NotDispatched);
  Tap("CommissionDetailPanel/close");

  Tap("commission4/send");
  Await("CommissionDetailPanel");
  // Choices are written to the commission while the team is being picked, so closing without
  // accepting has to clear them.
  EXPECT_TRUE(Find(4)->staffList.empty());
  Tap("CommissionDetailPanel/staff101");
  Tap("CommissionDetailPanel/staff103");
  // Slots fill in the order of the taps: cell0 holds 101, and emptying it leaves 103 alone.
  Tap("CommissionDetailPanel/slots/cell0");  // 101 goes back among the candidates
  EXPECT_EQ(Find(4)->staffList, (IntList{103}));
  EXPECT_TRUE(Shows("CommissionDetailPanel/staff101"));
}

TEST_F(CommissionScreensTest, AnOfferWithdrawnByARefreshBehindTheDetailPanelSendsNobody) {
  Hire(110);
  OpenCommissions();
  Tap("commission1/send");
  Await("CommissionDetailPanel");
  // Held from before the refresh, because Find(1) gives the renewed offer afterwards and both have
  // to be checked.
  const CommissionMgr::Commission withdrawn = Find(1);
  CommissionMgr::Instance().RefreshCommissionList();  // the period ends while the team is being chosen
  Tap("CommissionDetailPanel/staff110");
  Tap("CommissionDetailPanel/accept");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("CommissionDetailPanel"));
  EXPECT_EQ(withdrawn->taskState, CommissionState::NotDispatched);
  EXPECT_TRUE(CommissionMgr::Instance().StaffList().empty());
  ASSERT_TRUE(Find(1));
  EXPECT_EQ(Find(1)->taskState, CommissionState::NotDispatched) << "the renewed offer is still there to take";
}

TEST_F(CommissionScreensTest, TheSilverBookIsBoughtOnceAndBringsFreeRefreshes) {
  GameData::Instance().AddGold(200000);
  OpenCommissions();
  EXPECT_FALSE(Shows("CommissionPanel/free"));
  Tap("CommissionPanel/privileges");
  Tap("CommissionPrivilegePanel/silver/buy");
  RunFor(0.5f);
  // 200000 less the book's 50000. The unaccounted gold of 0 below means that the purchase was
  // booked with a reason.
  EXPECT_EQ(Count(kGold), 150000);
  EXPECT_EQ(GameData::Instance().GetUnaccountedGold(), 0);
  EXPECT_EQ(Count(PropsManager::ItemId::AdvancedPrivilege), 1);
  EXPECT_FALSE(Shows("CommissionPrivilegePanel/silver/buy"));
  EXPECT_TRUE(Shows("CommissionPrivilegePanel/silver/active"));
  EXPECT_FALSE(Shows("CommissionPrivilegePanel/golden/active"));

  // The reward card lies over the privileges, so it is closed first.
  Tap("GetEverythingPanel/close");
  Tap("CommissionPrivilegePanel/close");
  RunFor(0.3f);
  ASSERT_TRUE(Shows("CommissionPanel/free"));
  // Two free refreshes use up what the book brings: the paid button returns, and the gold has not
  // moved.
  Tap("CommissionPanel/free");
  Tap("CommissionPanel/free");
  RunFor(0.3f);
  EXPECT_EQ(GameData::Instance().GetCommissionFreeRefreshCount(), 2);
  EXPECT_TRUE(Shows("CommissionPanel/pay"));
  EXPECT_EQ(Count(kGold), 150000);
}

TEST_F(CommissionScreensTest, ACardInTheBagWakesItsTalentWhenTheTalentsOpen) {
  Korvel::UIManager::Instance().Show<TalentPanel>();
  RunFor(0.5f);
  EXPECT_FALSE(Shows("TalentPanel/obtained"));
  // The first street map, which unlocks the talents, is open at this level: they wait for their cards.
  EXPECT_TRUE(Shows("TalentPanel/notObtained/talent1"));
  Tap("TalentPanel/notObtained/talent1");
  Await("TalentDetailPanel");
  EXPECT_TRUE(Shows("TalentDetailPanel/get")) << "no card yet";
  Tap("TalentDetailPanel/close");
  Tap("TalentPanel/close");

  Set(kKnifeCard, 2);
  // Cards are turned into talents as the panel opens, so it was closed and is shown anew. Waking
  // takes one of the two cards and gives level 1.
  Korvel::UIManager::Instance().Show<TalentPanel>();
  RunFor(0.5f);
  EXPECT_EQ(TalentMgr::Instance().TalentDatas().At(kKnife)->Lv(), 1);
  EXPECT_EQ(Count(kKnifeCard), 1);
  EXPECT_TRUE(Shows("TalentPanel/obtained/talent1"));
  EXPECT_EQ(Text("TalentPanel/obtained/count"), "1/9");
  Tap("TalentPanel/obtained/talent1");
  Await("TalentDetailPanel/levelUp");
  // Waking left one card, so the count is set back to 2 and street points are added to pay for
  // level 2.
  Set(kKnifeCard, 2);
  Set(PropsManager::ItemId::StreetPoints, 100);
  Tap("TalentDetailPanel/levelUp");
  EXPECT_EQ(TalentMgr::Instance().TalentDatas().At(kKnife)->Lv(), 2);
}

}  // namespace
