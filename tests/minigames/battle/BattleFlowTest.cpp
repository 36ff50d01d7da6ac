#include <filesystem>

#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/WorldFigure.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/Camera.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/UiSpace.h"
#include "framework/assets/Assets.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleFixture.h"
#include "minigames/battle/BattleFlow.h"
#include "minigames/battle/ui/BattlePanel.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "play/NodeNames.h"
#include "ui/hud/HudPanel.h"

namespace {

using namespace ECS::Battle;

int Diamonds() { return PropsManager::Instance().GetPropsCount(2); }

int BattleScore(int id, BattleStyle style) {
  const auto type = static_cast<StaffSkill::BattleScoreType>(static_cast<int>(style) + 1);
  return StaffSkillMgr::GetStaffBattleScore({kChef, kHand, kCashier, kWasher, kWaiter, kUsher}, id, type);
}

TEST_F(BattleTest, RoundsAreScoredWhenTheBattleStartsWithTheBoostTruncated) {
  Start(3, Seats(), 0.5f);
  ASSERT_EQ(Rounds().rounds.Count(), 3);
  const struct {
    BattleStyle style;
    int first, second;
    float rival;
    const char* arena;
  } expected[] = {{BattleStyle::Cook, kChef, kHand, 50, "CookingArena"},
                  {BattleStyle::Efficiency, kCashier, kWasher, 58, "EfficiencyArena"},
                  {BattleStyle::Experience, kWaiter, kUsher, 44, "ExperienceArena"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RoundInfo& round = *Rounds().GetRoundInfo(i + 1);
    const int first = static_cast<int>(BattleScore(expected[i].first, expected[i].style) * 1.5f);
    const int second = static_cast<int>(BattleScore(expected[i].second, expected[i].style) * 1.5f);
    EXPECT_EQ(round.style, expected[i].style);
    EXPECT_EQ(round.round, i + 1);
    EXPECT_EQ(round.arenaName(), expected[i].arena);
    EXPECT_FLOAT_EQ(round.myScore, static_cast<float>(first + second));
    EXPECT_FLOAT_EQ(round.enemyScore, expected[i].rival);
    ASSERT_EQ(round.Roles.Count(), 4);
    EXPECT_EQ(Role(round.Roles[0]).data.id, expected[i].first);
    EXPECT_TRUE(Role(round.Roles[0]).data.isMyRole);
    EXPECT_FALSE(Role(round.Roles[2]).data.isMyRole);
    EXPECT_EQ(Role(round.Roles[2]).data.attack, 0);
  }
  EXPECT_EQ(Rounds().GetRoundInfo(0), nullptr);
  EXPECT_EQ(Rounds().GetRoundInfo(4), nullptr);
}

TEST_F(BattleTest, AnEmptySeatLeavesItsRoundToTheOtherStaffAndTiesGoToThePlayer) {
  Start(3, {kChef, 0, kCashier, kWasher, kWaiter, kUsher});
  const RoundInfo& cooking = *Rounds().GetRoundInfo(1);
  EXPECT_EQ(cooking.Ours.Count(), 1);
  EXPECT_EQ(cooking.Roles.Count(), 3);
  EXPECT_FLOAT_EQ(cooking.myScore, static_cast<float>(BattleScore(kChef, BattleStyle::Cook)));

  RoundInfo tie(BattleStyle::Cook);
  tie.myScore = tie.enemyScore = 44;
  EXPECT_TRUE(tie.isWin());
  EXPECT_TRUE(tie.IsWin(true));
  EXPECT_FALSE(tie.IsWin(false));
  BattleRoundListData list;
  EXPECT_TRUE(list.IsWin());
  list.AddRound(tie);
  list.AddRound(tie);
  EXPECT_TRUE(list.IsWin());
  tie.enemyScore = 45;
  list.AddRound(tie);
  EXPECT_FALSE(list.IsWin());
}

// Plays a battle to its result panel, noting the round on show and whether its characters stand at their places.
TEST_F(BattleTest, AWonBattlePlaysItsThreeRoundsPaysOnceAndGivesTheStreetItsScreenBack) {
  const int before = Diamonds();
  Start(1);
  std::vector<int> roundsSeen;
  bool placed = true;
  const bool ended = playthrough.WaitUntil(
      [&] {
        const int shown = Rounds().curRoundNumber;
        if (roundsSeen.empty() || roundsSeen.back() != shown) roundsSeen.push_back(shown);
        if (CurrentState() == "BattleRunningStageNew") {
          const auto arenas = World().GetSystem<ArenaSystem>();
          if (const RoundInfo* round = Rounds().CurrentRound(); round && arenas) {
            for (const RoleEntity& role : round->Roles) placed = placed && arenas->GetRoleArena(role);
          }
        }
        return Showing("BattleWinPanel");
      },
      60);
  ASSERT_TRUE(ended) << CurrentState();
  EXPECT_EQ(roundsSeen, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(placed);
  EXPECT_EQ(CurrentState(), "BalanceStage");
  EXPECT_EQ(Diamonds(), before + 7);
  EXPECT_FALSE(Showing("BattleVSPanel"));
  // The last round's characters stay on the stage, cheering.
  for (const RoleEntity& role : Rounds().GetRoundInfo(3)->Ours) {
    EXPECT_TRUE(role->Get<RoleLoader>()->active());
    EXPECT_TRUE(Role(role).behaviourManager()->current().As<RoleWin>());
  }
  for (const RoleEntity& role : Rounds().GetRoundInfo(1)->Ours) EXPECT_FALSE(role->Get<RoleLoader>()->active());

  Korvel::UIManager::Instance().Hide("BattleWinPanel");
  Step(2);
  EXPECT_TRUE(World().isDestroyed());
  EXPECT_FALSE(Showing("BattlePanel"));
  EXPECT_EQ(Diamonds(), before + 7);
}

// The street's battles seat one cook a round. In every round, and in a second battle on the reused world too, each
// side shows the cook who cooks it, at its place and in view, and the last round's pair stays on to the result.
TEST_F(BattleTest, EveryRoundShowsItsCookOnBothSidesAlsoInASecondBattle) {
  const auto inView = [](const RoleEntity& role) {
    const auto loader = role->Get<RoleLoader>();
    const auto figure =
        loader && loader->obj() ? loader->obj()->GetComponentInChildren<engine::WorldFigure>() : nullptr;
    return loader->obj() && loader->obj()->IsActiveInHierarchy() && figure && figure->visible;
  };
  for (const int battle : {1, 3}) {
    Start(battle, {kChef, 0, kCashier, 0, kWaiter, 0});
    std::vector<int> shown;
    const bool ended = playthrough.WaitUntil(
        [&] {
          const auto arenas = World().GetSystem<ArenaSystem>();
          const RoundInfo* round = Rounds().CurrentRound();
          if (CurrentState() != "BattleRunningStageNew" || !round || !Showing("BattleVSPanel")) {
            return Showing("BattleWinPanel") || Showing("BattleFailPanel");
          }
          if (!shown.empty() && shown.back() == round->round) return false;
          if (round->Ours.Count() != 1 || round->Enemies.Count() != 2) return true;
          bool all = true;
          for (const RoleEntity& role : round->Roles) {
            const auto slot = arenas ? arenas->GetRoleArena(role) : nullptr;
            all = all && slot && inView(role) &&
                  glm::distance(role->ts->obj->Position(), slot->nodes()->Get("workPos")->Position()) < 1e-3f;
          }
          if (all) shown.push_back(round->round);
          return false;
        },
        60);
    ASSERT_TRUE(ended) << "battle " << battle << " in " << CurrentState();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3})) << "battle " << battle;
    for (const RoleEntity& role : Rounds().GetRoundInfo(3)->Roles) EXPECT_TRUE(inView(role)) << "battle " << battle;
    Korvel::UIManager::Instance().Hide(Showing("BattleWinPanel") ? "BattleWinPanel" : "BattleFailPanel");
    Step(2);
  }
}

