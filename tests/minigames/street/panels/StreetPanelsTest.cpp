#include <functional>
#include <string>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchant.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/cards/EventPanel.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetBuffMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/battle/MonopolyBattleCards.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/StreetDiceView.h"
#include "minigames/street/panels/InvestPanel.h"
#include "minigames/street/panels/MonopolyMapViews.h"
#include "minigames/street/panels/MonopolyTaskViews.h"
#include "minigames/street/panels/ShownText.h"
#include "minigames/street/panels/StreetBuffViews.h"
#include "minigames/street/pvp/StreetPvpViews.h"
#include "online/GameTime.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kDiamonds = 2;
constexpr int kPickedChef = 106;
constexpr int kGold = 1, kBiscuits = 14;

int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

class StreetPanelsTest : public GameTest {
 protected:
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
  static MonopolyManager& Street() { return MonopolyManager::Instance(); }

  void EnterStreet() {
    FunctionMgr::Instance().OpenAllFunction();
    LevelManager::Instance().SetPlayerLevel(12);
    Street().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
    Await("MonopolyPanel/roll");
    // The first visit's title card and story go first.
    if (const auto card = Panels().FindUI("MonopolyStartPanel")) card->Hide();
    if (const auto story = Panels().FindUI("PlotPanel")) story->Hide();
    RunFor(0.5f);
  }

  static void SetGold(int gold) { GameData::Instance().AddGold(gold - GameData::Instance().GetGold()); }
};

// From the street's screen the player invests in every project as far as street level 1 allows, each level paid in
// gold; a project at its cap takes no more, and a purse one short pays nothing and says where gold comes from. Then the
// street level rises and pays its reward.
TEST_F(StreetPanelsTest, InvestingEveryProjectToItsCapRaisesTheStreetLevel) {
  EnterStreet();
  Tap("MonopolyPanel/invest");
  Await("InvestPanel/detail/buy");
  const auto panel = Panels().FindUI<InvestPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Street().StreetLevel(), 1);
  EXPECT_EQ(ShownText("street/progress/text"), "0%");
  EXPECT_FALSE(Shows("InvestPanel/rise"));

  const auto firstCost = Street().CellLevelConfigs().at(0)->cost;
  SetGold(firstCost - 1);
  Tap("InvestPanel/detail/buy");
  EXPECT_EQ(GameData::Instance().GetGold(), firstCost - 1) << "one short pays nothing";
  EXPECT_EQ(Street().GetShopLevel(1), 1);
  EXPECT_TRUE(Panels().FindUI<Toast>());
  EXPECT_TRUE(Panels().FindUI("ItemDetailPanel"));
  Panels().Hide("ItemDetailPanel");

  const int diamonds = Owned(kDiamonds);
  SetGold(10'000'000);
  const int64_t unaccounted = GameData::Instance().GetUnaccountedGold();
  const int cells = Street().CellLevelConfigs().Count();
  for (int i = 0; i < cells; ++i) {
    Tap("projects/cell" + std::to_string(i));
    EXPECT_EQ(panel->SelectedIndex(), i);
    const int cellId = Street().CellLevelConfigs()[i]->sub_id;
    while (!Street().IsInvsetMax(*Street().CellLevelConfigs()[i])) {
      const int gold = GameData::Instance().GetGold();
      const int cost = Street().CellLevelConfigs()[i]->cost;
      const int level = Street().GetShopLevel(cellId);
      Tap("InvestPanel/detail/buy");
      ASSERT_EQ(Street().GetShopLevel(cellId), level + 1);
      EXPECT_EQ(GameData::Instance().GetGold(), gold - cost);
    }
    // At the cap the button gives way to the seal, and the project takes nothing more.
    EXPECT_TRUE(Shows("detail/max"));
    const int gold = GameData::Instance().GetGold();
    panel->GetNode().GetComponentInChildren<InvestCell>()->OnLevel();
    EXPECT_EQ(GameData::Instance().GetGold(), gold);
  }
  EXPECT_EQ(GameData::Instance().GetUnaccountedGold(), unaccounted) << "every level paid for is booked";
  EXPECT_EQ(ShownText("street/progress/text"), "100%");
  Tap("InvestPanel/rise");
  EXPECT_EQ(Street().StreetLevel(), 2);
  EXPECT_EQ(GameData::Instance().GetMonopolyStreetLevel(), 2);
  EXPECT_GT(Owned(kDiamonds), diamonds) << "street level 1 pays its reward on the way up";
  RunFor(0.5f);
  EXPECT_FALSE(Shows("InvestPanel/rise")) << "level 2 asks for new investments";
  EXPECT_TRUE(Shows("InvestPanel/detail/buy"));
}

