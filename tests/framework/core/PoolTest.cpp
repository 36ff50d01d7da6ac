/*
 * Checks the pools for data objects, scene nodes, components and cloned templates. Each test takes
 * items out, gives them back and looks at what the next request returns, and in which state and
 * under which parent. The fixture supplies a list node that already holds one cell, so child
 * counts include that cell.
 */
#include "framework/core/pools/IRuntimeGoPool.h"
#include "framework/core/pools/PoolCloneComponent.h"
#include "framework/core/pools/PoolData.h"
#include "framework/core/pools/PoolSceneObject.h"
#include "framework/core/pools/UObjectPool.h"
#include "support/EngineTest.h"

void RegisterFrameworkCore();

namespace {

using engine::Node;
using engine::Ref;
using testing::ElementsAre;

struct Cell : engine::Component, Core::Pool::IObjectPool {
  void OnRecycle() override { ++recycled; }
  int recycled = 0;
};
struct WideCell : Cell {};

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    // The clone test builds its pool from markup, which refers to components by their registered
    // names.
    RegisterFrameworkCore();
    engine::Register<Cell>("PoolTestCell");
    engine::Register<WideCell>("PoolTestWideCell");
  }

  Ref<Node> list = Node::Create("list");
  Ref<Cell> source = Node::Create("cell", list)->AddComponent<Cell>();
};

TEST_F(PoolTest, AFullPoolRefusesOnceAndGrowsAndNothingIsKeptTwice) {
  auto& pool = game::poolData();
  pool.SetMaxCount<Core::DataEntity>(1);
  std::array<Ref<Core::DataEntity>, 3> items;
  for (auto& item : items) item = pool.Pop<Core::DataEntity>();
  // Push empties the reference passed to it, so the address has to be kept beforehand.
  Core::DataEntity* last = items[2].Get();
  // With room for one, the first item is kept, the second is refused while the limit grows to 17,
  // and the third fits. Pushing the third again must not store it twice, so the count stays at 2.
  for (auto& item : items) pool.Push(item);
  EXPECT_FALSE(items[0]);
  pool.Push(last);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(pool.GetCurCount(typeid(Core::DataEntity)), 2);
  EXPECT_EQ(pool.GetSpawn(typeid(Core::DataEntity))->MaxCount(), 17);
  EXPECT_EQ(pool.Pop<Core::DataEntity>(), last);
}

TEST_F(PoolTest, NodesComeBackParkedAndComponentsActive) {
  // A lease ends when its object goes into the pool, although the plain reference in source goes
  // on working.
  const engine::Lease<Cell> use = source;
  game::poolObj().Push(&source->GetNode(), "cell");
  EXPECT_FALSE(use);
  const Ref<Node> node = game::poolObj().Pop("cell");
  EXPECT_FALSE(node->IsActiveSelf());
  EXPECT_EQ(node->Parent()->Name(), "SceneObjectCache");
  EXPECT_FALSE(game::poolObj().Pop("cell"));

  Core::Pool::PoolComponent::Instance().Push(source.Get());
  EXPECT_EQ(Core::Pool::PoolComponent::Instance().Pop<Cell>(), source.Get());
  EXPECT_TRUE(node->IsActiveSelf());
  EXPECT_EQ(source->recycled, 1);
}

TEST_F(PoolTest, QueuedNodesGoThreeAFrameNewestFirst) {
  // The list then has five children. The first frame removes 3, 2 and 1, leaving the cell and "0";
  // the second removes "0".
  for (int i = 0; i < 4; ++i) game::poolObj().DestroyOnFrame(Node::Create(std::to_string(i), list));
  Step();
  ASSERT_EQ(list->ChildCount(), 2);
  EXPECT_EQ(list->Child(1)->Name(), "0");
  Step();
  EXPECT_EQ(list->ChildCount(), 1);
}

