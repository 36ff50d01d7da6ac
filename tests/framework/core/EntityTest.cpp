/*
 * Checks pooled entities and what is built on them: parent and child trees, ids, update passes,
 * work flows and task queues. Entities return to a pool when destroyed and are handed out again,
 * so many checks ask whether a former life leaks into the next. The test types write short marks
 * to one trace, such as "~a" for a destroyed item and "." for the end of a pass, and each expected
 * string is that trace read in order.
 */
#include "framework/core/ecs/World.h"
#include "framework/core/entities/IdGenerator.h"
#include "framework/core/events/EventId.h"
#include "framework/core/flow/TaskQueue.h"
#include "framework/core/flow/WorkFlow.h"
#include "framework/core/pools/PoolData.h"
#include "support/EngineTest.h"

namespace {

using Core::Entity;
using testing::ElementsAre;

struct Trace {
  std::string text;
};
void Note(const std::string& text) { engine::PerRun<Trace>().text += text; }
std::string TakeNotes() { return std::exchange(engine::PerRun<Trace>().text, ""); }

struct Item : Entity {
  static Item* Named(std::string name) {
    Item* item = Pop<Item>();
    item->name = std::move(name);
    return item;
  }
  void OnUpdate() override {
    Note(name);
    then();
  }
  void OnDestroy() override {
    Note("~" + name);
    then();
  }

  // Called on every update and destruction, also when nothing was assigned, so an empty Callback
  // has to do nothing.
  engine::Callback then;
};
struct SpecialItem : Item {};

class EntityTest : public EngineTest {
 protected:
  std::string Passes(int count) {
    for (int i = 0; i < count; ++i, Note(".")) module.UpdateItems();
    return TakeNotes();
  }

