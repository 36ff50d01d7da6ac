/*
 * Checks the ladder of boss markers along a street map's score bar, from the rule that picks a
 * marker's look to the markers as drawn. The fixture supplies one map row, opens that map at a
 * chosen score and boss, and clones the view under the canvas. Test and view share the map object,
 * so a test can move the boss index and call for a refresh without building the view again.
 */
#include <map>

#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

using Look = MonopolyBossPosUI::Look;

class BossLadderTest : public GameTest {
 protected:
  // The boss_battle cell is a flat list of pairs, each led by its score: 300 at position 0, 800 at
  // 2 and 1500 at 4. Boss indexes in these tests are positions in that list, so they go up in
  // twos.
  void Prepare() override {
    ProvideTable<Korvel::MapConfig>("id,name,boss_battle,reward\n1,480001,300|11|800|12|1500|13,1|200");
  }

  // The ladder as the street's main panel shows it, for an open map at that score and boss.
  engine::Ref<MonopolyBossPosViewUI> Ladder(int score, int bossIndex) {
    map = engine::MakeShared<MonopolyMapData>(1);
    map->SetScore(score);
    map->_bossIndex = bossIndex;
    MonopolyMapMgr::Instance().SetOpenMapData(map);
    const engine::Ref<engine::Node> tree = engine::Templates::Load("MonopolyBossPosView");
    const engine::Ref<engine::Node> node = tree->Clone(engine::Scenes::FindNode("Canvas"));
    node->SetActive(true);
    Step(2);
    const auto ladder = node->GetComponent<MonopolyBossPosViewUI>();
    ladder->Init(map->MapCfg()->boss_battle, map->MaxScore());
    Step();
    return ladder;
  }

  // Leaves out markers that are switched off, or that sit under a switched-off parent, so the
  // count is of what a player can see.
  static engine::List<engine::Ref<MonopolyBossPosUI>> Markers(MonopolyBossPosViewUI& ladder) {
    engine::List<engine::Ref<MonopolyBossPosUI>> shown;
    for (const auto& marker : ladder.GetNode().GetComponentsInChildren<MonopolyBossPosUI>()) {
      if (marker->GetNode().IsActiveInHierarchy()) shown.push_back(marker);
    }
    return shown;
  }
  static bool Shows(MonopolyBossPosUI& marker, const char* part) {
    return marker.GetNode().FindDeep(part)->IsActiveSelf();
  }

  engine::Shared<MonopolyMapData> map;
};

TEST_F(BossLadderTest, AMarkerShowsBeatenActiveWaitingOrOutOfReach) {
  struct Case {
    int pairIndex;
    bool isBattle;
    int bossIndex, score, threshold;
    Look look;
  };
  // With the boss index at 2, position 0 lies behind it and is beaten. Position 2 is the current
  // boss and needs the battle flag to be active. Position 4 lies ahead: a score of 850 is short of
  // its 1500, while 1500 just reaches it.
  const Case cases[] = {
      {2, true, 2, 850, 800, Look::Active},       {0, true, 2, 850, 300, Look::Complete},
      {4, true, 2, 850, 1500, Look::NoActive},    {4, false, 2, 1500, 1500, Look::WaiteActive},
      {2, false, 2, 850, 800, Look::WaiteActive},  // reached, but the board is not ready for it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonopolyBossPosUI::LookOf(c.pairIndex, c.isBattle, c.bossIndex, c.score, c.threshold), c.look)
        << "pair " << c.pairIndex << " score " << c.score;
  }
  EXPECT_FALSE(MonopolyBossPosViewUI::IsBattle(nullptr, {300, 11})) << "no open map, no boss";
}

TEST_F(BossLadderTest, MarkersStandAtTheirScoresAndTheButtonShowsOnlyForAReachedBoss) {
  const auto ladder = Ladder(850, 2);
  const float width = ladder->GetNode().FindDeep("markers")->GetRect()->Size().x;
  EXPECT_FLOAT_EQ(ladder->RectWidth(), width / 1500);
  EXPECT_TRUE(ladder->IsBattleNow());
  EXPECT_NE(Korvel::UIManager::Instance().FindUI("TipsPanel"), nullptr) << "the first maps say a boss is ready";
  const auto markers = Markers(*ladder);
  ASSERT_EQ(markers.Count(), 3);
  // Each crown stands where its score lies along the bar as drawn, with that score written under it.
  const auto onScreen = [](engine::Node& node) { return engine::UiSpace::ToScreen(node.GetRect()->WorldRect()); };
  const engine::Rect bar = onScreen(*ladder->GetNode().FindDeep("track")->FindDeep("bar"));
  // Sorting by the centre's x gives the markers from left to right, whatever their order in the
  // tree, to match the rising scores in expected.
  std::map<float, engine::Ref<MonopolyBossPosUI>> byX;
  for (const auto& marker : markers) {
    const engine::Rect drawn = onScreen(*marker->GetNode().FindDeep("far"));
    byX[(drawn.min.x + drawn.max.x) / 2] = marker;
  }
  const int expected[] = {300, 800, 1500};
  int k = 0;
  for (const auto& [x, marker] : byX) {
    EXPECT_NEAR(x, bar.min.x + (bar.max.x - bar.min.x) * static_cast<float>(expected[k]) / 1500, 1) << expected[k];
    EXPECT_EQ(marker->GetNode().FindDeep("score")->GetComponent<engine::Label>()->Text(), std::to_string(expected[k]));
    ++k;
  }
  auto it = byX.begin();
  // Each ++it moves one marker to the right, so these lines must keep their order; the grey check
  // below still means the third marker.
  EXPECT_TRUE(Shows(*it->second, "done"));
  EXPECT_TRUE(Shows(*(++it)->second, "now"));
  EXPECT_TRUE(Shows(*(++it)->second, "far"));
  EXPECT_TRUE(it->second->GetNode().FindDeep("far")->GetComponent<engine::Image>()->IsGrey());
  EXPECT_TRUE(ladder->GetNode().FindDeep("fight")->IsActiveSelf());

  // Without an idle board the button starts nothing.
  ladder->OnOpenBossBattle();
  EXPECT_EQ(Korvel::UIManager::Instance().FindUI("BattleSelectRolePanelNew"), nullptr);

  // Every boss beaten: no button, and every marker beaten.
  map->_bossIndex = 6;
  ladder->OnRefreshUI();
  EXPECT_FALSE(ladder->IsBattleNow());
  EXPECT_FALSE(ladder->GetNode().FindDeep("fight")->IsActiveSelf());
  for (const auto& marker : Markers(*ladder)) EXPECT_TRUE(Shows(*marker, "done"));
}

}  // namespace