// The stage may take its figure of a cook from the figures that the restaurant has put away, such as a waiter's double
// gone in the middle of a walk. That figure stays where its round puts it, and does not walk on to where the restaurant
// had sent it: a waiter who did stood nowhere on the stage in the last round.
TEST_F(BattleTest, ACookWhoseFigureTheRestaurantPutAwayMidWalkStaysAtItsStation) {
  RoleManager& roles = RoleManager::Instance();
  const engine::Ref<Staff> walker = roles.SpawnStaff(StaffManager::Instance().GetStaffData(kWaiter));
  ASSERT_TRUE(walker);
  const auto agent = walker->GetComponent<engine::PathAgent>();
  ASSERT_TRUE(agent) << "a restaurant figure walks by its path agent";
  Step(2);
  const engine::Vec3 was = walker->GetNode().Position();
  agent->SetDestination(engine::Vec2(was) + engine::Vec2(-4, -3));
  Step(10);
  ASSERT_GT(glm::distance(was, walker->GetNode().Position()), 0.1f) << "the figure is on its way";
  const engine::Ref<engine::Node> figure(&walker->GetNode());
  walker->AbandonWork();
  roles.RecycleRole(walker);

  Start(1, {kChef, 0, kCashier, 0, kWaiter, 0});
  float furthest = 0;
  const bool ended = playthrough.WaitUntil(
      [&] {
        const auto arenas = World().GetSystem<ArenaSystem>();
        const RoundInfo* round = Rounds().CurrentRound();
        if (CurrentState() == "BattleRunningStageNew" && round && round->round == 3 && Showing("BattleVSPanel")) {
          for (const RoleEntity& role : round->Ours) {
            const auto slot = arenas ? arenas->GetRoleArena(role) : nullptr;
            const auto loader = role->Get<RoleLoader>();
            if (!slot || !loader->obj() || !loader->obj()->IsActiveInHierarchy()) continue;
            furthest = std::max(furthest, glm::distance(engine::Vec2(role->ts->obj->Position()),
                                                        engine::Vec2(slot->nodes()->Get("workPos")->Position())));
          }
        }
        return Showing("BattleWinPanel") || Showing("BattleFailPanel");
      },
      60);
  ASSERT_TRUE(ended) << CurrentState();
  ASSERT_EQ(Rounds().GetRoundInfo(3)->Ours[0]->Get<RoleLoader>()->obj(), figure)
      << "the stage took the put-away figure";
  EXPECT_LT(furthest, 1e-3f) << "our waiter walked off the stage";
}

