#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSpace.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/triggers/LoginAutoPopUp.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTables.h"
#include "minigames/street/battle/MonopolyBattleCards.h"
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/board/MonopolyBuyPanel.h"
#include "minigames/street/pvp/StreetPvpViews.h"
#include "online/GameTime.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/rewards/FlyCell.h"

namespace street_contest {
namespace {

constexpr int kGold = 1;
constexpr int kDice = 6;
constexpr int kBalloon = 18;
// Texts of the game that stand in for the rivals' lines.
constexpr int kWinTalk = 2220010;
constexpr int kLoseTalk = 2220012;

int Held(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
int ClockNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

std::string TextOf(const std::string& name) {
  const auto shown = play::FindShown(name);
  if (shown.empty()) return "(hidden)";
  const auto label = shown[0]->GetComponent<engine::Label>();
  return label ? label->Text() : "(no label)";
}

// A balloon contest of three days against two rivals; beating one pays gold and dice.
class StreetContestTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideStreetTables();
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,lotterylimit\n"
        "1,0,item_ribbon,,1,19,1,3,3,,,0\n"
        "2,2220040,item_balloon,,2,18,1,3,3,,11|5|20,3\n");
    ProvideTable<Korvel::TaskRewardConfig>(
        "id,sub_id,level,target,buff,reward,cell\n1,1,1,10,0,1|500,\n2,2,1,500,0,2|3,\n");
    ProvideTable<Korvel::StreetPVPConfig>(
        "id,name,role,build,time,score,initial,reward,wintalk,losetalk,win_tips,lose_tips\n"
        "1,471060,901,,3600,1|1,0,1|100|6|2,2220010,2220012,471063|2220020,471064|2220021\n"
        "2,2220030,616,,3600,1|1,3,1|200,2220032,2220034,471063|2220020,2220038|2220021\n");
  }

  MonopolyTaskMgr& Tasks() { return MonopolyTaskMgr::Instance(); }
  MonopolyTaskData& Contest() { return *Tasks().GetPvpTaskData(); }
  StreetEnemyData& Rival() { return *MonopolyTaskMgr::Enemy(Contest()); }

  // The window ran out a moment ago with these points.
  void EndWindow(int mine, int theirs) {
    MonopolyTaskData& task = Contest();
    task._pvpRewardNum = mine;
    Rival()._enemyRewardNum = theirs;
    Rival()._enemyRewardCount = 1000;  // no more intervals to count
    task.EndTime = ClockNow() - 1;
    MonopolyTaskMgr::Init(task);
  }

  // A window that came first holds the screen, so that a race's result waits its turn behind it.
  void HoldTheScreen() {
    WindowQueue* ahead = Core::Entity::Pop<WindowQueue>();
    ahead->panelName = "MailPanel";
    Core::GameModule::Get<LoginAutoPopUp>()->Add(ahead);
    Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>()->Play();
    Await("MailPanel");
  }

  // The race that the result panel tells, as its widget shows it.
  struct Told {
    std::string mine, theirs, rival;
    bool operator==(const Told&) const = default;
  };
  static Told RaceTold() {
    return {TextOf("MonopolyPVPResultPanel/race/mine/points/text"),
            TextOf("MonopolyPVPResultPanel/race/theirs/points/text"),
            TextOf("MonopolyPVPResultPanel/race/theirs/name")};
  }
  static std::string RivalName(int enemyId) {
    return Text(GameDataHelp::Instance().GetStreetPVPConfigById(enemyId)->name);
  }

  bool ResultShows() { return !play::FindShown("MonopolyPVPResultPanel/ok").empty(); }
  // The screen's pixels between the foot of the result's prizes and the top of its button, once its frame has opened.
  float BareUnderThePrizes() {
    RunFor(0.5f);
    const auto screenRect = [](const std::string& name) {
      const auto shown = play::FindShown(name);
      if (shown.empty()) throw engine::Error(name + " does not show");
      return engine::UiSpace::ToScreen(shown[0]->GetRect()->WorldRect());
    };
    return screenRect("MonopolyPVPResultPanel/prizes").min.y - screenRect("MonopolyPVPResultPanel/ok").max.y;
  }
  // Every prize's picture of the result panel is drawn in grey; false when it shows none.
  static bool PrizesGrey() {
    const auto shown = play::FindShown("MonopolyPVPResultPanel/prizes");
    if (shown.empty()) return false;
    const auto pictures = shown[0]->GetComponentsInChildren<engine::Image>();
    return !pictures.empty() &&
           std::all_of(pictures.begin(), pictures.end(), [](const auto& image) { return image->IsGrey(); });
  }
};