  Core::Test::UpdateModule module;
  Item *a = Item::Named("a"), *b = Item::Named("b"), *c = Item::Named("c");
};

TEST_F(EntityTest, ChildrenGoFirstAndOnceEvenWhenTheyDestroyEachOther) {
  const int64_t id = a->InstanceId();
  const engine::Lease<Item> life = a;
  a->Add(b);
  a->Add(c);
  b->Add(Item::Named("d"));
  // b destroys its sibling c while a is still going through its children. c must appear once,
  // directly after b, and not again when a reaches it.
  b->then = [this] { c->Destroy(); };
  a->Destroy();
  a->Destroy();
  EXPECT_EQ(TakeNotes(), "~d~b~c~a");
  EXPECT_EQ(game::poolData().GetCurCount(typeid(Item)), 4);

  // The pool hands out the entity returned last, here a. Its InstanceId is the same as before, so
  // only the Lease can tell that the old life is over.
  ASSERT_EQ(Entity::Pop<Item>(), a);
  EXPECT_FALSE(life);
  EXPECT_FALSE(a->IsNil());
  EXPECT_EQ(a->InstanceId(), id);
  EXPECT_EQ(a->childCount(), 0);
}

TEST_F(EntityTest, AChildOfTheExactTypeIsPreferred) {
  const auto special = a->Add<SpecialItem>();
  // Add accepts an existing child of a derived type and creates nothing, whereas IsContain looks
  // for the exact type. Once b is there, Get and Remove choose it over the special item.
  EXPECT_EQ(a->Add<Item>().Get(), special.Get());
  EXPECT_FALSE(a->IsContain<Item>());
  a->Add(b);
  EXPECT_EQ(a->Get<Item>().Get(), b);
  EXPECT_TRUE(a->Remove<Item>());
  EXPECT_THAT(a->children(), ElementsAre(special.Get()));
  EXPECT_THROW(a->SetParent(*a), engine::Error);
}

TEST_F(EntityTest, TheIdCounterWrapsBeforeItsLastValue) {
  Core::IdGenerator generator;
  EXPECT_EQ(generator.GenerateId(), 1);
  for (int i = 2; i < 1'048'574; ++i) generator.GenerateId();
  EXPECT_EQ(generator.GenerateId(), 1'048'574);
  Step(3);
  // The counter has 20 bits and skips its last value, 1,048,575, going from 1,048,574 to 0. The
  // three steps appear from bit 30 upwards, so the id differs from earlier ones.
  EXPECT_EQ(generator.GenerateId(), int64_t{3} << 30);
}

TEST_F(EntityTest, AnIntervalOfNCallsOnPassNThenEveryNPlusOne) {
  module.AddUpdate(a, 1);
  module.AddUpdate(b, 3);
  // Interval 1 calls a on passes 1, 3, 5 and 7; interval 3 calls b on passes 3 and 7.
  EXPECT_EQ(Passes(7), "a..ab..a..ab.");
}

TEST_F(EntityTest, ItemsMayLeaveAndJoinInMidPass) {
  auto doomed = std::make_unique<Item>();
  for (Item* item : {a, doomed.get(), b}) module.AddUpdate(item);
  a->then = [&] {
    module.RemoveUpdate(a);
    module.RemoveUpdate(b);
    // The item is deleted while still registered and due in this pass, so the module must not
    // touch it again.
    doomed.reset();
    module.AddUpdate(c);
  };
  // c joined during the pass and still runs in it, while b, removed before its turn, does not.
  EXPECT_EQ(Passes(1), "ac.");
  // An item that removes itself during its own update is still held after the pass. Adding it
  // again doesn't make it run twice.
  EXPECT_TRUE(module.ContainUpdate(a));
  EXPECT_FALSE(module.ContainUpdate(b));
  a->then = nullptr;
  module.AddUpdate(a);
  EXPECT_EQ(Passes(1), "ac.");
}

TEST_F(EntityTest, AnErrorEndsThePassAndItsItemIsDueAgain) {
  module.AddUpdate(a, 1);
  module.AddUpdate(b);
  a->then = [] { throw std::runtime_error("burnt"); };
  EXPECT_EQ(Passes(1), "a.");
  EXPECT_THAT(TakeFaults(), ElementsAre("UpdateAgent Update burnt"));
  a->then = nullptr;
  // a failed on pass 1, so it is due on pass 2 instead of 3 and then rests on pass 3. b, cut off
  // by the error, runs on both.
  EXPECT_EQ(Passes(2), "ab.b.");
}

TEST_F(EntityTest, ADestroyedEntityMayJoinAnotherModuleInItsNextLife) {
  module.AddUpdate(a);
  game::timer().Loop(a, 0.01f, [] { Note("!"); });
  a->Destroy();
  ASSERT_EQ(Item::Named("again"), a);
  game::update().Add(a);
  Step();
  // Destroying a ended its timer and its place in the first module, so only game::update() calls
  // it in its new life. An entity can be in one module at a time, hence the error below.
  EXPECT_EQ(Passes(1), "~aagain.");
  EXPECT_THROW(module.AddUpdate(a), engine::Error);
}

template <char Name>
struct FlowStep : Core::WorkFlowState {
  void OnEnter() override { Note({'+', Name}); }
  void OnStop() override { Note({'-', Name}); }
};
using StepA = FlowStep<'A'>;
using StepB = FlowStep<'B'>;

TEST_F(EntityTest, AFlowRunsItsStepsInOrderAndIgnoresLateFinishes) {
  auto* flow = Entity::Pop<Core::WorkFlow>();
  const auto first = flow->AddState<StepA>();
  const auto second = flow->AddState<StepB>();
  flow->onCmp = [] { Note("done"); };
  flow->Restart();
  first->Finish();
  first->Finish();
  // B is already running, so this Goto changes nothing, while Startup<StepB> below stops and
  // enters it again.
  flow->Goto<StepB>();
  EXPECT_EQ(TakeNotes(), "+A-A+B");
  flow->Startup<StepB>();
  second->Finish();
  EXPECT_EQ(TakeNotes(), "-B+B-Bdone");
  flow->Startup();
  // The flow has no such step: it leaves A, has no current state and doesn't report completion.
  flow->Goto<FlowStep<'X'>>();
  EXPECT_EQ(TakeNotes(), "+A-A");
  EXPECT_FALSE(flow->CurrentState);
}

TEST_F(EntityTest, ADestroyedFlowLeavesNothingToItsNextUser) {
  auto* flow = Entity::Pop<Core::WorkFlow>();
  flow->AddState<StepA>();
  const auto last = flow->AddState<StepB>();
  const auto board = flow->AddData<IBlackboard>();
  EXPECT_EQ(last->data(), board);
  flow->onCmp = [] { Note("!"); };
  flow->Goto<StepB>();
  flow->Destroy();
  EXPECT_TRUE(last->IsNil() && board->IsNil());

  ASSERT_EQ(Entity::Pop<Core::WorkFlow>(), flow);
  const auto only = flow->AddState<StepA>();
  flow->Restart();
  only->Finish();
  // Destroying the flow in step B notes no "-B". In the next life neither the old step B nor the
  // old onCmp turns up after A finishes.
  EXPECT_EQ(TakeNotes(), "+B+A-A");
}

struct PopUp : Core::TaskQueue::ITaskQueue {
  void OnAddEvents() override { game::event().Add(this, endSignal, {this, &PopUp::DoEnd}); }
  void OnPlay() override { Note("show "); }

  int endSignal = 0;
};

TEST_F(EntityTest, QueuedTasksPlayInTurnAndTheQueueAnnouncesItsEnd) {
  Core::TaskQueue::TaskQueueManager queue;
  game::event().Add(Core::Event::EventId::OnTaskQueueOver, [] { Note("over"); });
  for (int signal : {30001, 30002}) {
    auto* task = Entity::Pop<PopUp>();
    task->endSignal = signal;
    queue.AddTask(task);
  }
  EXPECT_TRUE(queue.Play());
  EXPECT_FALSE(queue.Play());
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The second task isn't playing yet, so its signal is ignored and must be sent again later.
  game::event().Send(30002);
  EXPECT_EQ(TakeNotes(), "show ");
  // The first 30001 ends one task and shows the next, the repeated one finds no listener that
  // cares, and 30002 ends the queue.
  for (int signal : {30001, 30001, 30002}) game::event().Send(signal);
  EXPECT_EQ(TakeNotes(), "show over");
  EXPECT_FALSE(queue.IsHaveTask());
}

}  // namespace
