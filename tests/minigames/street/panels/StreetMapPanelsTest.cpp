#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "minigames/street/panels/ShownText.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/story/PlotPanel.h"

namespace {

constexpr int kMapTwoLevel = 13;

class StreetMapPanelsTest : public GameTest {
 protected:
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
  static MonopolyMapMgr& Maps() { return MonopolyMapMgr::Instance(); }
  static engine::Shared<MonopolyMapData> Map(int id) { return Maps().GetMonopolyMapData(id); }
  static int OpenMap() { return Maps().OpenMapData() ? Maps().OpenMapData()->CfgId() : 0; }

  void OpenMapPanel(int level) {
    FunctionMgr::Instance().OpenAllFunction();
    LevelManager::Instance().SetPlayerLevel(level);
    Korvel::UIManager::Instance().Hide("SignPanel");  // today's sign-in, opened by an earlier level
    Await("HomePanel/street");
    Tap("HomePanel/street");
    Await("MonopolyMapPanel");
    RunFor(0.5f);
  }

  void CloseStoryAndCard() {
    RunFor(0.2f);
    if (const auto card = Panels().FindUI("MonopolyStartPanel")) card->Hide();
    if (const auto story = Panels().FindUI<PlotPanel>()) story->OnClosePanel();
    RunFor(0.2f);
  }
};

// The home screen's street button opens the map choice; map 1's mark enters it, a locked map's mark says what opens
// it and stays where it is.
TEST_F(StreetMapPanelsTest, TheMapChoiceEntersOnlyAnOpenMap) {
  OpenMapPanel(11);
  EXPECT_EQ(ShownText("MonopolyMapCity/head/count"), "1/3");
  EXPECT_TRUE(Shows("MonopolyMapMark[0]/new"));
  EXPECT_TRUE(Shows("MonopolyMapMark[1]/locked"));

  Tap("MonopolyMapMark[1]");
  EXPECT_TRUE(Panels().FindUI<Toast>());
  EXPECT_EQ(OpenMap(), 0);
  EXPECT_TRUE(Shows("MonopolyMapPanel"));

  Tap("MonopolyMapMark[0]");
  Await("MonopolyPanel");
  EXPECT_EQ(OpenMap(), 1);
  EXPECT_FALSE(Panels().FindUI<MonopolyMapPanel>());
}

// Beating the last boss of map 1 ends it: the end story, then the end panel, whose closing leaves the board for the
// map choice, where map 2 is the next map once the player's level allows it.
TEST_F(StreetMapPanelsTest, TheBossLadderEndsMapOneAndTheEndPanelLeadsToMapTwo) {
  OpenMapPanel(kMapTwoLevel);
  Tap("state/playing");
  Await("MonopolyPanel");
  CloseStoryAndCard();
  const auto map = Map(1);
  const int gold = GameData::Instance().GetGold();
  const auto counter = play::FindShown("MonopolyPanel/gold").front()->GetComponent<RollAndFly>();
  ASSERT_TRUE(counter);
  map->SetScore(map->MaxScore());
  for (int boss = 0; boss < 3; ++boss) map->OnBossBattleWin();
  EXPECT_TRUE(map->IsComplete());
  EXPECT_GT(GameData::Instance().GetGold(), gold) << "the map's reward is paid at its end";
  RunFor(2);
  EXPECT_EQ(counter->CurValue(), GameData::Instance().GetGold()) << "the board's counter keeps in step with the prize";

  // The end story comes first, and its closing brings the end panel.
  ASSERT_TRUE(Panels().FindUI<PlotPanel>());
  EXPECT_FALSE(Panels().FindUI("MonopolyMapEndPanel"));
  Panels().FindUI<PlotPanel>()->OnClosePanel();
  Await("MonopolyMapEndPanel/onward");
  const int paid = GameData::Instance().GetGold();
  Tap("MonopolyMapEndPanel/onward");
  Await("MonopolyMapPanel");
  EXPECT_FALSE(Panels().FindUI("MonopolyPanel"));
  EXPECT_EQ(GameData::Instance().GetGold(), paid) << "the closing shows the reward without paying it again";
  EXPECT_TRUE(Panels().FindUI("GetEverythingPanel"));
  Panels().Hide("GetEverythingPanel");

  RunFor(0.5f);
  EXPECT_TRUE(Shows("MonopolyMapMark[0]/done"));
  EXPECT_TRUE(Shows("MonopolyMapMark[1]/new"));
  Tap("MonopolyMapMark[1]");
  Await("MonopolyPanel");
  EXPECT_EQ(OpenMap(), 2);
}

// A city of one cleared map, and one whose first map waits for a level: only the city holding the next map to open
// says what opens it, and the cleared city's button goes back to its map only while the next one is locked.
class StreetTwoCitiesTest : public StreetMapPanelsTest {
 protected:
  void Prepare() override { ProvideTable<Korvel::WorldMapConfig>("id,name,map\n1,471006,1\n2,471006,2|3\n"); }
};

TEST_F(StreetTwoCitiesTest, OnlyTheCityOfTheNextMapTellsWhatOpensIt) {
  LevelManager::Instance().SetPlayerLevel(kMapTwoLevel - 1);
  Map(1)->SetComplete();
  OpenMapPanel(kMapTwoLevel - 1);
  const auto cities = play::FindShown("MonopolyMapCity");
  ASSERT_EQ(cities.Count(), 2);
  const auto cleared = cities[0]->GetComponent<MonopolyMapCityCell>();
  const auto next = cities[1]->GetComponent<MonopolyMapCityCell>();
  EXPECT_TRUE(Shows("MonopolyMapCity[0]/head/cleared"));
  EXPECT_FALSE(Shows("MonopolyMapCity[0]/head/count"));
  EXPECT_TRUE(Shows("MonopolyMapCity[0]/state/cleared"));
  EXPECT_EQ(ShownText("MonopolyMapCity[0]/hint"), "");
  EXPECT_NE(ShownText("MonopolyMapCity[1]/hint"), "");
  EXPECT_TRUE(Shows("MonopolyMapCity[1]/state/closed"));
  EXPECT_EQ(next->Data()->CfgId(), 2);

  // Shown again, the hint stays where it was.
  Panels().FindUI<MonopolyMapPanel>()->Refresh();
  EXPECT_EQ(ShownText("MonopolyMapCity[0]/hint"), "");
  EXPECT_NE(ShownText("MonopolyMapCity[1]/hint"), "");

  // With map 2 open the cleared city has nothing left to play.
  LevelManager::Instance().SetPlayerLevel(kMapTwoLevel);
  cleared->OnOpenStreetPanel();
  EXPECT_EQ(OpenMap(), 0);
  EXPECT_TRUE(Panels().FindUI<Toast>());
  // With it locked, the cleared city goes back to its own map.
  LevelManager::Instance().SetPlayerLevel(kMapTwoLevel - 1);
  cleared->OnOpenStreetPanel();
  Await("MonopolyPanel");
  EXPECT_EQ(OpenMap(), 1);
}

// A first visit: the map's title card stands alone for five seconds, the story waiting behind it.
TEST_F(StreetMapPanelsTest, TheTitleCardHidesTheFirstStoryUntilItGoes) {
  OpenMapPanel(11);
  Tap("state/playing");
  RunFor(1);
  const auto card = Panels().FindUI("MonopolyStartPanel");
  const auto story = Panels().FindUI<PlotPanel>();
  ASSERT_TRUE(card);
  ASSERT_TRUE(story);
  EXPECT_FALSE(story->GetNode().IsActiveSelf());
  RunFor(4.5f);
  EXPECT_FALSE(Panels().FindUI("MonopolyStartPanel"));
  EXPECT_TRUE(story->GetNode().IsActiveSelf());
  EXPECT_FALSE(Map(1)->IsFirst());
}

}  // namespace
