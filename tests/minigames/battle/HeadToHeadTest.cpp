#include "data/config/ConfigMgr.h"
#include "engine/ui/Label.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/Customer.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleFixture.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/HeadToHeadFlow.h"
#include "minigames/battle/WorkBehaviours.h"
#include "minigames/battle/ui/QTEPanel.h"
#include "play/NodeNames.h"

namespace {

using namespace ECS::Battle;
namespace EventId = Core::Event::EventId;

TEST(HeadToHeadRules, TheJuryLeansWithThePowersAndTheQuickTimeEventNeedsACloseLoss) {
  const struct {
    float my, enemy;
    int votes;
  } juries[] = {{120, 100, 4}, {100, 120, 2}, {100, 100, 3}, {200, 100, 6},
                {100, 200, 0}, {160, 100, 5}, {100, 160, 1}, {0, 0, 3}};
  for (const auto& c : juries)
    EXPECT_EQ(BattleRoundSystem::GetWinCount(c.my, c.enemy), c.votes) << c.my << " " << c.enemy;

  BattleData data;
  EXPECT_FALSE(QTEStage::CheckCanOpenQTE(data));  // 100 against 80
  const struct {
    float my, enemy;
    bool opens;
  } closes[] = {{90, 100, true}, {99, 100, true}, {89, 100, false}, {100, 100, false}, {120, 100, false}};
  for (const auto& c : closes) {
    data.myScore = c.my;
    data.enemyScore = c.enemy;
    EXPECT_EQ(QTEStage::CheckCanOpenQTE(data), c.opens) << c.my << " " << c.enemy;
  }
}

TEST(HeadToHeadRules, EachJobHasItsArena) {
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::Waiter), "WaiterArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::Bill), "CashierArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::Greeter), "UsherArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::Washer), "WashArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::PrepareFood), "AssistantArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::Cook), "ChefArena");
  EXPECT_EQ(SubBattleInit::GetRoleArena(RoleType::None), "WashArena");
}

// What the head-to-head flow tells the screen, as the battle panel hears it.
struct Heard {
  engine::List<int> judgeVotes;  // the verdicts of judges, by result
  int judgeClears = 0;
  engine::List<std::pair<int, BattleResult>> roleResults;
  engine::List<std::pair<float, float>> pairScores;
};