// Investing opens a level after the street: until then the button wears a lock and a tap says what opens it, by name.
TEST_F(StreetPanelsTest, TheInvestButtonShowsItsLockAndSaysWhatOpensIt) {
  LevelManager::Instance().SetPlayerLevel(11);
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Invest, false));
  Street().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  Await("MonopolyPanel/roll");
  if (const auto card = Panels().FindUI("MonopolyStartPanel")) card->Hide();
  if (const auto story = Panels().FindUI("PlotPanel")) story->Hide();
  RunFor(0.5f);
  EXPECT_TRUE(Shows("MonopolyPanel/investLock"));
  Tap("MonopolyPanel/invest");
  RunFor(0.2f);
  EXPECT_FALSE(Shows("InvestPanel"));
  const std::string lock = FunctionMgr::Instance().LockText(FunctionOpenId::Invest);
  EXPECT_FALSE(lock.empty());
  EXPECT_EQ(ShownText("Toast/lines/line/text"), Korvel::LocalizationManager::GetString(2200001) + ": " + lock);

  LevelManager::Instance().SetPlayerLevel(12);
  RunFor(2.0f);
  Tap("MonopolyPanel/invest");
  Await("InvestPanel/detail/buy");
  EXPECT_FALSE(Shows("MonopolyPanel/investLock"));
}

// The Roll button's die keeps the face of the last roll once it lands.
TEST_F(StreetPanelsTest, TheRollButtonsDieShowsTheLastPoint) {
  EnterStreet();
  Tap("MonopolyPanel/roll");
  RunFor(StreetDiceView::kRollTime + 0.2f);
  const auto rolling = play::FindShown("MonopolyPanel/rollingDie");
  ASSERT_FALSE(rolling.empty());
  const int point = rolling[0]->GetComponent<StreetDiceView>()->Point();
  const auto face = play::FindShown("MonopolyPanel/roll/die");
  ASSERT_FALSE(face.empty());
  EXPECT_EQ(face[0]->GetComponent<engine::Image>()->GetSprite().Name(), "street_dice_" + std::to_string(point));
}

// A won battle's street points reach the map while the board is put away; the score shows them when it comes back.
TEST_F(StreetPanelsTest, TheMapsScoreShowsWhatAWonBattlePaid) {
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto panel = Panels().FindUI("MonopolyPanel");
  ASSERT_TRUE(map && panel);
  const int before = map->Score();
  EXPECT_EQ(ShownText("MonopolyPanel/bosses/head/score"), std::to_string(before));
  panel->GetNode().SetActive(false);  // as the battle puts the board's screen away
  PropsManager::Instance().AddProps(StreetItem::Score, 40);
  ASSERT_EQ(map->Score(), before + 40);
  panel->GetNode().SetActive(true);
  game::event().Send(MsgType::MonopolyBattleEnd, true, 1);
  RunFor(0.2f);
  EXPECT_EQ(ShownText("MonopolyPanel/bosses/head/score"), std::to_string(before + 40));
}

// Points that a pothole takes come off the bar's score at once, and the loss rises in red beside it and goes; a gain
// brings no red number.
TEST_F(StreetPanelsTest, APotholesLossShowsInRedByTheScore) {
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  ASSERT_TRUE(map);
  PropsManager::Instance().AddProps(StreetItem::Score, 100);
  game::event().Send(MsgType::MonopolyItemChange, StreetItem::Score, 100);
  RunFor(3);
  EXPECT_FALSE(Shows("MonopolyPanel/bosses/head/loss"));
  const int before = map->Score();
  PropsManager::Instance().GetReward(StreetItem::Score, -20);
  game::event().Send(MsgType::MonopolyItemChange, StreetItem::Score, -20);
  Step();
  EXPECT_EQ(ShownText("MonopolyPanel/bosses/head/score"), std::to_string(before - 20));
  EXPECT_EQ(ShownText("MonopolyPanel/bosses/head/loss"), "-20");
  RunFor(2);
  EXPECT_FALSE(Shows("MonopolyPanel/bosses/head/loss"));
  EXPECT_EQ(ShownText("MonopolyPanel/bosses/head/score"), std::to_string(before - 20));
}