// Each round's stations show only that round's cooks: from the moment a round's arena is on the stage, nobody of an
// earlier round stands in it, and the last round's cooks stay for the result. The round's mark leaves with its cooks.
// The line-up seats a different cook in every round.
TEST_F(BattleTest, OnlyTheRoundOnShowHasCooksAtItsStations) {
  Start(1, {kChef, 0, kCashier, 0, kWaiter, 0});
  const auto onStage = [](const RoleEntity& role) {
    const auto loader = role->Get<RoleLoader>();
    return loader && loader->obj() && loader->obj()->IsActiveInHierarchy();
  };
  std::vector<int> stages;  // the round whose cooks stood on the stage, each time that changed
  std::string fault;
  const bool ended = playthrough.WaitUntil(
      [&] {
        const int onShow = Rounds().curRoundNumber;
        std::vector<int> standing;
        for (int number = 1; number <= 3; ++number) {
          const RoundInfo* round = Rounds().GetRoundInfo(number);
          bool any = false;
          for (const RoleEntity& role : round ? round->Roles : RoleList{}) any = any || onStage(role);
          if (any) standing.push_back(number);
        }
        for (const int number : standing) {
          if (number != onShow && fault.empty()) {
            fault = "round " + std::to_string(number) + "'s cooks in round " + std::to_string(onShow) + "'s arena in " +
                    CurrentState();
          }
        }
        if (standing.size() == 1 && (stages.empty() || stages.back() != standing[0])) stages.push_back(standing[0]);
        // A round's mark goes with its cooks: it never stands over a stage that nobody stands on.
        if (standing.empty() && !play::FindShown("BattleVSPanel/result").empty() && fault.empty()) {
          fault = "round " + std::to_string(onShow) + "'s mark over an empty stage in " + CurrentState();
        }
        return Showing("BattleWinPanel") || Showing("BattleFailPanel");
      },
      90);
  ASSERT_TRUE(ended) << CurrentState();
  EXPECT_EQ(fault, "");
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
  for (const RoleEntity& role : Rounds().GetRoundInfo(3)->Roles) EXPECT_TRUE(onStage(role));
}