class HeadToHeadTest : public BattleTest {
 protected:
  void StartHeadToHead(int battleId, engine::List<int> seats = Seats()) {
    auto& model = Selection();
    model.SetData(GameDataHelp::Instance().GetStreetBattleConfigById(battleId),
                  static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
    model.selectStaffs.clear();
    for (const int id : seats)
      model.selectStaffs.push_back(id > 0 ? StaffManager::Instance().GetStaffData(id) : nullptr);
    BattleWorld::InitHeadToHead(seats, model.StreetBattleCfg);
  }
  void Listen() {
    game::event().Add(&playthrough, EventId::BattleJudgeResult,
                      {&playthrough, [this](int id, JudgeResult result, engine::Vec3) {
                         if (id <= 0) {
                           ++heard.judgeClears;
                         } else {
                           heard.judgeVotes.push_back(static_cast<int>(result));
                         }
                       }});
    game::event().Add(&playthrough, EventId::RoleBattleResult,
                      {&playthrough, [this](int id, BattleResult result, engine::Vec3) {
                         heard.roleResults.push_back({id, result});
                       }});
    game::event().Add(&playthrough, EventId::BattleRoundScoreChange, {&playthrough, [this](float my, float enemy) {
                                                                        heard.pairScores.push_back({my, enemy});
                                                                      }});
  }
  static BattleData& Data() { return World().context()->data; }
  static engine::Ref<QTEPanel> QTE() { return Korvel::UIManager::Instance().FindUI<QTEPanel>(); }
  bool Settles(float seconds = 400) {
    return playthrough.WaitUntil([] { return Showing("BattleWinPanel") || Showing("BattleFailPanel"); }, seconds);
  }

  Heard heard;
};

TEST_F(HeadToHeadTest, TheTeamsMeetJobByJobAgainstRivalsWhoShareTheRowsScoreBeforeASeatedJury) {
  StartHeadToHead(2, {kChef, kHand, 0, kWasher, kWaiter, kUsher});
  const BattleData& data = Data();
  ASSERT_EQ(data.Ours.Count(), 5);
  ASSERT_EQ(data.Enemies.Count(), 5);
  EXPECT_EQ(data.roundDatas.Count(), 5);
  // The row's score is shared among the six seats, the empty one too.
  const float share = 6000.0f / 6;
  float mine = 0;
  for (int i = 0; i < 5; ++i) {
    const RoleData& our = Role(data.GetRole(i, true)).data;
    const RoleData& rival = Role(data.GetRole(i, false)).data;
    EXPECT_TRUE(our.isMyRole);
    EXPECT_FALSE(rival.isMyRole);
    EXPECT_EQ(rival.type, our.type) << i;
    EXPECT_FLOAT_EQ(rival.attack, share);
    EXPECT_GT(our.attack, 0);
    mine += our.attack;
    // The flow's own behaviours stand in their places of the list.
    for (const RoleEntity& role : {data.GetRole(i, true), data.GetRole(i, false)}) {
      EXPECT_TRUE(role->Get<Cheer>() && role->Get<RoleReady>() && role->Get<Win>() && role->Get<Fail>());
    }
  }
  EXPECT_FLOAT_EQ(data.myScore, mine);
  EXPECT_FLOAT_EQ(data.enemyScore, share * 5);
  EXPECT_FALSE(data.GetRole(5, true));

  ASSERT_EQ(data.Judges.Count(), 6);
  const auto scene = World().data.Get<BattleSceneData>();
  const auto bench = scene->sceneNodes->Get("judgeNode");
  for (int i = 0; i < 6; ++i) {
    const auto judge = data.Judges[i]->Get<JudgeComponent>();
    EXPECT_EQ(judge->id(), i);
    EXPECT_FALSE(judge->data.res.empty());
    EXPECT_EQ(judge->behaviourManager()->current().As<Idle>(), judge->entity->Get<Idle>());
    // Each sits on its own place of the bench, in view.
    EXPECT_TRUE(data.Judges[i]->Get<JudgeLoader>()->active());
    EXPECT_EQ(data.Judges[i]->Get<JudgeLoader>()->obj()->Parent(), bench->Child(i));
  }
  EXPECT_TRUE(bench->IsActiveInHierarchy());
}

// The jury are guests of the restaurant: their figures go back to it with their own logic on.
TEST_F(HeadToHeadTest, TheJurysFiguresGoBackToTheRestaurantWhole) {
  StartHeadToHead(1);
  engine::List<engine::Ref<Customer>> guests;
  for (const RoleEntity& judge : Data().Judges) {
    const auto figure = judge->Get<JudgeLoader>()->obj();
    ASSERT_TRUE(figure);
    const auto guest = figure->GetComponent<Customer>();
    ASSERT_TRUE(guest) << figure->Name();
    EXPECT_FALSE(guest->IsEnabled()) << "the guest's own logic is off on the bench";
    guests.push_back(guest);
  }
  World().Destroy();
  Step(2);
  for (const auto& guest : guests) {
    ASSERT_TRUE(guest) << "the figure went back to its pool";
    EXPECT_TRUE(guest->IsEnabled());
  }
}

TEST_F(HeadToHeadTest, TheThreeRoundBattleHasNoJuryOnItsStage) {
  Start(1);
  const auto scene = World().data.Get<BattleSceneData>();
  EXPECT_TRUE(World().context()->data.Judges.empty());
  EXPECT_FALSE(scene->sceneNodes->Get("judgeNode")->IsActiveInHierarchy());
}

// The whole older battle, played from here: every pair warps to its job's arena, works, is judged by six votes, is
// scored once and walks back to cheer or sulk; a lead on points wins without a quick-time event.
TEST_F(HeadToHeadTest, ABattleRunsItsPairsAndTheirJuriesToAResultThatPaysOnce) {
  const int before = PropsManager::Instance().GetPropsCount(2);
  Listen();
  StartHeadToHead(1);  // the rivals share a score of 0: every pair is ours
  engine::List<std::string> arenas;
  std::string lastArena;
  bool cheeredWithOneVoiceASide = true;
  int billShown = 0, scoreShown = 0;
  const bool settled = playthrough.WaitUntil(
      [&] {
        const auto arena = World().GetSystem<ArenaSystem>();
        const auto bind = arena ? arena->uiBind() : nullptr;
        const std::string name = bind ? bind->GetNode().Name() : "";
        if (!play::FindShown("BattlePanel/pops/myBill/body").empty()) ++billShown;
        if (!play::FindShown("BattlePanel/pops/myPop/body").empty()) ++scoreShown;
        if (!name.empty() && name != lastArena) {
          arenas.push_back(name);
          lastArena = name;
          // While a pair is at the tables, the waiting cheer; on each side one of them says so.
          for (const RoleList* side : {&Data().Ours, &Data().Enemies}) {
            int speaking = 0;
            for (int i = Data().roleIndex() + 1; i < side->Count(); ++i) {
              const auto cheer = (*side)[i]->Get<Cheer>();
              if (Role((*side)[i]).behaviourManager()->current() != cheer) cheeredWithOneVoiceASide = false;
              if (cheer->hud) ++speaking;
            }
            if (Data().roleIndex() + 1 < side->Count() && speaking != 1) cheeredWithOneVoiceASide = false;
          }
        }
        return Showing("BattleWinPanel") || Showing("BattleFailPanel");
      },
      400);
  ASSERT_TRUE(settled) << CurrentState();
  EXPECT_TRUE(Showing("BattleWinPanel"));
  EXPECT_TRUE(play::FindShown("BattleWinPanel/rounds/cook").empty()) << "pairs have no rounds to list";
  EXPECT_EQ(CurrentState(), "BalanceStage");
  EXPECT_EQ(arenas, (engine::List<std::string>{"ChefArena(Clone)", "AssistantArena(Clone)", "CashierArena(Clone)",
                                               "WashArena(Clone)", "WaiterArena(Clone)", "UsherArena(Clone)"}));
  EXPECT_TRUE(cheeredWithOneVoiceASide);
  // The cashier's bills and every pair's scores pop up over the stage.
  EXPECT_GT(billShown, 0);
  EXPECT_GT(scoreShown, 0);

  // Six pairs, six votes each, all for the stronger side; one score line a pair; both of a pair marked.
  ASSERT_EQ(heard.pairScores.Count(), 6);
  EXPECT_EQ(heard.judgeVotes.Count(), 36);
  EXPECT_EQ(std::count(heard.judgeVotes.begin(), heard.judgeVotes.end(), static_cast<int>(JudgeResult::win)), 36);
  EXPECT_GE(heard.judgeClears, 6);
  EXPECT_EQ(heard.roleResults.Count(), 12);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& our = Role(Data().GetRole(i, true));
    EXPECT_FLOAT_EQ(heard.pairScores[i].first, our.data.attack);
    EXPECT_FLOAT_EQ(heard.pairScores[i].second, 0);
    EXPECT_EQ(Data().GetRoundData(i)->winner.Get(), &our);
    // Back at its place in the line, cheering its win.
    EXPECT_TRUE(our.behaviourManager()->current().As<Win>());
    EXPECT_TRUE(Role(Data().GetRole(i, false)).behaviourManager()->current().As<Fail>());
  }
  EXPECT_FALSE(Showing("QTEPanel"));
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(2), before + 7);
  Korvel::UIManager::Instance().Hide("BattleWinPanel");
  Step(2);
  EXPECT_TRUE(World().isDestroyed());
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(2), before + 7);
}