// A battle puts the board's screen away while it pays; back on the board, every counter shows what it paid.
TEST_F(StreetPanelsTest, EveryCounterShowsWhatABattlePaidAsTheBoardComesBack) {
  EnterStreet();
  const auto panel = Panels().FindUI("MonopolyPanel");
  ASSERT_TRUE(panel);
  panel->GetNode().SetActive(false);
  PropsManager::Instance().GetReward(
      PropsManager::Pairs{kGold, 600, kBiscuits, 7, StreetItem::Prestige, 30, StreetItem::Dice, 2});
  panel->GetNode().SetActive(true);
  RunFor(0.2f);
  EXPECT_EQ(ShownText("MonopolyPanel/gold/amount"), std::to_string(GameData::Instance().GetGold()));
  EXPECT_EQ(ShownText("MonopolyPanel/biscuits/amount"), std::to_string(Owned(kBiscuits)));
  EXPECT_EQ(ShownText("MonopolyPanel/prestige/amount"), std::to_string(Owned(StreetItem::Prestige)));
  EXPECT_EQ(ShownText("MonopolyPanel/diceCount/text").substr(0, ShownText("MonopolyPanel/diceCount/text").find('/')),
            std::to_string(Owned(StreetItem::Dice)));
}

// Gifts may take the dice past the cap. The count then stands alone on gold, with the refill at rest, rather than
// reading as more than a whole; at or below the cap it reads against it on teal.
TEST_F(StreetPanelsTest, TheDiceCountPastTheCapStandsAloneOnGold) {
  EnterStreet();
  const int cap = MonopolyGlobal::Instance().DiceMaxNum();
  ASSERT_GT(cap, 1);
  const auto fill = [] {
    const auto shown = play::FindShown("MonopolyPanel/diceCount");
    const auto image = shown.empty() ? nullptr : shown[0]->GetComponent<engine::Image>();
    return image ? image->ShownSprite().Name() : std::string("(none)");
  };
  struct Case {
    int held;
    std::string text, pill;
  };
  for (const Case& c : {Case{cap - 1, engine::Format("{0}/{1}", cap - 1, cap), "ui_pill#3FA79B"},
                        Case{cap, engine::Format("{0}/{1}", cap, cap), "ui_pill#3FA79B"},
                        Case{cap + 28, std::to_string(cap + 28), "ui_pill#F79433"},
                        Case{cap, engine::Format("{0}/{1}", cap, cap), "ui_pill#3FA79B"}}) {
    PropsManager::Instance().AddProps(StreetItem::Dice, c.held - Owned(StreetItem::Dice));
    RunFor(0.1f);
    EXPECT_EQ(ShownText("MonopolyPanel/diceCount/text"), c.text) << c.held << " dice";
    EXPECT_EQ(fill(), c.pill) << c.held << " dice";
    if (c.held >= cap) {
      EXPECT_TRUE(play::FindShown("MonopolyPanel/refill").empty()) << "no refill at the cap";
    }
  }
}

// The points that bring a boss may land while a square's event is asked: the boss's question waits for the board to
// be calm again, and then comes once.
TEST_F(StreetPanelsTest, TheBossQuestionWaitsForASquaresEventToEnd) {
  EnterStreet();
  const auto shown = play::FindShown("MonopolyPanel/bosses");
  ASSERT_FALSE(shown.empty());
  const auto ladder = shown[0]->GetComponent<MonopolyBossPosViewUI>();
  ASSERT_TRUE(ladder);
  game::event().Send(MsgType::MonopolyEventShow);  // an event's panel holds the board
  ladder->OnShowTipsPanel();
  RunFor(1);
  EXPECT_FALSE(Panels().FindUI("TipsPanel")) << "the question stood over the event";
  EXPECT_TRUE(ladder->IsPromptDue());
  game::event().Send(MsgType::EventPanelHide);
  RunFor(0.5f);
  EXPECT_TRUE(Panels().FindUI("TipsPanel")) << "the held-back question was lost";
  EXPECT_FALSE(ladder->IsPromptDue());
}

