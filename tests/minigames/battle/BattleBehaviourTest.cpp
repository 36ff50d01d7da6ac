/*
 * Drives the behaviours of battle characters directly, without the round flow, and checks what
 * each one leaves behind. The fixture starts battle 1 and clears the world's timer; a test then
 * enters a behaviour through the role's manager, lets time run, and reads back the current
 * behaviour's type name, the figure's animation or its position. Most tests use the first round's
 * chef, while the job test prepares each of the three rounds itself. The last test needs no
 * battle, since it only checks a static calculation.
 */
#include "engine/anim/Figure.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleFixture.h"
#include "minigames/battle/WorkBehaviours.h"

namespace {

using namespace ECS::Battle;

// A battle whose flow is held before its first round, so that only the roles' own behaviours run.
class BehaviourTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Start(1);
    // Start leaves the first round pending on this timer. Without the reset the flow would begin
    // placing and switching the roles while a test runs.
    World().timer.Reset();
  }
  static RoleEntity Chef() { return Rounds().GetRoundInfo(1)->Ours[0]; }
  static BehaviourManager& Manager(const RoleEntity& role) { return *Role(role).behaviourManager(); }
  // Gives an empty string when nothing is current, so a failed comparison prints a name instead of
  // dereferencing null.
  static std::string Current(const RoleEntity& role) {
    const auto current = Manager(role).current();
    return current ? Core::ShortTypeName(typeid(*current)) : "";
  }
};

TEST_F(BehaviourTest, ACooksBehavioursStandByTheirOrderTheLatestOfEqualsFirst) {
  std::vector<std::string> names;
  for (int i = 0; i < Manager(Chef()).Count(); ++i)
    names.push_back(Core::ShortTypeName(typeid(*Manager(Chef()).GetBehaviour(i))));
  EXPECT_EQ(names, (std::vector<std::string>{"RoleFail", "RoleWin", "Idle", "MoveToTable", "ProductDisplay", "Cooking",
                                             "WorkResult", "RoleBattleResult", "MoveBack"}));
  Manager(Chef()).Enter<Idle>();
  // Count() is one past the last index, and entering it must leave Idle current.
  Manager(Chef()).Enter(Manager(Chef()).Count());
  EXPECT_EQ(Current(Chef()), "Idle");
  Manager(Chef()).TryEnterNext();
  EXPECT_EQ(Current(Chef()), "MoveToTable");
}

TEST_F(BehaviourTest, TheResultTurnsIntoACheerOrASulkWithOneEffectAtATime) {
  Role(Chef()).isWin = true;
  Manager(Chef()).Enter<RoleBattleResult>();
  // RoleBattleResult hands over to RoleWin or RoleFail within the same Enter call, chosen by
  // isWin, so no time has to pass here.
  EXPECT_EQ(Current(Chef()), "RoleWin");
  const auto win = Chef()->Get<RoleWin>();
  ASSERT_TRUE(win->eft);
  const engine::Ref<engine::Node> first = win->eft.Get();
  Manager(Chef()).Enter<RoleWin>();
  // The first effect went back before the second came: it is gone, or it is the second.
  EXPECT_TRUE(!first || !first->IsActiveInHierarchy() || win->eft.Get() == first.Get());
  EXPECT_EQ(Chef()->Get<SkeletonAnimator>()->animator()->AnimationName(), "cheer");

  Role(Chef()).isWin = false;
  Manager(Chef()).Enter<RoleBattleResult>();
  EXPECT_EQ(Current(Chef()), "RoleFail");
  // Leaving RoleWin must let go of its effect, or the cheer would go on over the sulk.
  EXPECT_FALSE(win->eft);
  EXPECT_EQ(Chef()->Get<SkeletonAnimator>()->animator()->AnimationName(), "lost");
}

TEST_F(BehaviourTest, TimedBehavioursRunOnTheBattlesClock) {
  World().SetTimeScale(4);
  Manager(Chef()).Enter<Cooking>();  // 4 s of cooking, then the dish is shown
  // At scale 4 this is 3.6 s of battle time, short of the 4 s; the next 0.2 s brings it to 4.4 s.
  RunFor(0.9f);
  EXPECT_EQ(Current(Chef()), "Cooking");
  RunFor(0.2f);
  EXPECT_EQ(Current(Chef()), "ProductDisplay");
}