// A lost head-to-head battle has no rounds to show: its card lists the pairs, our power against each rival's, and
// both teams' power, so that the player sees what fell short. The totals are the sums of the rows above them, also
// where a rival's share of the row's score has a fraction.
TEST_F(HeadToHeadTest, ALostBattleListsItsPairsAndBothTeamsPower) {
  StartHeadToHead(4, {kChef, kHand, 0, 0, 0, 0});  // two seats against rivals with 6005 / 6 each
  World().SetTimeScale(8);
  ASSERT_TRUE(Settles()) << CurrentState();
  ASSERT_TRUE(Showing("BattleFailPanel"));
  const auto text = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    const auto label = shown.empty() ? nullptr : shown[0]->GetComponent<engine::Label>();
    return label ? label->Text() : std::string("(hidden)");
  };
  EXPECT_TRUE(play::FindShown("BattleFailPanel/rounds/cook").empty());
  int ours = 0;
  for (int i = 0; i < 2; ++i) ours += static_cast<int>(Role(Data().GetRole(i, true)).data.attack);
  EXPECT_NE(text("BattleFailPanel/pairs/total").find(std::to_string(ours)), std::string::npos);
  EXPECT_NE(text("BattleFailPanel/pairs/total").find("2000"), std::string::npos) << "1000 and 1000, not 2001";
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::string row = "BattleFailPanel/pair" + std::to_string(i);
    const auto& our = Role(Data().GetRole(i, true));
    EXPECT_EQ(text(row + "/name"), StaffManager::Instance().GetStaffData(our.data.id)->Name());
    EXPECT_EQ(text(row + "/ours"), std::to_string(static_cast<int>(our.data.attack)));
    EXPECT_EQ(text(row + "/theirs"), "1000") << "the rivals share the row's score seat by seat";
    EXPECT_FALSE(play::FindShown(row + "/lost").empty());
  }
  EXPECT_TRUE(play::FindShown("BattleFailPanel/pair2").empty()) << "one row a pair";
  Korvel::UIManager::Instance().Hide("BattleFailPanel");
}