TEST_F(StreetContestTest, AWinPaysThePrizesOnceAndBringsTheNextRival) {
  Tasks().InitTaskData();
  const int gold = Held(kGold);
  const int dice = Held(kDice);
  EndWindow(12, 11);
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(Held(kGold), gold + 100) << "paid as the panel shows";
  EXPECT_EQ(Held(kDice), dice + 2);
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/tipTitle"), Text(471063));
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/ok/caption"), Text(2220045)) << "a win is collected";
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/prizeTitle"), Text(2220042));
  EXPECT_FALSE(PrizesGrey()) << "the prizes are the player's";
  const float bareOnAWin = BareUnderThePrizes();
  EXPECT_GT(bareOnAWin, 0) << "the button stays under the prizes";
  EXPECT_LT(bareOnAWin, 130) << "the frame closes up on what it shows";
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/race/mine/points/text"), "12") << "the race as it ended";
  EXPECT_EQ(Contest()._enemyId, 2);
  EXPECT_EQ(Contest()._pvpRewardNum, 0) << "the next contest starts";
  EXPECT_EQ(Rival()._enemyRewardNum, 3) << "from the new rival's own start";
  EXPECT_TRUE(MonopolyTaskMgr::IsOpen(Contest()));

  Tap("MonopolyPVPResultPanel/ok");
  Await("GetEverythingPanel");
  MonopolyTaskMgr::Init(Contest());
  EXPECT_FALSE(ResultShows()) << "a window ends once";
  EXPECT_EQ(Held(kGold), gold + 100);
}

TEST_F(StreetContestTest, ATieLosesAndTheRaceStartsOverAgainstTheSameRival) {
  Tasks().InitTaskData();
  const int gold = Held(kGold);
  EndWindow(12, 12);
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(Held(kGold), gold);
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/tipTitle"), Text(471064));
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/ok/caption"), Text(2220043)) << "a loss has nothing to collect";
  // The prizes at stake still show, greyed under a line that gives them to the rival, so none reads as paid.
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/prizeTitle"), Text(2220095));
  EXPECT_TRUE(PrizesGrey());
  const float bareOnALoss = BareUnderThePrizes();
  EXPECT_GT(bareOnALoss, 0);
  EXPECT_LT(bareOnALoss, 130);
  EXPECT_EQ(Contest()._enemyId, 1);
  EXPECT_EQ(Contest()._pvpRewardNum, 0);
  Tap("MonopolyPVPResultPanel/ok");
  EXPECT_TRUE(play::FindShown("GetEverythingPanel").empty()) << "nothing was paid to show";
}

// A race that ended while the game was closed is decided as the game starts, before the home screen is up; the home
// screen then comes under its result, which keeps the focus.
TEST_F(StreetContestTest, AResultShownBeforeTheHomeScreenStaysOverIt) {
  Tasks().InitTaskData();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  panels.Hide("HomePanel");
  EndWindow(3, 9);
  panels.Show("HomePanel", {.useMask = false});
  Await("MonopolyPVPResultPanel/ok");
  const auto result = panels.FindUI("MonopolyPVPResultPanel");
  const auto home = panels.FindUI("HomePanel");
  ASSERT_TRUE(result && home);
  EXPECT_GT(result->GetNode().ParentNode()->SiblingIndex(), home->GetNode().ParentNode()->SiblingIndex());
  EXPECT_TRUE(result->isFocus);
  EXPECT_FALSE(home->isFocus);
  Tap("MonopolyPVPResultPanel/ok");
  RunFor(0.5f);
  EXPECT_TRUE(home->isFocus) << "the home screen takes over once the result is read";
}