// The back key closes every street panel that the street's screens open, also those that only a square, a slot or a
// battle opens: each with what its opener hands it, over the board, which stays.
TEST_F(StreetPanelsTest, TheBackKeyClosesEveryStreetPanel) {
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  ASSERT_TRUE(map);
  map->SetComplete();  // the branch stores open
  game::event().Send(MsgType::MonopolyMapEnd);
  engine::Shared<MonopolyGridData> rivalSquare;
  for (const auto& square : map->GetMonopolyGridDataList()) {
    if (square && square->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid)) rivalSquare = square;
  }
  ASSERT_TRUE(rivalSquare);
  const auto battle = GameDataHelp::Instance().GetStreetBattleConfigById(1);
  const auto pvp = MonopolyTaskMgr::Instance().GetPvpTaskData();
  ASSERT_TRUE(pvp);
  struct Case {
    const char* panel;
    std::function<void()> open;
  };
  const auto show = [](const char* name, std::any param = {}) {
    return [name, param] { Panels().Show(name, {.param = param}); };
  };
  const std::vector<Case> cases = {
      {"MonopolyMapPanel", show("MonopolyMapPanel")},
      {"MonopolyPassPanel", show("MonopolyPassPanel")},
      {"MonopolyTaskPanel", show("MonopolyTaskPanel")},
      {"MonopolyCardPanel", show("MonopolyCardPanel")},
      {"InvestPanel", show("InvestPanel")},
      {"BranchPanel", show("BranchPanel")},
      {"MonopolyFendianPanel", show("MonopolyFendianPanel")},
      {"MonopolyStaffFPanel", show("MonopolyStaffFPanel")},
      {"MonopolyStaffPanel", show("MonopolyStaffPanel")},
      {"MonopolyStaffWorkPanel", show("MonopolyStaffWorkPanel")},
      {"MonopolyPVPPanel", show("MonopolyPVPPanel", pvp)},
      {"MonopolyPVPResultPanel",
       show("MonopolyPVPResultPanel",
            MonopolyPVPResultPanel::Param{pvp, engine::MakeShared<StreetContestResult>(StreetContestResult{
                                                   .won = true, .enemyId = 1, .mine = 12, .theirs = 11})})},
      {"BuffDetailPanel", show("BuffDetailPanel")},
      {"CardGamePanel", show("CardGamePanel")},
      {"MonopolyBuyPanel", show("MonopolyBuyPanel", rivalSquare)},
      {"MonopolyBattlePanel", show("MonopolyBattlePanel", rivalSquare)},
      {"MonopolyBattleEndPanel", show("MonopolyBattleEndPanel", MonopolyBattleEndPanel::Param{rivalSquare, true})},
      {"MonopolyBattleStartPanel",
       [&] {
         Core::UI::GetModel<MonopolyBattleModel>().SetData(battle, static_cast<int>(EnumMonopolyBattleType::RoleBattle),
                                                           0, {});
         MonopolyMapMgr::Instance().ShowBattleStartPanel();
       }},
      {"BattleSelectRolePanelNew",
       [&] { Battle::OpenBattle(1, static_cast<int>(EnumMonopolyBattleType::GridBattle), rivalSquare->GridId(), {}); }},
      // Last: closing the district's end takes the board away for the map choice.
      {"MonopolyMapEndPanel", show("MonopolyMapEndPanel")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    c.open();
    RunFor(0.6f);
    ASSERT_TRUE(Panels().FindUI(c.panel)) << c.panel << " did not open";
    engine::Input::PressKey(engine::Key::Back);
    RunFor(0.6f);
    EXPECT_FALSE(Panels().FindUI(c.panel)) << c.panel << " stayed after the back key";
    if (std::string_view(c.panel) != "MonopolyMapEndPanel") {
      EXPECT_TRUE(Panels().FindUI("MonopolyPanel")) << "the board went with " << c.panel;
    }
  }
}