// The mark of each round's outcome stands clear of the stage: the cooks of both sides stay in sight under it.
TEST_F(BattleTest, TheRoundsMarkHidesNoCook) {
  Start(1, {kChef, 0, kCashier, 0, kWaiter, 0});
  int marks = 0;
  const bool ended = playthrough.WaitUntil(
      [&] {
        const auto mark = play::FindShown("BattleVSPanel/result/win");
        const RoundInfo* round = Rounds().CurrentRound();
        if (mark.empty() || !round || (marks > 0 && marks >= round->round)) return Showing("BattleWinPanel");
        // Looked at once the mark has sprung to its size.
        if (mark.front()->LocalScale().x < 0.99f) return false;
        marks = round->round;
        const engine::Rect ribbon = engine::UiSpace::ToScreen(mark.front()->GetRect()->WorldRect());
        const auto stage = World().data.Get<BattleSceneData>()->sceneObj;
        const auto camera = stage ? stage->GetComponentInChildren<engine::Camera>() : nullptr;
        if (!camera) return true;
        for (const RoleEntity& role : round->Roles) {
          // A cook from the feet to the head, a unit and a half above.
          const engine::Vec3 feet = role->ts->obj->Position();
          for (const float up : {0.0f, 0.5f, 1.0f, 1.5f}) {
            const engine::Vec2 at(camera->WorldToScreenPoint(feet + engine::Vec3(0, up, 0)));
            EXPECT_FALSE(ribbon.Contains(at))
                << "round " << round->round << ", " << up << " above the feet of " << Role(role).data.id;
          }
        }
        return false;
      },
      90);
  ASSERT_TRUE(ended) << CurrentState();
  EXPECT_EQ(marks, 3);
}

TEST_F(BattleTest, ALostBossBattlePaysNothing) {
  const int before = Diamonds();
  Start(2);
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("BattleFailPanel"); }, 60)) << CurrentState();
  EXPECT_FALSE(Rounds().IsWin());
  EXPECT_EQ(Diamonds(), before);
}

TEST_F(BattleTest, ASkipDuringTheFirstShowSettlesAtOnceWithTheStoredScores) {
  const int before = Diamonds();
  Start(1);
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("BattleVSPanel"); }, 10));
  World().evt->Send<ECS::BattleSkip>();
  EXPECT_EQ(CurrentState(), "BalanceStage");
  EXPECT_EQ(World().data.Get<BattleRoundIndexData>()->roundIndex, 3);
  EXPECT_TRUE(Showing("BattleWinPanel"));
  EXPECT_EQ(Diamonds(), before + 7);
  // Timers of the rounds that were cut short do not pay or open anything again.
  RunFor(20);
  EXPECT_EQ(CurrentState(), "BalanceStage");
  EXPECT_EQ(Diamonds(), before + 7);
}

TEST_F(BattleTest, ASecondBattleReusesTheWorldWithNothingLeftOfTheFirst) {
  Start(1);
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("BattleVSPanel"); }, 10));
  BattleWorld* first = BattleWorld::Instance();
  const auto root = World().root;
  World().Destroy();
  EXPECT_FALSE(Showing("BattlePanel"));

  Start(3, {kChef, 0, 0, kWasher, 0, kUsher});
  EXPECT_EQ(BattleWorld::Instance(), first);
  EXPECT_EQ(World().root, root);
  EXPECT_EQ(World().context()->data.staffList, (engine::List<int>{kChef, 0, 0, kWasher, 0, kUsher}));
  EXPECT_EQ(World().entity->items().Count(), 9);  // three of ours and six rivals
  EXPECT_EQ(World().entity->items().Keys().front(), 1);
  EXPECT_EQ(Rounds().rounds.Count(), 3);
}

