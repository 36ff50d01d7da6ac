/*
 * Runs a small world of systems, entities and components and checks the order of updates, its own
 * clock, collisions, events and display loading. Systems write letters into a note string held by
 * the world's context, while components keep their own reports. The fixture wakes the world before
 * each test, and entities come from its manager.
 */
#include "framework/core/ecs/World.h"

#include "framework/core/ecs/CollisionSystem.h"
#include "framework/core/ecs/EntityManager.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/ecs/RenderLoader.h"
#include "support/EngineTest.h"

namespace {

using engine::Ref;

struct ArenaContext : ECS::IContext {
  std::string notes;
};
struct Arena : ECS::IWorldT<ArenaContext> {};

template <char Name, int Order = ECS::SortOrder::kNone>
struct Ticker : ECS::ISystem, ECS::IUpdateSystem, ECS::SortOrder {
  int order() const override { return Order; }
  void Update() override { context().template As<ArenaContext>()->notes += Name; }
};

class WorldTest : public EngineTest {
 protected:
  WorldTest() { world.Awake<ArenaContext>(); }

  std::string& notes() { return world.context()->notes; }
  Ref<ECS::Entity_ECS> NewEntity() { return world.entity->Create<ECS::Entity_ECS>(); }

  Arena& world = engine::PerRun<Arena>();
};

TEST_F(WorldTest, SystemsRunByTheirOrderTheNewestOfEqualsFirst) {
  world.AddSystem<Ticker<'c', 50>>();
  world.AddSystem<Ticker<'a', 0>>();
  world.AddSystem<Ticker<'d', 100>>();
  world.AddSystem<Ticker<'b', 50>>();
  // Has no order of its own and runs after the system at 100. Of the two at 50, b was added later
  // and so runs before c.
  world.AddSystem<Ticker<'e'>>();
  world.AddSystem<Ticker<'!'>>()->SetEnabled(false);
  Step();
  EXPECT_EQ(notes(), "abcde");
}

TEST_F(WorldTest, AWorldKeepsItsOwnTimeAndMayEndItselfAndWakeAgain) {
  EXPECT_EQ(world.root->Name(), "world_Arena");
  world.SetTimeScale(2);
  const auto realTime = world.timer.Delay({}, 9, {})->SetIgnoreTimeScale(true);
  // Destroys the world from inside its own timer update. At double speed 30 steps make exactly 1
  // second of world time, so the 1.02 is reached in step 31.
  world.timer.Delay({}, 1.02f, [this] { world.Destroy(); });
  EXPECT_EQ(NewEntity()->id, 1);
  world.Pause();
  // Nothing advances while paused, not even the timer that ignores the time scale: it has lost
  // just the half second of the 30 steps that follow.
  Step(100);
  world.Resume();
  Step(30);
  EXPECT_NEAR(realTime->remainTime(), 8.5, 1e-4);
  Step();
  EXPECT_TRUE(world.isDestroyed());
  EXPECT_FALSE(realTime);

  world.Awake<ArenaContext>();
  world.AddSystem<Ticker<'a'>>();
  Step();
  EXPECT_EQ(notes(), "a");
  EXPECT_EQ(world.timeScale(), 1);
  // Waking again starts from fresh values: scale 1, and ids from 1.
  EXPECT_EQ(NewEntity()->id, 1);
}

struct Ball : ECS::Sphere, ECS::ICollisionEnter, ECS::ICollisionStay, ECS::ICollisionExit {
  void OnCollisionEnter(ICollision&) override { reports += "enter "; }
  void OnCollisionStay(ICollision&) override { reports += "stay "; }
  void OnCollisionExit(ICollision&) override { reports += "exit "; }
  std::string reports;
};
struct BallSystem : ECS::ISystem {
  const std::type_info* itemType() const override { return &typeid(Ball); }
};

TEST_F(WorldTest, ASystemSeesTheComponentsAttachedAfterItCame) {
  // Attached before the system exists and therefore not among its items.
  NewEntity()->Add<Ball>();
  const auto system = world.AddSystem<BallSystem>();
  const auto first = NewEntity(), second = NewEntity();
  first->Add<Ball>();
  second->Add<Ball>();
  EXPECT_EQ(system->items->Count(), 2);
  // Get wants the exact type, while GetInAll also accepts a derived one.
  EXPECT_FALSE(first->Get<ECS::Sphere>());
  EXPECT_TRUE(first->GetInAll<ECS::Sphere>());
  EXPECT_TRUE(first->Remove<Ball>());
  world.entity->Destroy(second->id);
  EXPECT_EQ(system->items->Count(), 0);
}

TEST_F(WorldTest, ContactsAreReportedAsTheyBeginLastAndEnd) {
  const auto collisions = world.AddSystem<ECS::CollisionSystem>();
  const auto ball = NewEntity()->Add<Ball>();
  const auto box = NewEntity()->Add<ECS::Box>();
  ball->radius = 5;
  ball->SetLayer(2);
  box->size = engine::Vec3(2);
  collisions->AddCollider(*box);
  collisions->AddCollider(*ball);
  // The two overlap here, but nothing is reported because layers 2 and 0 are not yet paired.
  collisions->OnFixedUpdate();
  collisions->SetCollision(2, 0);
  // The nearest box corner is at (1, 1). From x = 4.1 the distance is about 5.06, beyond the
  // radius; at 4.0 it is exactly 5, which counts as touching. Then follow a stay at 0, an exit at
  // 9 and silence.
  for (float x : {4.1f, 4.0f, 0.0f, 9.0f, 9.0f}) {
    ball->ts->position = {x, 5, 0};
    collisions->OnFixedUpdate();
  }
  EXPECT_EQ(ball->reports, "enter stay exit ");
}

TEST_F(WorldTest, EventListenersMayLeaveInMidDeliveryButNotJoin) {
  using Skip = ECS::BattleSkip;
  const auto a = world.AddSystem<Ticker<'a'>>();
  const auto b = world.AddSystem<Ticker<'b'>>();
  const auto c = world.AddSystem<Ticker<'c'>>();
  a->AddEvent<Skip>([&] { notes() += 'a'; });
  // A second handler of the same system for the same event is not taken, so its mark does not
  // appear.
  a->AddEvent<Skip>([&] { notes() += '!'; });
  b->AddEvent<Skip>([&] {
    notes() += 'b';
    // Both leave in mid delivery, and c must still be reached.
    a->RemoveEvent<Skip>();
    b->RemoveEvent<Skip>();
  });
  c->AddEvent<Skip>([&](Skip&) { notes() += 'c'; });
  world.evt->Send<Skip>();
  EXPECT_EQ(notes(), "abc");

  b->AddEvent<Skip>([&] { a->AddEvent<Skip>([&] { notes() += 'n'; }); });
  world.evt->Send<Skip>();
  // The second send adds "cn": c now comes before b, which joined again later, and the handler
  // that b adds for a is still called in that send.
  EXPECT_EQ(notes(), "abccn");
  EXPECT_EQ(TakeFaults().size(), 2u);
}

struct Shadow : ECS::IComponent, ECS::IRender {
  void OnLoadRender() override { reports += "on "; }
  void OnUnloadRender() override { reports += "off "; }
  std::string reports;
};

TEST_F(WorldTest, ComponentsHearOfTheDisplayWhichGoesWithItsEntity) {
  AddContent("templates/WorldTestJudge.xml", "<Node/>");
  const auto entity = NewEntity();
  const auto loader = entity->Add<ECS::RenderLoader>();
  loader->Load("WorldTestJudge");
  // Held separately so that the display can be checked after its entity is gone.
  const Ref<engine::Node> display = entity->ts->obj;
  ASSERT_TRUE(display);
  // Added after the display was loaded, yet it still hears "on".
  const auto shadow = entity->Add<Shadow>();
  world.entity->Destroy(*entity);
  Step(2);
  EXPECT_EQ(shadow->reports, "on off ");
  // The display may be destroyed or just hidden; either way it must no longer show.
  EXPECT_FALSE(display && display->IsActiveInHierarchy());
}

}  // namespace