// The window runs out while the contest panel is open: the panel then shows the new race, not the one just decided.
TEST_F(StreetContestTest, TheOpenContestPanelShowsTheNewRaceOnceTheOldOneIsDecided) {
  Tasks().InitTaskData();
  Contest()._pvpRewardNum = 12;
  Rival()._enemyRewardNum = 20;
  Rival()._enemyRewardCount = 1000;
  Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.param = Tasks().GetPvpTaskData()});
  Await("MonopolyPVPPanel/ok");
  EXPECT_EQ(TextOf("MonopolyPVPPanel/race/mine/points/text"), "12");
  Contest().EndTime = ClockNow() - 1;
  Await("MonopolyPVPResultPanel/ok");
  Tap("MonopolyPVPResultPanel/ok");
  RunFor(0.5f);
  EXPECT_EQ(Contest()._pvpRewardNum, 0) << "lost: the race starts over";
  EXPECT_EQ(TextOf("MonopolyPVPPanel/race/mine/points/text"), "0");
  EXPECT_EQ(TextOf("MonopolyPVPPanel/race/theirs/points/text"), std::to_string(Rival()._enemyRewardNum));
}

// A race lost while the contest panel is open, found 22 hours into the next window: the rival of the new race has its
// start plus one score per hour of the new window, not the ended window's hours counted again from nothing.
TEST_F(StreetContestTest, TheRivalOfTheNextRaceScoresFromTheNewWindowsStart) {
  Tasks().InitTaskData();
  MonopolyTaskMgr::SetEnemyId(Contest(), 2);  // starts at 3, scores 1 an hour
  Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.param = Tasks().GetPvpTaskData()});
  Await("MonopolyPVPPanel/ok");
  constexpr int kHour = 3600;
  const int ended = ClockNow() - 22 * kHour;
  Contest()._pvpRewardNum = 50;
  Contest().StartTime = ended - 72 * kHour;
  Contest().EndTime = ended;
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/tipTitle"), Text(2220038)) << "3 + 72 hours beat 50";
  EXPECT_EQ(Contest()._enemyId, 2) << "the same rival";
  EXPECT_EQ(Contest().StartTime, ended) << "the next window follows the ended one";
  EXPECT_EQ(Rival()._enemyRewardCount, 22);
  EXPECT_EQ(Rival()._enemyRewardNum, 3 + 22);
  Tap("MonopolyPVPResultPanel/ok");
  RunFor(0.5f);
  EXPECT_EQ(TextOf("MonopolyPVPPanel/race/theirs/points/text"), "25");
  EXPECT_EQ(Rival()._enemyRewardNum, 25) << "no interval counted twice once the panel refreshes";
}

TEST_F(StreetContestTest, NoPointsNoResult) {
  Tasks().InitTaskData();
  EndWindow(0, 5);
  RunFor(0.5f);
  EXPECT_FALSE(ResultShows());
  EXPECT_EQ(Rival()._enemyRewardNum, 0) << "the race starts over from the rival's start";
}

TEST_F(StreetContestTest, AWindowThatEndedWhileTheGameWasClosedIsDecidedAtTheNextStart) {
  Tasks().InitTaskData();
  MonopolyTaskData& task = Contest();
  task._pvpRewardNum = 12;
  Rival()._enemyRewardNum = 11;
  Rival()._enemyRewardCount = 1000;
  task.EndTime = ClockNow() - 1;
  Tasks().SaveTaskData();
  const int gold = Held(kGold);
  Restart();
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(Held(kGold), gold + 100);
  EXPECT_EQ(Contest()._enemyId, 2);
  EXPECT_EQ(Contest()._pvpRewardNum, 0);
}

// A race is decided where its window ends. Its result may wait a long time for its turn on the screen; the balloons
// won meanwhile are the next race's, and the result tells and pays the race as it ended.
TEST_F(StreetContestTest, BalloonsWonWhileTheResultWaitsCountForTheNextRace) {
  Tasks().InitTaskData();
  HoldTheScreen();
  const int gold = Held(kGold);
  EndWindow(12, 11);
  RunFor(1);
  ASSERT_FALSE(ResultShows()) << "the race's result waits its turn";
  EXPECT_EQ(Contest()._enemyId, 2) << "won as the window ended: the next rival runs";
  EXPECT_EQ(Contest()._pvpRewardNum, 0) << "and the next race starts from nothing";
  EXPECT_EQ(Held(kGold), gold) << "the prize waits for the result";
  PropsManager::Instance().AddProps(kBalloon, 3);
  EXPECT_EQ(Contest()._pvpRewardNum, 3);

  Korvel::UIManager::Instance().Hide("MailPanel");
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(RaceTold(), (Told{"12", "11", RivalName(1)})) << "the race as it ended, against its own rival";
  EXPECT_EQ(TextOf("MonopolyPVPResultPanel/tipTitle"), Text(471063));
  EXPECT_EQ(Held(kGold), gold + 100);
  EXPECT_EQ(Contest()._pvpRewardNum, 3) << "the new race keeps the balloons won before the result showed";
  EXPECT_EQ(Contest()._enemyId, 2);
  Tap("MonopolyPVPResultPanel/ok");
  Await("GetEverythingPanel");
  EXPECT_EQ(Held(kGold), gold + 100);
}