TEST_F(BattleTest, RolesFillTheArenaPlacesByJobFirstThenTheLeftOversInReverse) {
  Start(1, {kWasher, kWaiter, kCashier, kWasher, kWaiter, kUsher});
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("BattleVSPanel"); }, 10));
  const auto arenas = World().GetSystem<ArenaSystem>();
  const RoundInfo& cooking = *Rounds().GetRoundInfo(1);
  // Neither the washer nor the waiter is a cook: the first place takes the later of them, the second the earlier.
  EXPECT_EQ(arenas->GetRoleArena(cooking.Ours[1]), arenas->uiBind()->ours[0]);
  EXPECT_EQ(arenas->GetRoleArena(cooking.Ours[0]), arenas->uiBind()->ours[1]);
  // The rivals' chef and kitchen hand take the stove and the board of their own side.
  EXPECT_EQ(arenas->GetRoleArena(cooking.Enemies[0]), arenas->uiBind()->enemies[0]);
  EXPECT_EQ(arenas->GetRoleArena(cooking.Enemies[1]), arenas->uiBind()->enemies[1]);
  for (const RoleEntity& role : cooking.Roles) {
    const auto at = arenas->GetRoleArena(role)->nodes()->Get("workPos")->Position();
    EXPECT_NEAR(role->ts->obj->Position().x, at.x, 1e-3);
  }
}

// Each station takes a cook of its own job before any station takes a cook of another: in the speed round, whose till
// comes before its sink, the washer stands at the sink, alone or beside a cook of another job, who takes the till.
TEST_F(BattleTest, InTheSpeedRoundTheWasherStandsAtTheSinkThoughTheTillComesFirst) {
  const struct {
    int first, second;
    int atTill, atSink;  // staff ids, 0 for nobody
  } cases[] = {{kWasher, 0, 0, kWasher},
               {0, kWasher, 0, kWasher},
               {kHand, kWasher, kHand, kWasher},
               {kWasher, kCashier, kCashier, kWasher}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "seats " << c.first << ", " << c.second);
    Start(1, {kChef, 0, c.first, c.second, kWaiter, 0});
    const auto arenas = World().GetSystem<ArenaSystem>();
    ASSERT_TRUE(playthrough.WaitUntil(
        [&] { return Rounds().curRoundNumber == 2 && arenas->uiBind() && Showing("BattleVSPanel"); }, 30));
    const auto& stations = arenas->uiBind()->ours;
    ASSERT_EQ(stations.Count(), 2);
    const auto standing = [&](const engine::Ref<IArenaUI>& station) {
      for (const RoleEntity& role : Rounds().GetRoundInfo(2)->Ours) {
        if (arenas->GetRoleArena(role) == station) return Role(role).data.id;
      }
      return 0;
    };
    EXPECT_EQ(standing(stations[0]), c.atTill);
    EXPECT_EQ(standing(stations[1]), c.atSink);
    World().Destroy();
    Step(2);
  }
}

TEST_F(BattleTest, TheSpeedChangesThePaceButNotTheRealTimeWaitBeforeTheCharactersShow) {
  Start(1);
  World().SetTimeScale(8);
  // 0.1 s of battle time before the first round, then 0.6 s of real time before the characters appear.
  RunFor(0.5f);
  EXPECT_FALSE(Rounds().GetRoundInfo(1)->Ours[0]->Get<RoleLoader>()->active());
  RunFor(0.3f);
  EXPECT_TRUE(Rounds().GetRoundInfo(1)->Ours[0]->Get<RoleLoader>()->active());
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("BattleWinPanel"); }, 12)) << CurrentState();
}

}  // namespace