TEST_F(PoolTest, ACopyPoolTellsItsOwnerAndSkipsDestroyedCopies) {
  Korvel::UObjectPool<Cell> pool;
  std::string heard;
  pool.Builded.Add([&] { heard += "built "; });
  pool.Spawned.Add([&] { heard += "out "; });
  pool.Recycled.Add([&] { heard += "back "; });
  pool.CreatePool(source);
  const Ref<Cell> first = pool.Spawn();
  EXPECT_EQ(first->GetNode().Parent(), list);
  EXPECT_TRUE(pool.Recycle(first));
  EXPECT_FALSE(pool.Recycle(first));
  EXPECT_THAT(TakeErrors(), ElementsAre("cell(Clone) not belong to pool!"));
  // Destroys a copy that is lying in the pool, so the next Spawn has to build another one.
  first->GetNode().DestroyNow();
  const Ref<Cell> second = pool.Spawn();
  EXPECT_EQ(heard, "built out back built out ");
  // Without the argument, copies that are handed out survive; with true they go as well.
  pool.Destroy();
  Step();
  EXPECT_TRUE(second);
  pool.Destroy(true);
  Step();
  EXPECT_EQ(list->ChildCount(), 1);
}

TEST_F(PoolTest, AHidingPoolReusesItsOldestCopyInPlace) {
  Korvel::Pool::UObjectPool<Cell> pool;
  pool.Init(source);
  const Ref<Cell> first = pool.Pop();
  pool.Pop();
  first->GetNode().SetActive(true);
  first->GetNode().SetLocalPosition(engine::Vec2(3, 4));
  // Both copies return, and the one handed out first is reused first, hidden and back at the
  // origin.
  pool.PushAllUsed();
  EXPECT_EQ(pool.Pop(), first);
  EXPECT_FALSE(first->GetNode().IsActiveSelf());
  EXPECT_EQ(first->GetNode().LocalPosition(), engine::Vec3(0));
}

TEST_F(PoolTest, CloneTemplatesPreferTheExactTypeAndComeBackInactive) {
  const auto pool = Spawn(R"(<Rect>
    <Core.PoolCloneComponent><group>
      <CloneItems type="1" cloneItem="#wide" popPanel="#shown" cachePanel="#idle"/>
      <CloneItems type="2" cloneItem="#plain" popPanel="#shown" cachePanel="#idle"/>
    </group></Core.PoolCloneComponent>
    <Rect name="wide"><PoolTestWideCell/></Rect><Rect name="plain"><PoolTestCell/></Rect>
    <Rect name="shown"/><Rect name="idle"/>
  </Rect>)")
                        ->GetComponent<Core::PoolCloneComponent>();
  // The wide template is listed first and would also fit, but the exact type wins and gives type
  // 2. Asking for type 1 as a Cell does return the wide one, while a WideCell cannot come from
  // type 2.
  const Ref<Cell> copy = pool->Pop<Cell>();
  EXPECT_EQ(copy->GetComponent<Core::CloneHolder>()->type, 2);
  EXPECT_TRUE(copy->GetNode().IsActiveSelf());
  EXPECT_TRUE(pool->Pop<Cell>(1).As<WideCell>());
  EXPECT_FALSE(pool->Pop<WideCell>(2));

  pool->Push(copy);
  // If the repeated push were stored, the two pops below would return the same copy.
  pool->Push(copy);
  EXPECT_EQ(copy->GetNode().Parent()->Name(), "idle");
  EXPECT_EQ(pool->Pop<Cell>(), copy);
  EXPECT_FALSE(copy->GetNode().IsActiveSelf());
  EXPECT_NE(pool->Pop<Cell>(), copy);
}

struct CellPool : Core::IRuntimeGoPool<CellPool, Cell> {
  // Called when the pool has no item left: the first request below gets the pushed cell, the
  // second makes "new".
  Ref<Cell> CreateItem() override { return Node::Create("new")->AddComponent<Cell>(); }
};

TEST_F(PoolTest, ARuntimePoolKeepsItsItemsAsHiddenChildren) {
  Node::Create("pool")->AddComponent<CellPool>();
  Ref<Cell> held = source;
  CellPool::Instance().Push(held);
  EXPECT_FALSE(held || source->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(CellPool::Instance().Pop(list), source);
  EXPECT_EQ(CellPool::Instance().PopGo(list)->Path(), "list/new");
}

}  // namespace