// The game is closed while a race's result still waits, and balloons came in after the window ended; the next start
// tells the race as it ended, pays it once, and a lost race stays lost.
TEST_F(StreetContestTest, AResultThatWaitedOverARestartIsTheRaceAsItEndedPaidOnce) {
  struct Case {
    int mine, theirs;
    bool won;
  };
  for (const Case& race : {Case{12, 11, true}, Case{5, 9, false}}) {
    SCOPED_TRACE(race.mine);
    Tasks().InitTaskData();
    HoldTheScreen();
    const int gold = Held(kGold);
    const int rival = Contest()._enemyId;
    EndWindow(race.mine, race.theirs);
    RunFor(1);
    ASSERT_FALSE(ResultShows());
    PropsManager::Instance().AddProps(kBalloon, 10);  // enough to turn the lost race if it still counted
    RunFor(70);                                       // long enough for the save to be written
    Restart();
    Await("MonopolyPVPResultPanel/ok");
    EXPECT_EQ(RaceTold(), (Told{std::to_string(race.mine), std::to_string(race.theirs), RivalName(rival)}));
    const auto rivalRow = GameDataHelp::Instance().GetStreetPVPConfigById(rival);
    EXPECT_EQ(TextOf("MonopolyPVPResultPanel/tipTitle"),
              Text((race.won ? rivalRow->win_tips : rivalRow->lose_tips)[0]));
    EXPECT_EQ(Held(kGold), gold + (race.won ? 100 : 0));
    EXPECT_EQ(Contest()._pvpRewardNum, 10) << "the balloons are the next race's";
    EXPECT_EQ(Contest()._enemyId, race.won ? rival + 1 : rival);
    EXPECT_TRUE(Contest()._contestResults.empty());
    // Killed with the result on screen: it was paid as it showed, and is not told again.
    RunFor(70);
    Restart();
    RunFor(1);
    EXPECT_FALSE(ResultShows()) << "a told race is not told again";
    EXPECT_EQ(Held(kGold), gold + (race.won ? 100 : 0));
  }
}

// A second window ends while the first race's result still waits: both races are kept and told in turn, the second
// once what the first paid has been seen, each paid once.
TEST_F(StreetContestTest, TwoRacesEndedBeforeEitherWasToldAreToldInTurn) {
  Tasks().InitTaskData();
  HoldTheScreen();
  const int gold = Held(kGold);
  EndWindow(12, 11);  // beats rival 1, who pays 100 gold
  EndWindow(20, 5);   // beats rival 2, who pays 200
  EXPECT_EQ(Contest()._contestResults.Count(), 2);
  EXPECT_EQ(Contest()._enemyId, 1) << "past the last rival, the first comes back";

  Korvel::UIManager::Instance().Hide("MailPanel");
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(RaceTold(), (Told{"12", "11", RivalName(1)}));
  EXPECT_EQ(Held(kGold), gold + 100);
  Tap("MonopolyPVPResultPanel/ok");
  Await("GetEverythingPanel");
  RunFor(1);
  EXPECT_FALSE(ResultShows()) << "the next result waits for the prize to be seen";
  Tap("GetEverythingPanel/close");
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(RaceTold(), (Told{"20", "5", RivalName(2)}));
  EXPECT_EQ(Held(kGold), gold + 300);
  EXPECT_TRUE(Contest()._contestResults.empty());
}