namespace {

namespace fs = std::filesystem;

class BattleKillTest : public BattleTest {
 protected:
  static std::string SubState() {
    const auto flow = BattleWorld::Instance() && World().context() ? World().context()->state() : nullptr;
    const auto running = flow ? flow->GetState<BattleRunningStageNew>() : nullptr;
    const auto sub = running && running->subFlow ? running->subFlow->CurrentState : nullptr;
    return sub ? Core::ShortTypeName(typeid(*sub)) : "";
  }
  // A process that is killed leaves exactly what its data folder holds at that moment: boot again on a copy of it.
  void KillAndRestart() {
    const fs::path folder = engine::DataFolder::Path();
    const fs::path copy = folder.string() + "-at-the-kill";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    playthrough.Quit();
    fs::remove_all(folder);
    fs::rename(copy, folder);
    Boot();
  }
};

// Kills the game in each step of a won battle: after the restart no battle runs, the home screen is back, and the
// reward is in the save once, or not at all when the kill came before the balance was written.
TEST_F(BattleKillTest, AKillInAnyStepPaysTheRewardAtMostOnceAndNeverLosesAWrittenOne) {
  struct Moment {
    const char* name;
    std::function<bool()> reached;
    bool paid;  // the balance has been written
  };
  const std::vector<Moment> moments{
      {"before the first round", [] { return CurrentState() == "BattleRunningStageNew" && SubState().empty(); }, false},
      {"placing round 1", [] { return SubState() == "SubBattleInitAll"; }, false},
      {"round 1's show", [] { return SubState() == "SubBattleVS"; }, false},
      {"round 2's result", [] { return Rounds().curRoundNumber == 2 && SubState() == "SubBattleRoundResult"; }, false},
      {"round 3's show", [] { return Rounds().curRoundNumber == 3 && SubState() == "SubBattleVS"; }, false},
      {"the result panel, written", [] { return Showing("BattleWinPanel"); }, true},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    for (const int id : Seats()) StaffManager::Instance().AddOneStaffData(id);
    const int before = Diamonds();
    Start(1);
    ASSERT_TRUE(playthrough.WaitUntil(moment.reached, 60)) << CurrentState() << " " << SubState();
    if (moment.paid) RunFor(0.2f);  // the save's forced write comes within a few frames
    KillAndRestart();
    EXPECT_EQ(Diamonds(), moment.paid ? before + 7 : before);
    EXPECT_FALSE(BattleWorld::Instance() && !World().isDestroyed());
    EXPECT_TRUE(Showing("HomePanel"));
    EXPECT_FALSE(Showing("BattlePanel"));
  }
}

}  // namespace

namespace {

// A street map whose boss ladder names battles 1 and 2 of the test's table.
class BattleOnTheStreetTest : public BattleTest {
 protected:
  void Prepare() override {
    BattleTest::Prepare();
    ProvideTable<Korvel::MapConfig>("id,name,boss_battle,reward\n1,480001,300|1|800|2,1|200");
  }
  engine::Shared<MonopolyMapData> OpenMap(int score) {
    auto map = engine::MakeShared<MonopolyMapData>(1);
    map->SetScore(score);
    MonopolyMapMgr::Instance().SetOpenMapData(map);
    return map;
  }
  bool Settles() {
    return playthrough.WaitUntil([] { return Showing("BattleWinPanel") || Showing("BattleFailPanel"); }, 60);
  }
};

TEST_F(BattleOnTheStreetTest, AWonBossBattleMovesTheLadderOnAndALostOneLeavesIt) {
  const auto map = OpenMap(900);
  Start(2);  // cannot be won
  ASSERT_TRUE(Settles());
  EXPECT_EQ(map->BossIndex(), 0);
  Korvel::UIManager::Instance().Hide("BattleFailPanel");  // which ends the battle
  Step(2);
  ASSERT_TRUE(World().isDestroyed());

  Start(1);
  ASSERT_TRUE(Settles());
  EXPECT_TRUE(Showing("BattleWinPanel"));
  EXPECT_EQ(map->BossIndex(), 2);  // the ladder's next pair of threshold and battle
}

TEST_F(BattleOnTheStreetTest, ASquareBattleWithNoBoardLoadedStillPaysAndLeavesTheLadder) {
  const auto map = OpenMap(900);
  const int before = Diamonds();
  Start(1, Seats(), 0, EnumMonopolyBattleType::GridBattle);
  ASSERT_TRUE(Settles());
  EXPECT_EQ(Diamonds(), before + 7);
  EXPECT_EQ(map->BossIndex(), 0);
}

}  // namespace

