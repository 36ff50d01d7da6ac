#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kTourist = 1;   // walks, hands over gold
constexpr int kMischief = 2;  // the opening figure of map 1
constexpr int kBattler = 3;   // stands, offers a battle
constexpr int kFirstPool = 0;
constexpr int kOpeningFigure = 99;

// Three maps in a row, the third from level 5. Map 1 has eight squares: the start, a rival's square (2), an event
// square (3), two squares of the player's (4 and 5), and three more; its opening figure stands on square 5, and its
// first pool places two figures, tourists or battlers.
class StreetFiguresTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::MapConfig>(
        "id,name,des,unlock_map,unlock_level,coin,coin_reset,start_story,end_story,middle_story,random,random_weight,"
        "random2,random_weight2,reward,picture,map_url,eventgold,unlock_food,extra_bonus,dice_fix,npc_fix,boss_battle,"
        "stimulate_cost\n"
        "1,0,0,,2,1,,,,1|501|3|502,2,1|1|3|1,,,,,StreetMap1,1,,,,2|5,100|4,\n"
        "2,0,0,1,1,1,,,,,,,,,,,StreetMap2,1,,,,,100|4,\n"
        "3,0,0,2,5,1,,,,,,,,,,,StreetMap3,1,,,,,100|4,\n");
    std::string squares =
        "id,sub_id,map,level,cell,icon,bonus_icon,reward_icon,type,param1,score,fixed_rewards,dice_points,investorsid,"
        "random,random_event,first_rewards,desc,belong\n"
        "1,1,1,1,1,,,,0,,,,,,,,,,0\n"
        "2,2,1,1,2,,,,7,1,,,,,,,,,2\n"
        "3,3,1,1,3,,,,3,,,,,,,,,,0\n";
    for (int id = 4; id <= 8; ++id) {
      squares += std::to_string(id) + "," + std::to_string(id) + ",1,1," + std::to_string(id) + ",,,,1,,,1|100,,,,,,," +
                 (id <= 5 ? "1" : "0") + "\n";
    }
    squares += "9,1,2,1,1,,,,0,,,,,,,,,,0\n10,1,3,1,1,,,,0,,,,,,,,,,0\n";
    ProvideTable<Korvel::StreetConfig>(squares);
    ProvideTable<Korvel::StreetRandomConfig>(
        "id,role,type,param,role_move\n1,tourist,4,1|500,1\n2,child,2,100,1\n3,chef_2,3,1,0\n");
  }

  void SetUp() override {
    GameTest::SetUp();
    LevelManager::Instance().SetPlayerLevel(2);
  }

  MonopolyMapMgr& Maps() { return MonopolyMapMgr::Instance(); }
  engine::Shared<MonopolyMapData> Map(int id) { return Maps().GetMonopolyMapData(id); }
  engine::Shared<MonopolyMapData> OpenMap1() {
    Maps().SetOpenMapData(Map(1));
    return Map(1);
  }

  // The grid ids of the squares whose acting figure came from `creatType`.
  static IntList SquaresWith(MonopolyMapData& map, int creatType) {
    IntList ids;
    for (const auto& square : map.GetMonopolyGridDataList()) {
      if (const auto first = square->FirstRole(); first && first->CreatType() == creatType)
        ids.push_back(square->GridId());
    }
    return ids;
  }
  static void ClearFigures(MonopolyMapData& map, int creatType) {
    for (const auto& square : map.GetMonopolyGridDataList()) {
      if (const auto first = square->FirstRole(); first && first->CreatType() == creatType)
        square->RoleIdList().clear();
    }
  }
};

TEST_F(StreetFiguresTest, FiguresComeWithinTheirQuotaAndNeverOnTheStartTheTokenARivalOrAnEvent) {
  const auto map = OpenMap1();
  map->SetFirstOpenState();
  ASSERT_TRUE(map->GetMonopolyGridData(5)->FirstRole());
  EXPECT_EQ(map->GetMonopolyGridData(5)->FirstRole()->RoleId(), kMischief);
  EXPECT_EQ(map->GetMonopolyGridData(5)->FirstRole()->CreatType(), kOpeningFigure);
  const IntList placed = SquaresWith(*map, kFirstPool);
  EXPECT_EQ(placed.Count(), 2);
  for (const int gridId : placed) EXPECT_TRUE(gridId >= 4 && gridId != 5) << gridId;

  map->SetRandomRole(3);
  EXPECT_EQ(SquaresWith(*map, kFirstPool), placed) << "the pool's quota is full";

  // With the day's figure battles used up no battler comes, and the token's square (grid 4) stays free, however often.
  for (int i = 0; i < MonopolyGlobal::Instance().NpcEveryDayBattleMaxCount(); ++i) Maps().CheckNpcBattleCount();
  ASSERT_TRUE(Maps().IsNpcBattleMaxCount());
  for (int round = 0; round < 12; ++round) {
    ClearFigures(*map, kFirstPool);
    map->SetRandomRole(3);
    const IntList again = SquaresWith(*map, kFirstPool);
    EXPECT_EQ(again.Count(), 2);
    for (const int gridId : again) {
      EXPECT_TRUE(gridId >= 6) << gridId;
      EXPECT_EQ(map->GetMonopolyGridData(gridId)->FirstRole()->RoleId(), kTourist);
    }
  }
}