// A save from before races were decided at their end holds a race marked due, and its counts: it is decided on those
// once, as the game starts.
TEST_F(StreetContestTest, AnOlderSavesDueRaceIsDecidedOnceAtTheStart) {
  Tasks().InitTaskData();
  const int gold = Held(kGold);
  Contest()._pvpRewardNum = 12;
  Rival()._enemyRewardNum = 11;
  Contest()._contestDue = true;
  Tasks().SaveTaskData();
  Restart();
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(RaceTold(), (Told{"12", "11", RivalName(1)}));
  EXPECT_EQ(Held(kGold), gold + 100);
  EXPECT_EQ(Contest()._enemyId, 2);
  EXPECT_EQ(Contest()._pvpRewardNum, 0);
  EXPECT_FALSE(Contest()._contestDue);
  Tap("MonopolyPVPResultPanel/ok");
  RunFor(70);
  Restart();
  RunFor(1);
  EXPECT_FALSE(ResultShows());
  EXPECT_EQ(Held(kGold), gold + 100);
}

TEST_F(StreetContestTest, BeatingTheLastRivalBringsBackTheFirst) {
  Tasks().InitTaskData();
  MonopolyTaskMgr::SetEnemyId(Contest(), 2);
  EndWindow(5, 1);
  Await("MonopolyPVPResultPanel/ok");
  EXPECT_EQ(Contest()._enemyId, 1);
}

TEST_F(StreetContestTest, ThePanelListsThePrizesInOrderAndTheRivalTauntsALeader) {
  Tasks().InitTaskData();
  Contest()._pvpRewardNum = 12;
  Rival()._enemyRewardNum = 12;
  const auto panel = Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.param = Tasks().GetPvpTaskData()});
  Await("MonopolyPVPPanel/ok");
  EXPECT_EQ(panel->Prizes().Keys(), (engine::List<int>{kGold, kDice}));
  EXPECT_EQ(panel->Prizes().Values(), (engine::List<int>{100, 2}));
  // One row of prizes, the race's: the balloon task's main prize is left to the task's own page.
  EXPECT_THAT(play::FindShown("MonopolyPVPPanel/task/grand"), ::testing::IsEmpty());
  EXPECT_THAT(play::FindShown("MonopolyPVPPanel/task/next"), ::testing::SizeIs(1));
  EXPECT_EQ(TextOf("MonopolyPVPPanel/talk/text"), Text(kWinTalk)) << "level pegging: the rival still boasts";
  EXPECT_EQ(TextOf("MonopolyPVPPanel/race/theirs/points/text"), "12");
  panel->Hide();

  Contest()._pvpRewardNum = 13;
  Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.param = Tasks().GetPvpTaskData()});
  Await("MonopolyPVPPanel/ok");
  EXPECT_EQ(TextOf("MonopolyPVPPanel/talk/text"), Text(kLoseTalk));
}

// The race's bar is a tug of the two counts: ours fills from the left, the rival's share stands in red behind it, and
// with no balloon on either side the bar is empty rather than the rival's.
TEST_F(StreetContestTest, TheRacesBarShowsBothSharesAndARivalInTheLeadInRed) {
  Tasks().InitTaskData();
  struct Case {
    int mine, theirs;
    bool rivalShows;
    float ours;
  };
  for (const Case c : {Case{0, 0, false, 0}, Case{0, 2, true, 0}, Case{3, 1, true, 0.75f}, Case{4, 0, false, 1}}) {
    SCOPED_TRACE(std::to_string(c.mine) + " against " + std::to_string(c.theirs));
    Contest()._pvpRewardNum = c.mine;
    Rival()._enemyRewardNum = c.theirs;
    const auto panel = Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.param = Tasks().GetPvpTaskData()});
    Await("MonopolyPVPPanel/ok");
    EXPECT_EQ(TextOf("MonopolyPVPPanel/race/theirs/points/text"), std::to_string(c.theirs));
    EXPECT_EQ(!play::FindShown("MonopolyPVPPanel/race/share/groove/rivalPart").empty(), c.rivalShows);
    const auto bar = play::FindShown("MonopolyPVPPanel/race/share");
    ASSERT_FALSE(bar.empty());
    EXPECT_NEAR(bar[0]->GetComponent<engine::Slider>()->NormalizedValue(), c.ours, 0.01f);
    panel->Hide();
    Step();
  }
}

// Square 2 of the small street costs its first parameter in the map's coin, which is gold on map 1.
class StreetBuyTest : public GameTest {
 protected:
  void Prepare() override { ProvideStreetTables(); }
};