// What the back key does where a street panel does not simply close: a figure's race under way is not left by it (it
// runs to its result, which the back key closes), and the map's title card, which goes by itself, goes at once and
// gives the story it covered back, on the board.
TEST_F(StreetPanelsTest, TheBackKeyLetsARaceRunClosesItsResultAndPutsTheTitleCardAway) {
  EnterStreet();
  auto& model = Core::UI::GetModel<MonopolyBattleModel>();
  model.SetData(GameDataHelp::Instance().GetStreetBattleConfigById(1),
                static_cast<int>(EnumMonopolyBattleType::RoleBattle), 0, {});
  MonopolyMapMgr::Instance().ShowBattleStartPanel();
  Await("MonopolyBattleStartPanel/start");
  Tap("MonopolyBattleStartPanel/start");
  Await("MonopolyBattlePlayPanel/x2");
  Tap("MonopolyBattlePlayPanel/x2");
  RunFor(1);
  engine::Input::PressKey(engine::Key::Back);
  RunFor(1);
  EXPECT_TRUE(Panels().FindUI("MonopolyBattlePlayPanel")) << "the race was left by the back key";
  ASSERT_TRUE(Panels().FindUI("MonopolyPanel")) << "the board went from under the race";
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("MonopolyNpcBattleEndPanel/ok"); }, 90));
  engine::Input::PressKey(engine::Key::Back);
  RunFor(0.6f);
  EXPECT_FALSE(Panels().FindUI("MonopolyNpcBattleEndPanel"));
  EXPECT_EQ(model.BattleType, 0) << "closing the result ends the battle";
  if (const auto prize = Panels().FindUI("GetEverythingPanel")) prize->Hide();
  RunFor(0.6f);
  EXPECT_TRUE(Shows("MonopolyPanel/roll"));

  // A first visit: the title card over the start story, which it keeps hidden.
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  maps.OnOpenStoryPanel(maps.OpenMapData()->MapCfg()->start_story);
  Panels().Show("MonopolyStartPanel", {.layer = 13, .useMask = false});
  RunFor(0.5f);
  ASSERT_TRUE(Shows("MonopolyStartPanel"));
  EXPECT_FALSE(Shows("PlotPanel"));
  engine::Input::PressKey(engine::Key::Back);
  RunFor(0.6f);
  EXPECT_FALSE(Shows("MonopolyStartPanel")) << "the card stayed after the back key";
  EXPECT_TRUE(Shows("PlotPanel")) << "the story it covered is back";
  EXPECT_TRUE(Shows("MonopolyPanel")) << "the board stays";
}

// The travelling merchant on the street, with one question whose answer always pays a balloon.
class StreetMerchantTest : public StreetPanelsTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::EventConfig>("id,name,des,option\n1,2096002,2096002,1\n");
    ProvideTable<Korvel::EventQuestionConfig>(
        "id,name,result,reward,punishment,happy,basic_probability,show_probability,extra_probability\n"
        "1,2096003,2096003|2096003,1|18|1,,0|0,10000,1,\n");
    ProvideTable<Korvel::EventStreetConfig>("id,level,streetevent\n1,1,1");
  }
};

// A balloon that the merchant gives goes to the race's own count, not to the bag: once his panel has closed, it flies
// into the count on the race's button, which rolls up to it. A new race sets the count back at once.
TEST_F(StreetMerchantTest, TheMerchantsBalloonFliesIntoTheRacesCountOnTheBoard) {
  constexpr int kBalloon = 18;
  EnterStreet();
  const auto race = MonopolyTaskMgr::Instance().GetPvpTaskData();
  ASSERT_TRUE(race && MonopolyTaskMgr::IsOpen(*race));
  const auto countNode = play::FindShown("MonopolyPanel/raceCount/text");
  const auto rollNode = play::FindShown("MonopolyPanel/raceRoll");
  ASSERT_FALSE(countNode.empty() || rollNode.empty());
  const auto count = countNode[0]->GetComponent<engine::Label>();
  const auto roll = rollNode[0]->GetComponent<RollAndFly>();
  EXPECT_EQ(count->Text(), "0");
  const int bag = Owned(kBalloon);

  Panels().Show<EventPanel>(
      {.layer = 11,
       .param = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventStreetConfig()[0])});
  Tap("EventPanel/option0");
  EXPECT_EQ(race->_pvpRewardNum, 1);
  EXPECT_EQ(Owned(kBalloon), bag) << "the bag keeps to what the squares brought";
  RunFor(0.5f);
  EXPECT_FALSE(roll->IsFlying()) << "nothing flies under the merchant's panel";
  EXPECT_EQ(count->Text(), "0");
  // The map's middle story comes with the answer and stands over its result: it is read first.
  if (const auto story = Panels().FindUI("PlotPanel")) story->Hide();
  RunFor(0.2f);
  EXPECT_FALSE(roll->IsFlying());
  Tap("EventPanel/result/next");
  RunFor(0.2f);
  EXPECT_TRUE(play::FindShown("EventPanel").empty());
  EXPECT_TRUE(roll->IsFlying()) << "the balloon flies to the race's count";
  RunFor(2);
  EXPECT_FALSE(roll->IsFlying());
  EXPECT_EQ(count->Text(), "1");

  race->EndTime = TimeTool::GetTimeStamp(GameTime::UtcNow()) - 1;
  MonopolyTaskMgr::Init(*race);
  RunFor(0.1f);
  EXPECT_EQ(count->Text(), "0") << "the next race starts from nothing";
}