TEST_F(StreetFiguresTest, TheDaysLastFigureBattleTakesTheBattlersOffTheMap) {
  const auto map = OpenMap1();
  map->GetMonopolyGridData(6)->SetRoleId(engine::MakeShared<MonopolyEnemyRole>(kBattler));
  map->GetMonopolyGridData(7)->SetRoleId(engine::MakeShared<MonopolyEnemyRole>(kTourist));
  const int battles = MonopolyGlobal::Instance().NpcEveryDayBattleMaxCount();
  ASSERT_GE(battles, 1);
  for (int i = 1; i < battles; ++i) Maps().CheckNpcBattleCount();
  EXPECT_FALSE(Maps().IsNpcBattleMaxCount());
  EXPECT_EQ(map->GetMonopolyGridData(6)->RoleIdList().Count(), 1);
  Maps().CheckNpcBattleCount();
  EXPECT_TRUE(Maps().IsNpcBattleMaxCount());
  EXPECT_TRUE(map->GetMonopolyGridData(6)->RoleIdList().empty());
  EXPECT_EQ(map->GetMonopolyGridData(7)->RoleIdList().Count(), 1);
}

// Map 1's lists with an entry left over: a boss threshold, a third of an extra bonus, a figure without a square and a
// battler without a weight. Each list is read to its last whole entry.
class StreetHalfEntriesTest : public StreetFiguresTest {
 protected:
  void Prepare() override {
    StreetFiguresTest::Prepare();
    ProvideTable<Korvel::MapConfig>(
        "id,name,des,unlock_map,unlock_level,coin,coin_reset,start_story,end_story,middle_story,random,random_weight,"
        "random2,random_weight2,reward,picture,map_url,eventgold,unlock_food,extra_bonus,dice_fix,npc_fix,boss_battle,"
        "stimulate_cost\n"
        "1,0,0,,2,1,,,,,2,1|1|3,,,,,StreetMap1,1,,10000|6|1|-1|10000|2|5,,2|5|3,100|4|200,\n"
        "2,0,0,1,1,1,,,,,,,,,,,StreetMap2,1,,,,,100|4,\n");
  }
};

TEST_F(StreetHalfEntriesTest, ListsAreReadToTheirLastWholeEntry) {
  const auto map = OpenMap1();
  EXPECT_EQ(map->MaxScore(), 100);
  map->SetScore(150);
  EXPECT_EQ(map->Score(), 100);
  EXPECT_EQ(map->CurBattleBossId(), 4);
  EXPECT_FALSE(map->BossBattleEnd());
  map->OnBossBattleWin();
  EXPECT_TRUE(map->BossBattleEnd()) << "no boss waits at 200";
  EXPECT_FALSE(map->IsBattle());
  EXPECT_TRUE(map->IsComplete());

  for (int i = 0; i < 3; ++i) EXPECT_EQ(map->GetExtraBonusReward(), (IntList{6, 1})) << "one whole group";

  map->SetFirstOpenState();
  EXPECT_EQ(SquaresWith(*map, kOpeningFigure), IntList{5});
  const IntList placed = SquaresWith(*map, kFirstPool);
  EXPECT_EQ(placed.Count(), 2);
  for (const int gridId : placed) EXPECT_EQ(map->GetMonopolyGridData(gridId)->FirstRole()->RoleId(), kTourist);
}

// The street's button enters the first map that is open and not finished, or the last finished one before a locked
// map; with the first map locked, or all finished, it enters nothing and does not go on.
TEST_F(StreetFiguresTest, TheStreetButtonEntersTheFirstMapNotYetFinished) {
  int wentOn = 0;
  const auto go = [&] {
    wentOn = 0;
    Maps().OnGoNewMap(engine::Callback([&wentOn] { ++wentOn; }));
    return MonopolyManager::Instance().Data();
  };
  LevelManager::Instance().SetPlayerLevel(1);
  EXPECT_EQ(go(), nullptr);
  EXPECT_EQ(wentOn, 0);
  LevelManager::Instance().SetPlayerLevel(2);
  EXPECT_EQ(go(), Map(1));
  EXPECT_EQ(wentOn, 1);
  Map(1)->SetComplete();
  EXPECT_EQ(go(), Map(2));
  Map(2)->SetComplete();
  EXPECT_EQ(go(), Map(2)) << "map 3 waits for level 5";
  LevelManager::Instance().SetPlayerLevel(5);
  EXPECT_EQ(go(), Map(3));
  Map(3)->SetComplete();
  EXPECT_EQ(go(), Map(3)) << "no new entry";
  EXPECT_EQ(wentOn, 0);
}

TEST_F(StreetFiguresTest, MiddleStoriesOpenOneACallAsTheSquaresOwnedAllow) {
  const auto map = OpenMap1();
  EXPECT_EQ(Maps().GetMyGridCount(), 2);
  EXPECT_EQ(Maps().GetMonopolyMapDataMapCount(), 0) << "squares owned from the start are not conquered";
  Maps().OnOpenGridStoryPanel();
  EXPECT_EQ(map->StoryIndex(), 1);
  Maps().OnOpenGridStoryPanel();
  EXPECT_EQ(map->StoryIndex(), 1) << "the second story asks for three squares";
}

}  // namespace