TEST_F(StreetBuyTest, BuyingASquareChargesTheMapsCoinAndShowsItsProgress) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto map = maps.GetMonopolyMapData(1);
  maps.SetOpenMapData(map);
  const auto square = map->GetMonopolyGridData(2);
  ASSERT_TRUE(square);
  PropsManager::Instance().AddProps(kGold, 10);
  const int gold = Held(kGold);
  Korvel::UIManager::Instance().Show<MonopolyBuyPanel>({.param = square});
  Await("MonopolyBuyPanel/buy");
  EXPECT_EQ(TextOf("MonopolyBuyPanel/progress/text"), "0/1");
  Tap("MonopolyBuyPanel/buy");
  EXPECT_EQ(Held(kGold), gold - 1);
  EXPECT_TRUE(play::FindShown("MonopolyBuyPanel/buy").empty());
  EXPECT_EQ(square->BelongType(), MonopolyBelongType::Opponent) << "buying changes no owner";
  maps.SetOpenMapData(nullptr);
}

TEST_F(StreetBuyTest, ASquaresBattleCardCountsItsWinsAndOpensItsBattle) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto map = maps.GetMonopolyMapData(1);
  maps.SetOpenMapData(map);
  const auto square = map->GetMonopolyGridData(2);  // battles 1, then 3
  square->AtkWin();
  Korvel::UIManager::Instance().Show<MonopolyBattlePanel>({.param = square});
  Await("MonopolyBattlePanel/battle");
  EXPECT_EQ(TextOf("MonopolyBattlePanel/wins/text"), "1/2");
  Tap("MonopolyBattlePanel/battle");
  Await("BattleSelectRolePanelNew");
  const auto& lineUp = Core::UI::GetModel<BattleSelectRoleModel>();
  EXPECT_EQ(lineUp.StreetBattleCfg->id, 3) << "the square's second battle, after one win";
  EXPECT_EQ(lineUp.GridId, 2);
  EXPECT_TRUE(play::FindShown("MonopolyBattlePanel/battle").empty());
  maps.SetOpenMapData(nullptr);
}

// Opens street map 1 and shows the street screen's reward box over it.
engine::Ref<engine::Node> ShowRewardBoxOnMap1() {
  MonopolyMapMgr::Instance().SetOpenMapData(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  const engine::Ref<engine::Node> tree = engine::Templates::Load("MonopolyBoxHudItem");
  if (!tree) return nullptr;
  const engine::Ref<engine::Node> box = tree->Clone(engine::Scenes::FindNode("Canvas"));
  box->SetActive(true);
  return box;
}

TEST_F(StreetBuyTest, TheRewardBoxListsWhatTheMapHasPaid) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto map = maps.GetMonopolyMapData(1);
  const engine::Ref<engine::Node> box = ShowRewardBoxOnMap1();
  ASSERT_TRUE(box);
  RunFor(0.1f);
  EXPECT_TRUE(play::FindShown("MonopolyBoxHudItem/box").empty()) << "an empty tally shows no box";
  map->AddReward(kGold, 600);
  map->AddReward(kDice, 2);
  game::event().Send(MsgType::MonopolyRewardGet);
  RunFor(0.2f);
  EXPECT_EQ(play::FindShown("MonopolyBoxHudItem/box/items/item").size(), 2u);
  const auto flights = box->GetComponentInChildren<FlyCell>();
  ASSERT_TRUE(flights);
  // Gold flies to the gold counter alone, so that a stop's coins make one flight; dice have no counter of their own
  // on the street screen, and fly into the box.
  game::event().Send(MsgType::MonopolyItemChange, kGold, 600);
  EXPECT_EQ(flights->Count(), 0) << "gold flies to its own counter, not into the box";
  game::event().Send(MsgType::MonopolyItemChange, kDice, 2);
  EXPECT_EQ(flights->Count(), 2) << "a new reward without a counter flies into the box, an icon a die";
  game::event().Send(MsgType::MonopolyItemChange, kDice, 40);
  EXPECT_EQ(flights->Count(), 7) << "a few icons a reward, however large";
  maps.SetOpenMapData(nullptr);
}