TEST_F(StreetPanelsTest, TheStreetLevelBarCountsTheInvestmentsDone) {
  struct Case {
    int asked, missing, shown;
  };
  for (const Case& c : {Case{8, 2, 75}, Case{8, 0, 100}, Case{8, 8, 0}, Case{3, 1, 66}, Case{0, 0, 0}}) {
    EXPECT_EQ(StreetLevelCell::Progress(c.asked, c.missing), c.shown)
        << c.asked << " asked, " << c.missing << " missing";
  }
}

// Each kind of project shows its street attribute in its own unit: percent from hundredths, seconds from
// thousandths, minutes on top of the row's own number, or the row's number plus the level's.
TEST_F(StreetPanelsTest, TheAttributeListShowsEachKindInItsUnitAndSkipsLockedProjects) {
  Street().GmAddStreetLevel(2);
  EXPECT_EQ(Street().StreetLevel(), 2);
  // Level 2 of the street gives attr 0|0|5|0|10|200; the rows are each project's level 2.
  const auto row = [](int id) { return *GameDataHelp::Instance().GetCellLevelCfgById(id); };
  EXPECT_FLOAT_EQ(InvestAttrCell::ShownValue(row(7)), (0 + 1000) / 100.0f);       // street fair, param2 1000
  EXPECT_FLOAT_EQ(InvestAttrCell::ShownValue(row(12)), 20 + 5);                   // branch kitchen, desc2 20
  EXPECT_FLOAT_EQ(InvestAttrCell::ShownValue(row(17)), (0 + 200) / 100.0f);       // street office, param1 200
  EXPECT_FLOAT_EQ(InvestAttrCell::ShownValue(row(27)), (200 + 60000) / 1000.0f);  // dice workshop, param1 60000
}

// A project's card says what the level that its price buys will give, also at a level that gives nothing yet; the
// street's list reads the dice's wait in whole seconds, where the sum is one of thousandths.
TEST_F(StreetPanelsTest, TheChosenProjectSaysWhatItsNextLevelGivesAndDiceReadInWholeSeconds) {
  EnterStreet();
  Tap("MonopolyPanel/invest");
  Await("InvestPanel/detail/next");
  EXPECT_EQ(ShownText("InvestPanel/detail/desc"), "Every staff member gains 0% cooking and preparing speed.");
  EXPECT_EQ(ShownText("InvestPanel/detail/next"),
            "Next level: Every staff member gains 1% cooking and preparing speed.");
  Panels().Hide("InvestPanel");

  // Level 2 of the street takes the workshop to its level 3: 90000 thousandths and the street's 200.
  Street().GmAddStreetLevel(2);
  Panels().Show<InvestPanel>();
  Await("InvestPanel/gifts");
  const auto gifts = play::FindShown("InvestPanel/gifts");
  ASSERT_FALSE(gifts.empty());
  std::vector<std::string> lines;
  for (const auto& label : gifts.front()->GetComponentsInChildren<engine::Label>()) {
    lines.emplace_back(label->Text());
  }
  EXPECT_THAT(lines, testing::Contains("You get each new die 90 s sooner."));
}

class StreetLockedProjectTest : public StreetPanelsTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::StreetLevelConfig>(
        "id,level,celllevel,attr,reward,lottery,kudos\n"
        "1,1,2|2|0|2|0|2,0|0|0|0|0|0,2|20,,10000\n"
        "2,2,3|3|1|3|1|3,0|0|5|0|10|200,,,11000\n");
  }
};