TEST_F(BehaviourTest, AWarpMoveJumpsHalfWayThroughItsSmokeAndThenStands) {
  const auto warp = Chef()->Get<MoveToTable>();
  // The target is about 1.58 units away, so a distance above 1 shows that the role has not jumped
  // yet.
  warp->des = Chef()->ts->obj->Position() + engine::Vec3(1.5f, 0.5f, 0);
  warp->dir = DestinationDir::Right;
  Manager(Chef()).Enter<MoveToTable>();
  RunFor(0.9f);
  EXPECT_GT(glm::distance(Chef()->ts->obj->Position(), warp->des), 1.0f);
  RunFor(0.2f);
  EXPECT_LT(glm::distance(Chef()->ts->obj->Position(), warp->des), 1e-3f);
  EXPECT_EQ(Current(Chef()), "MoveToTable");
  RunFor(1);
  EXPECT_EQ(Current(Chef()), "Idle");
}

TEST_F(BehaviourTest, AnAnimationTheFigureLacksChangesNothingButIsRemembered) {
  const auto animator = Chef()->Get<SkeletonAnimator>();
  EXPECT_TRUE(animator->Play("cook", 0, 0.2f, true, 1));
  EXPECT_FALSE(animator->Play("no_such_dance", 0, 0.2f, true, 1));
  EXPECT_EQ(animator->animator()->AnimationName(), "cook");
  EXPECT_EQ(animator->animName, "no_such_dance");
}

struct WorkEnds : ECS::IEventTarget {
  int count = 0;
};

// Every job of the three arenas works at its station, with its animation and effects, and reports its end.
TEST_F(BehaviourTest, EveryJobWorksAtItsStationAndReportsItsEnd) {
  WorkEnds ends;
  // The handler holds a reference to the local counter, so it must be removed before the test
  // returns.
  World().evt->Add<RoleWorkEnd>(&ends, [&](RoleWorkEnd&) { ++ends.count; });
  const auto arenas = World().GetSystem<ArenaSystem>();
  int working = 0;
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    RoundInfo& round = *Rounds().GetRoundInfo(number);
    // With the flow held, nothing else advances the round, so the test sets its number before
    // loading the arena.
    Rounds().curRoundNumber = number;
    arenas->InitRoundRoles(round);
    arenas->LoadArena(round.arenaName(), {});
    Step();  // the places take their nodes when they start
    const int before = ends.count;
    for (const RoleEntity& role : round.Roles) {
      role->Get<RoleLoader>()->SetActive(true);
      const auto at = arenas->GetRoleArena(role)->nodes()->Get("workPos")->Position();
      role->Get<ModelShowComponent>()->SetPosition(at, 0);
      Manager(role).EnterByType<IWorking>();
      EXPECT_TRUE(dynamic_cast<IWorking*>(Manager(role).current().Get())) << Current(role);
      ++working;
    }
    RunFor(15);
    // Equality also fails when a role reports its end twice.
    EXPECT_EQ(ends.count - before, round.Roles.Count());
  }
  // Also catches an end that arrives between two rounds' counts, while the next arena loads.
  EXPECT_EQ(ends.count, working);
  World().evt->Remove<RoleWorkEnd>(&ends);
}

TEST(ProductDisplay, TheDishShownFollowsHowThePairCompares) {
  // Leads give 3, 2, 1 as they grow and deficits 4, 5, 6: 150 to 100 gives 2, the reverse 5. A tie
  // counts as the smallest lead, even at zero to zero.
  const struct {
    float own, other;
    int index;
  } cases[] = {{120, 100, 3}, {100, 120, 4}, {100, 100, 3}, {150, 100, 2},
               {100, 150, 5}, {200, 100, 1}, {100, 250, 6}, {0, 0, 3}};
  for (const auto& c : cases) EXPECT_EQ(ProductDisplay::GetIndex(c.own, c.other), c.index) << c.own << " " << c.other;
}

}  // namespace