// The box lays its rewards out inside its frame: the chest they fly into beside the line over them, up to five
// rewards in one row, and more shared evenly between the rows, so that none is left alone on a row of its own. Five
// is the edge, a full row, and six the first count that the rows share.
TEST_F(StreetBuyTest, TheRewardBoxLaysItsRewardsOutEvenlyInsideItsFrame) {
  const struct {
    int count;
    std::vector<int> rows;  // rewards a row, from the top
  } cases[] = {{1, {1}}, {4, {4}}, {5, {5}}, {6, {3, 3}}, {7, {4, 3}}, {11, {4, 4, 3}}};
  const int items[] = {1, 2, 6, 11, 14, 12, 18, 19, 21, 3, 4};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " rewards");
    const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
    const engine::Ref<engine::Node> box = ShowRewardBoxOnMap1();
    ASSERT_TRUE(box);
    for (int i = 0; i < c.count; ++i) map->AddReward(items[i], 10 + i);
    game::event().Send(MsgType::MonopolyRewardGet);
    RunFor(0.2f);
    const auto frames = play::FindShown("MonopolyBoxHudItem/box");
    ASSERT_EQ(frames.size(), 1u);
    const engine::Rect frame = frames[0]->GetRect()->WorldRect();
    std::vector<engine::Rect> inside;
    for (const auto& cell : play::FindShown("MonopolyBoxHudItem/box/items/item"))
      inside.push_back(cell->GetRect()->WorldRect());
    ASSERT_EQ(static_cast<int>(inside.size()), c.count);
    std::map<int, int, std::greater<>> rows;  // by the height of the row's middle, from the top
    for (const engine::Rect& cell : inside) ++rows[static_cast<int>(std::lround(cell.Center().y))];
    std::vector<int> counts;
    for (const auto& [height, cells] : rows) counts.push_back(cells);
    EXPECT_EQ(counts, c.rows);
    for (const auto& chest : play::FindShown("MonopolyBoxHudItem/chest"))
      inside.push_back(chest->GetRect()->WorldRect());
    ASSERT_EQ(static_cast<int>(inside.size()), c.count + 1) << "the chest";
    for (const engine::Rect& part : inside) {
      EXPECT_TRUE(frame.Contains(part.min) && frame.Contains(part.max))
          << "a part from " << part.min.x << "," << part.min.y << " out of the frame from " << frame.min.x << ","
          << frame.min.y << " to " << frame.max.x << "," << frame.max.y;
    }
    box->DestroyNow();
    for (int i = 0; i < c.count; ++i) map->TakeReward(items[i], 10 + i);
  }
  MonopolyMapMgr::Instance().SetOpenMapData(nullptr);
}

// The box keeps the tally of what the map's squares paid, less a pothole's toll: the points that a battle pays go to
// the map's score on top, and leave the box's count as it was.
TEST_F(StreetBuyTest, TheRewardBoxCountsWhatTheSquaresPaidAndNotABattlesPoints) {
  constexpr int kPoints = PropsManager::ItemId::StreetPoints;
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto map = maps.GetMonopolyMapData(1);
  const engine::Ref<engine::Node> box = ShowRewardBoxOnMap1();
  ASSERT_TRUE(box);
  const auto shownCounts = [] {
    std::vector<std::string> counts;
    for (const auto& cell : play::FindShown("MonopolyBoxHudItem/box/items/item/count")) {
      if (const auto label = cell->GetComponent<engine::Label>()) counts.push_back(label->Text());
    }
    return counts;
  };
  // A square pays 33 points and 600 gold.
  PropsManager::Instance().GetReward(kPoints, 33);
  map->AddReward(kPoints, 33);
  map->AddReward(kGold, 600);
  game::event().Send(MsgType::MonopolyItemChange, kPoints, 33);
  // A won battle pays 40 more, straight to the score.
  PropsManager::Instance().GetReward(kPoints, 40);
  ASSERT_EQ(map->Score(), 73);
  RunFor(0.2f);
  EXPECT_EQ(shownCounts(), (std::vector<std::string>{"33", "600"}));

  // A pothole takes 10 back, and the box says so at once.
  PropsManager::Instance().GetReward(kPoints, -10);
  map->TakeReward(kPoints, 10);
  game::event().Send(MsgType::MonopolyItemChange, kPoints, -10);
  RunFor(0.2f);
  EXPECT_EQ(shownCounts(), (std::vector<std::string>{"23", "600"}));
  maps.SetOpenMapData(nullptr);
}

}  // namespace
}  // namespace street_contest