// The jury votes one judge at a time, a step of 0.3 s after each, and the pair's scores come a step after the last.
TEST_F(HeadToHeadTest, TheJuryVotesAStepApartAndThePairIsScoredAStepAfterTheLastVote) {
  Listen();
  StartHeadToHead(1);
  ASSERT_TRUE(playthrough.WaitUntil([] { return World().GetSystem<BattleRoundSystem>()->isJudge; }, 60));
  EXPECT_EQ(heard.judgeVotes.Count(), 1);
  RunFor(0.2f);
  EXPECT_EQ(heard.judgeVotes.Count(), 1);
  RunFor(1.45f);  // 1.65 s in: the sixth voted at 1.5 s
  EXPECT_EQ(heard.judgeVotes.Count(), 6);
  RunFor(0.3f);  // 1.95 s in
  EXPECT_TRUE(heard.pairScores.empty()) << "the scores wait a step after the step of the last judge";
  RunFor(0.3f);
  EXPECT_EQ(heard.pairScores.Count(), 1);
  EXPECT_EQ(heard.judgeVotes.Count(), 6);
}

// Without a jury on the bench the first work to end ends the pair, once.
TEST_F(HeadToHeadTest, WithoutAJuryThePairEndsWithTheFirstWorkDone) {
  Listen();
  StartHeadToHead(1, {kWaiter, 0, 0, 0, 0, 0});
  Data().Judges.clear();
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !heard.pairScores.empty(); }, 60));
  RunFor(3);
  EXPECT_EQ(heard.pairScores.Count(), 1);
  EXPECT_TRUE(heard.judgeVotes.empty());
}

// A close loss opens the quick-time event, and its outcome decides the battle.
TEST_F(HeadToHeadTest, ACloseLossIsTurnedByAFullBarAndStaysLostWhenTheClockRunsOut) {
  for (const bool fills : {true, false}) {
    SCOPED_TRACE(fills);
    StartHeadToHead(2, {kChef, 0, 0, 0, 0, 0});
    World().SetTimeScale(8);
    Data().myScore = 95;
    Data().enemyScore = 100;
    ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("QTEPanel"); }, 120)) << CurrentState();
    EXPECT_EQ(CurrentState(), "QTEStage");
    if (fills) {
      for (int tap = 0; tap < 20 && QTE() && !QTE()->IsOver(); ++tap) QTE()->OnTapAddProgress();
    }
    ASSERT_TRUE(Settles(15));
    EXPECT_EQ(Data().success, fills);
    EXPECT_TRUE(Showing(fills ? "BattleWinPanel" : "BattleFailPanel"));
    EXPECT_FALSE(Showing("QTEPanel"));
    Korvel::UIManager::Instance().Hide(fills ? "BattleWinPanel" : "BattleFailPanel");
    Step(2);
  }
}

TEST_F(HeadToHeadTest, LeavingDuringTheQuickTimeEventClosesItWithTheBattle) {
  StartHeadToHead(2, {kChef, 0, 0, 0, 0, 0});
  World().SetTimeScale(8);
  Data().myScore = 95;
  Data().enemyScore = 100;
  ASSERT_TRUE(playthrough.WaitUntil([] { return Showing("QTEPanel"); }, 120)) << CurrentState();
  World().Destroy();
  Step(2);
  EXPECT_FALSE(Showing("QTEPanel"));
  EXPECT_FALSE(Showing("BattlePanel"));
  EXPECT_FALSE(Showing("BattleFailPanel"));
}