TEST_F(StreetLockedProjectTest, AProjectThatTheStreetLevelLocksHasNoAttributeLine) {
  EnterStreet();
  Tap("MonopolyPanel/invest");
  Await("InvestPanel/detail/buy");
  int lines = 0;
  for (int i = 0; i < 6; ++i) lines += Shows("gifts/cell" + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(lines, 4);
}

// The activity task has no flight: the slider takes the count, and a target reached is claimed there and then, once,
// however many parts of the game hear of the item.
TEST_F(StreetPanelsTest, TheActivityTaskLevelsUpAndPaysOnceWhenItsItemReachesTheTarget) {
  EnterStreet();
  const auto task = MonopolyTaskMgr::Instance().GetPvpTaskData();
  ASSERT_TRUE(task);
  Await("MonopolyPanel/tasks/cell0");
  const auto reward = MonopolyTaskMgr::TaskRewardCfg(*task);
  ASSERT_TRUE(reward);
  const int level = task->taskLevel;
  const int rewardId = MonopolyTaskMgr::RewardId(*task);
  const int rewardNum = MonopolyTaskMgr::RewardNum(*task);
  const int before = Owned(rewardId);
  PropsManager::Instance().AddProps(StreetItem::ActivityTask, reward->target - Owned(StreetItem::ActivityTask));
  RunFor(1);
  EXPECT_EQ(task->taskLevel, level + 1);
  EXPECT_EQ(Owned(rewardId), before + rewardNum) << "paid once";
}

// A window that ran out while its entry shows starts the next one at once: level 1, the item stack emptied.
TEST_F(StreetPanelsTest, ATaskEntryRollsItsTaskOverWhenTheWindowEnds) {
  EnterStreet();
  const auto task = MonopolyTaskMgr::Instance().GetMainTaskData();
  ASSERT_TRUE(task);
  Tap("MonopolyPanel/tasks/cell0");
  Await("MonopolyTaskPanel/task");
  // The next prize says at what count it comes: the target that the bar counts to.
  const auto prizeAtTheBarsTarget = [&] {
    const std::string bar = ShownText("MonopolyTaskPanel/task/progress/bar/text");
    EXPECT_EQ(ShownText("MonopolyTaskPanel/task/target/text"),
              engine::Format(Korvel::LocalizationManager::GetString(2220093), bar.substr(bar.find('/') + 1)));
  };
  prizeAtTheBarsTarget();
  PropsManager::Instance().AddItem(StreetItem::MainTask, 2);
  MonopolyTaskMgr::SetTaskLevel(*task, 2);
  const int end = task->EndTime;
  task->EndTime = task->StartTime;  // the window is over
  Step(2);
  EXPECT_GT(task->EndTime, end - 1);
  EXPECT_EQ(task->taskLevel, 1);
  EXPECT_EQ(Owned(StreetItem::MainTask), 0);
  prizeAtTheBarsTarget();
}

// A main task with every level of its window paid reads as done, on the board and in its panel: its count alone on a
// full bar, a tick where the next prize stood, and no count to reach; the next window shows its first prize again.
TEST_F(StreetPanelsTest, AMainTaskWithEveryLevelPaidReadsAsDoneUntilItsNextWindow) {
  EnterStreet();
  const auto task = MonopolyTaskMgr::Instance().GetMainTaskData();
  ASSERT_TRUE(task);
  Await("MonopolyPanel/tasks/cell0");
  for (int level = 1; !task->_isRewardGetOver && level < 100; ++level) MonopolyTaskMgr::SetTaskLevel(*task, level);
  ASSERT_TRUE(task->_isRewardGetOver);
  PropsManager::Instance().AddItem(StreetItem::MainTask, MonopolyTaskMgr::TaskRewardCfg(*task)->target + 7);
  const std::string held = std::to_string(Owned(StreetItem::MainTask));
  game::event().Send(MsgType::MonopolyTaskLevel);
  RunFor(1);
  const auto sprite = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? std::string() : std::string(shown[0]->GetComponent<engine::Image>()->GetSprite().Name());
  };
  const auto bar = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    const auto slider = shown.empty() ? nullptr : shown[0]->GetComponent<engine::Slider>();
    return slider ? slider->Value() / slider->MaxValue() : -1.0f;
  };
  EXPECT_EQ(ShownText("MonopolyPanel/tasks/cell0/count/held"), held);
  EXPECT_EQ(ShownText("MonopolyPanel/tasks/cell0/count/target"), "") << "no target left to count to";
  EXPECT_EQ(sprite("MonopolyPanel/tasks/cell0/prize/icon"), "ui_check");
  EXPECT_FLOAT_EQ(bar("MonopolyPanel/tasks/cell0/bar"), 1.0f);

  Tap("MonopolyPanel/tasks/cell0");
  Await("MonopolyTaskPanel/task");
  const std::string complete = Korvel::LocalizationManager::GetString(1005);
  EXPECT_EQ(ShownText("MonopolyTaskPanel/task/progress/bar/text"), complete);
  EXPECT_EQ(ShownText("MonopolyTaskPanel/task/nextTitle"), complete);
  EXPECT_EQ(sprite("MonopolyTaskPanel/task/next/icon"), "ui_check");
  EXPECT_EQ(ShownText("MonopolyTaskPanel/task/next/num"), "");
  EXPECT_TRUE(play::FindShown("MonopolyTaskPanel/task/target").empty()) << "no count at which a prize comes";
  Tap("MonopolyTaskPanel/task/next");
  RunFor(0.5f);
  EXPECT_FALSE(Panels().FindUI("ItemDetailPanel")) << "no prize to tell of";

  // The window ends: level 1 again, with its prize and its target.
  task->EndTime = task->StartTime;
  Step(2);
  EXPECT_FALSE(task->_isRewardGetOver);
  EXPECT_EQ(ShownText("MonopolyTaskPanel/task/nextTitle"), Korvel::LocalizationManager::GetString(2200024));
  EXPECT_NE(sprite("MonopolyTaskPanel/task/next/icon"), "ui_check");
  EXPECT_FALSE(play::FindShown("MonopolyTaskPanel/task/target").empty());
  const std::string counted = ShownText("MonopolyTaskPanel/task/progress/bar/text");
  EXPECT_EQ(counted.substr(0, counted.find('/')), "0");
}