namespace {

// Battles fought from the street's board, left at each step of their flow.
class BattleLeaveTest : public BattleTest {
 protected:
  static std::string SubState() {
    const auto running = World().context()->state()->GetState<BattleRunningStageNew>();
    const auto sub = running && running->subFlow ? running->subFlow->CurrentState : nullptr;
    return sub ? Core::ShortTypeName(typeid(*sub)) : "";
  }
  static engine::Ref<engine::Node> StreetPanel() {
    const auto panel = Korvel::UIManager::Instance().FindUI("MonopolyPanel");
    return panel ? &panel->GetNode() : nullptr;
  }
  static engine::Ref<engine::Node> StreetHud() {
    const auto hud = Korvel::UIManager::Instance().FindUI<HudPanel>();
    return hud ? hud->MonopolyHudGroup() : nullptr;
  }
};

// Leaving by the exit in any step, or closing the result panel, gives the street its panel and its HUD group back;
// only a battle that reached its balance has paid, and only once.
TEST_F(BattleLeaveTest, LeavingInAnyStepGivesTheStreetItsScreenBackAndPaysAtMostOnce) {
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("MonopolyPanel/roll").empty(); }, 20));
  RunFor(1);
  ASSERT_TRUE(StreetPanel() && StreetHud());
  struct Moment {
    const char* name;
    std::function<bool()> reached;
    bool paid;
  };
  const std::vector<Moment> moments{
      {"placing round 1", [] { return SubState() == "SubBattleInitAll"; }, false},
      {"round 1's show", [] { return SubState() == "SubBattleVS"; }, false},
      {"round 1's result", [] { return SubState() == "SubBattleRoundResult"; }, false},
      {"round 2's show", [] { return Rounds().curRoundNumber == 2 && SubState() == "SubBattleVS"; }, false},
      {"round 3's result", [] { return Rounds().curRoundNumber == 3 && SubState() == "SubBattleRoundResult"; }, false},
      {"the result panel", [] { return Showing("BattleWinPanel"); }, true},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    const int before = Diamonds();
    Start(1);
    ASSERT_TRUE(playthrough.WaitUntil(moment.reached, 60)) << CurrentState() << " " << SubState();
    EXPECT_FALSE(StreetPanel()->IsActiveSelf());
    EXPECT_FALSE(StreetHud()->IsActiveSelf());
    if (Showing("BattleWinPanel")) {
      Korvel::UIManager::Instance().Hide("BattleWinPanel");
    } else {
      Korvel::UIManager::Instance().FindUI<BattlePanel>()->ExitBattle();
    }
    RunFor(5);
    EXPECT_TRUE(World().isDestroyed());
    EXPECT_TRUE(StreetPanel()->IsActiveSelf());
    EXPECT_TRUE(StreetHud()->IsActiveSelf());
    for (const char* panel : {"BattlePanel", "BattleVSPanel", "BattleWinPanel", "BattleFailPanel"}) {
      EXPECT_FALSE(Showing(panel)) << panel;
    }
    EXPECT_EQ(Diamonds(), moment.paid ? before + 7 : before);
  }
}

// The pace is the battle's alone: at eight times the speed the rounds keep their scores and the battle its reward.
TEST_F(BattleLeaveTest, AFasterBattleEndsAsTheSameBattleWould) {
  const auto play = [this](float scale) {
    const int before = Diamonds();
    Start(3);
    World().SetTimeScale(scale);
    std::vector<std::pair<float, float>> scores;
    for (const RoundInfo& round : Rounds().rounds) scores.push_back({round.myScore, round.enemyScore});
    EXPECT_TRUE(playthrough.WaitUntil([] { return Showing("BattleWinPanel") || Showing("BattleFailPanel"); }, 60));
    const bool won = Showing("BattleWinPanel");
    for (int i = 0; i < Rounds().rounds.Count(); ++i) {
      EXPECT_FLOAT_EQ(Rounds().rounds[i].myScore, scores[i].first);
      EXPECT_FLOAT_EQ(Rounds().rounds[i].enemyScore, scores[i].second);
    }
    Korvel::UIManager::Instance().Hide(won ? "BattleWinPanel" : "BattleFailPanel");
    Step(2);
    return std::make_tuple(won, scores, Diamonds() - before);
  };
  const auto normal = play(1);
  const auto fast = play(8);
  EXPECT_EQ(normal, fast);
  EXPECT_EQ(std::get<2>(normal), std::get<0>(normal) ? 7 : 0);
}

}  // namespace