// The bar: a tap gives 0.05, a second takes 0.05 back, and the words follow the stretch the bar is in.
TEST_F(HeadToHeadTest, TheQuickTimeBarNeedsTwentyQuickTapsAndItsWordsFollowItsStretch) {
  const auto rows = Korvel::ConfigMgr::GetAll<Korvel::QteTalkConfig>();
  ASSERT_EQ(rows.Count(), 3);  // 0-30, 31-70, 71-100
  EXPECT_EQ(QTEPanel::FindTalk(rows, 30)->id, 1);
  EXPECT_EQ(QTEPanel::FindTalk(rows, 0)->id, 1);
  EXPECT_EQ(QTEPanel::FindTalk(rows, 30.5f), nullptr);
  EXPECT_EQ(QTEPanel::FindTalk(rows, 31)->id, 2);
  EXPECT_EQ(QTEPanel::FindTalk(rows, 100)->id, 3);

  Core::UI::GetModel<QTEModel>().world = nullptr;
  Korvel::UIManager::Instance().Show("QTEPanel");
  Step();
  const engine::Ref<QTEPanel> panel = QTE();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->CurProgressStage(), 0);
  // The bar says how full it is, from nothing on.
  const auto barText = [] {
    const auto shown = play::FindShown("QTEPanel/progress/text");
    return shown.empty() ? std::string("(hidden)") : shown[0]->GetComponent<engine::Label>()->Text();
  };
  EXPECT_EQ(barText(), "0%");
  for (int tap = 0; tap < 7; ++tap) panel->OnTapAddProgress();
  EXPECT_EQ(barText(), "35%");
  Step();
  EXPECT_EQ(panel->CurProgressStage(), 31);
  // Slipping back to 30.5 % leaves every stretch; the bubble keeps its words.
  RunFor(0.9f);
  EXPECT_NEAR(panel->Progress(), 0.305f, 0.002f);
  EXPECT_EQ(panel->CurProgressStage(), -1);
  for (int tap = 0; tap < 12; ++tap) panel->OnTapAddProgress();
  EXPECT_FALSE(panel->IsOver());  // 19 taps, and some lost in between
  for (int tap = 0; tap < 3 && !panel->IsOver(); ++tap) panel->OnTapAddProgress();
  EXPECT_TRUE(panel->IsOver());
  Step();
  EXPECT_FALSE(Showing("QTEPanel"));

  // One tap a second never gets anywhere, and the clock ends it after ten seconds.
  Korvel::UIManager::Instance().Show("QTEPanel");
  Step();
  for (int second = 0; second < 9; ++second) {
    panel->OnTapAddProgress();
    RunFor(1);
  }
  EXPECT_LT(panel->Progress(), 0.06f);
  EXPECT_FALSE(panel->IsOver());
  RunFor(1.5f);
  EXPECT_TRUE(panel->IsOver());
  EXPECT_FALSE(Showing("QTEPanel"));
}

// A waiter twice as strong clears each table in 1.5 s, the other in 3 s, and both walk their round of three tables.
TEST_F(HeadToHeadTest, TheStrongerWaiterClearsEachTableInHalfTheTime) {
  StartHeadToHead(1, {kWaiter, 0, 0, 0, 0, 0});
  Role(Data().GetRole(0, true)).data.attack = 200;
  Role(Data().GetRole(0, false)).data.attack = 100;
  ASSERT_TRUE(playthrough.WaitUntil(
      [] { return Role(Data().GetRole(0, true)).behaviourManager()->current().As<Waiter>() != nullptr; }, 20));
  for (const bool ours : {true, false}) {
    const auto waiter = Data().GetRole(0, ours)->Get<Waiter>();
    ASSERT_TRUE(waiter->workFlow());
    EXPECT_FLOAT_EQ(waiter->workFlow()->GetState<WaiterClean>()->duration, ours ? 1.5f : 3.0f);
    EXPECT_EQ(waiter->workFlow()->data.As<WaiterBlackboard>()->count(), 3);
  }
  // Ours is done first and calls the jury, which ends the other's round before its last table.
  int theirsCleared = 0;
  ASSERT_TRUE(playthrough.WaitUntil(
      [&] {
        const auto flow = Data().GetRole(0, false)->Get<Waiter>()->workFlow();
        if (flow) theirsCleared = flow->data.As<WaiterBlackboard>()->index;
        return World().GetSystem<BattleRoundSystem>()->isJudge;
      },
      30));
  EXPECT_TRUE(Data().GetRole(0, true)->Get<Waiter>()->isOver);
  EXPECT_GE(theirsCleared, 1);
  EXPECT_LT(theirsCleared, 3);
}

// No world has a queue unless a flow adds one; a world that has one moves each character on in list order.
TEST_F(HeadToHeadTest, AQueueMovesACharacterOnToItsNextBehaviourWhenTheCurrentOneIsOver) {
  Start(1);
  EXPECT_FALSE(World().GetSystem<QueueBehavioursSystem>());
  const auto queue = World().AddSystem<QueueBehavioursSystem>();
  const RoleEntity chef = Rounds().GetRoundInfo(1)->Ours[0];
  const auto manager = Role(chef).behaviourManager();
  queue->AddBehaviour(manager);
  manager->Enter<Idle>();
  manager->current()->Exit();
  World().timer.Reset();
  Step();
  EXPECT_EQ(manager->current(), manager->GetBehaviour(manager->IndexOf(*chef->Get<Idle>()) + 1));
  queue->RemoveBehaviour(manager);
  EXPECT_TRUE(queue->behaviourManagers.empty());
}

}  // namespace