TEST_F(StreetPanelsTest, ABuffShowsOnTheHomeScreenWithItsTimeAndGoesWhenItEnds) {
  Await("HomePanel");
  StreetBuffMgr::Instance().AddBuffData(1);
  Step(2);
  Await("buffs/list/cell0");
  Tap("buffs/list/cell0");
  Await("BuffDetailPanel/time");
  const std::string first = ShownText("BuffDetailPanel/time");
  EXPECT_THAT(first, ::testing::MatchesRegex("30:00|29:5[0-9]")) << "30 minutes, a moment ago";
  RunFor(3);
  EXPECT_NE(ShownText("BuffDetailPanel/time"), first) << "a granted buff counts down while its details show";
  Panels().Hide("BuffDetailPanel");

  // Its end takes it off the list.
  const auto buffs = [] {
    engine::List<StreetBuffMgr::BuffPtr> list;
    StreetBuffMgr::Instance().GetBuffList(list);
    return list;
  };
  buffs().at(0)->_time = 0.01f;
  RunFor(0.5f);
  EXPECT_TRUE(buffs().empty());
  EXPECT_FALSE(Shows("buffs/list/cell0"));
}

TEST_F(StreetPanelsTest, APrizeBuffPreviewShowsItsWholeLifetime) {
  Await("HomePanel");
  Panels().Show<BuffDetailPanel>({.param = BuffDetailPanel::Param{.buffId = 4, .source = BuffSource::Item}});
  Await("BuffDetailPanel/time");
  EXPECT_EQ(ShownText("BuffDetailPanel/time"), "20:00");  // 1,200,000 ms
  RunFor(1);
  EXPECT_EQ(ShownText("BuffDetailPanel/time"), "20:00") << "a preview does not count down";
}

}  // namespace

namespace {

// The street battle's job entry: the job's name with the staff picked for it, against the seats the battle gives.
TEST_F(StreetPanelsTest, TheStreetBattleJobEntryCountsThePickedStaffAgainstItsSeats) {
  Await("HomePanel");
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  maps.GetStaffList({static_cast<int>(StaffJobType::Chef), 2});
  const auto node = engine::Templates::Instantiate("MonopolyJobCell");
  ASSERT_TRUE(node);
  const auto entry = node->GetComponent<MonopolyJobUI>();
  entry->OnShow(StaffJobType::Chef);
  const auto text = [&] { return std::string(node->GetComponentInChildren<engine::Label>()->Text()); };
  EXPECT_EQ(text(), StaffManager::GetJobName(StaffJobType::Chef) + "0/2");
  maps.AddStaffSelected(kPickedChef, StaffJobType::Chef);
  entry->RefreshUI();
  EXPECT_EQ(text(), StaffManager::GetJobName(StaffJobType::Chef) + "1/2");
  maps.RemoveStaffSelected(kPickedChef, StaffJobType::Chef);
}

}  // namespace
