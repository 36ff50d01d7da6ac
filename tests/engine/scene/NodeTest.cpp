/*
 * Checks the life of nodes and their components: hook order, destruction, placement under parents
 * and the change of scenes. Probe components write each hook they receive to one text shared by
 * the run, and TakeTrace hands that text over and empties it, so each expectation covers what
 * happened since the last call. Hooks of a frame run only when a test calls Step.
 */
#include "engine/core/PerRun.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
  std::string text;
};

struct Probe : Component {
  void Note(const char* hook) { PerRun<Trace>().text += fmt::format("{}.{} ", GetNode().Name(), hook); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  // The note comes first, so the trace shows the update even when the callback throws or destroys
  // this very component.
  void Update() override {
    Note("update");
    onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Callback onUpdate;
};

class NodeTest : public EngineTest {
 protected:
  // Markup can name Probe only once it is registered, so this comes before any Spawn or scene
  // load.
  NodeTest() { Register<Probe>("Probe"); }
  static std::string TakeTrace() { return std::exchange(PerRun<Trace>().text, {}); }
  static Ref<Probe> NewProbe(std::string name, Ref<Node> parent = {}) {
    return Node::Create(std::move(name), parent)->AddComponent<Probe>();
  }
};

TEST_F(NodeTest, HooksRunInOrderAndDestructionWaitsForTheFrameToEnd) {
  const Ref<Probe> probe = NewProbe("a");
  EXPECT_EQ(TakeTrace(), "a.awake a.enable ");
  // The probe stays valid until the frame ends and still gets its start and update in that frame.
  probe->GetNode().Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(TakeTrace(), "a.start a.update a.disable a.destroy ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(Scenes::NodeCount(), 0);
}

TEST_F(NodeTest, ANodeThatWasNeverActiveGetsNoHooks) {
  const Ref<Node> hidden = Spawn(R"(<Node active="false"><Probe name="a"/></Node>)");
  // The clone is inactive like its source, so it too must come and go without a hook.
  hidden->Clone()->DestroyNow();
  EXPECT_EQ(TakeTrace(), "");
  hidden->SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.awake a.enable ");
}

TEST_F(NodeTest, AFrameSurvivesHooksThatThrowOrDestroyTheirOwnTree) {
  const Ref<Probe> a = NewProbe("a"), b = NewProbe("b", a->GetNode()), c = NewProbe("c");
  NewProbe("d");
  Step();
  // Destroying a inside its own update also takes its child b, which gets no update this frame.
  // Both are disabled before either is destroyed.
  a->onUpdate = [&] { a->GetNode().DestroyNow(); };
  // By now b is gone, so using its reference throws. The fault is recorded against c, and d still
  // updates.
  c->onUpdate = [&] { b->Note("late"); };
  TakeTrace();
  Step();
  EXPECT_EQ(TakeTrace(), "a.update a.disable b.disable a.destroy b.destroy c.update d.update ");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe.Update on c")));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  const Ref<Node> parent = Spawn(R"(<Node pos="10,0" rotation="90" scale="2"/>)");
  const Ref<Node> child = Spawn(R"(<Node pos="10,4,-1"/>)");
  child->SetParent(parent);
  // The child is (0, 4) from the parent; turned back by 90 degrees and halved, that is (2, 0).
  // Depth is not scaled.
  EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec3(2, 0, -1)), 0, 1e-5);
  EXPECT_EQ(child->LocalScale().x, 0.5f);

  parent->SetLocalRotation(0);
  // With the rotation gone, the same local place gives 10 + 2 * 2 = 14.
  EXPECT_NEAR(glm::distance(child->Position(), Vec3(14, 0, -1)), 0, 1e-5);
  // A node cannot go under its own descendant.
  EXPECT_THROW(parent->SetParent(child), Error);
}

TEST_F(NodeTest, RectanglesFollowTheirParent) {
  const Ref<Node> frame = Spawn(R"(<Rect size="200,100">
    <Rect name="body" anchor="fill" margin="10,20,30,40"><Rect name="close" anchor="top-right" size="8" margin="1"/></Rect>
  </Rect>)");
  // Margins run left, top, right, bottom: from a frame of -100 to 100 by -50 to 50 they leave -90
  // to 70 by -10 to 30.
  EXPECT_EQ(frame->Find("body")->GetRect()->WorldRect(), (Rect{{-90, -10}, {70, 30}}));
  frame->GetRect()->SetSize({400, 100});
  EXPECT_EQ(frame->Find("body/close")->GetRect()->WorldRect(), (Rect{{161, 21}, {169, 29}}));
}

// A size is kept once worked out; each way that a parent's size or the parent itself can change must be heard.
TEST_F(NodeTest, AKeptSizeFollowsEveryWriteThatMovesIt) {
  const Ref<Node> frame = Spawn(R"(<Rect size="200,100"><Rect name="body" anchor="fill" margin="10"/></Rect>)");
  const Ref<RectTransform> body = frame->Find("body")->GetRect();
  const Ref<Node> wide = Spawn(R"(<Rect size="400,60"/>)");
  // Reading the size makes it a kept one; without a read before each write, a stale value could
  // not show.
  EXPECT_EQ(body->Size(), Vec2(180, 80));

  // Through the field list, as a deep copy writes it.
  TypeOf<RectTransform>().CopyFields(TypeInfo::RecordOf(*frame->GetRect()), TypeInfo::RecordOf(*wide->GetRect()));
  EXPECT_EQ(body->Size(), Vec2(380, 40));
  // A setter, and a new parent.
  frame->GetRect()->SetSizeDelta({100, 50});
  EXPECT_EQ(body->Size(), Vec2(80, 30));
  body->GetNode().SetParent(wide, false);
  EXPECT_EQ(body->Size(), Vec2(380, 40));
}

TEST_F(NodeTest, ASingleLoadReplacesAllButTheKeptNodes) {
  AddContent("scenes/Yard.xml", R"(<Scene><Probe name="tree"/></Scene>)");
  AddContent("scenes/Broken.xml", R"(<Scene><Nonsense/></Scene>)");
  const Ref<Probe> kept = NewProbe("kept"), lost = NewProbe("lost");
  kept->GetNode().KeepAcrossScenes();
  // A scene that fails to load must leave the current one standing.
  EXPECT_THROW(Scenes::Load("Broken"), Error);
  EXPECT_TRUE(lost);

  Scenes::Load("Yard");
  // The additive load puts a second tree beside the first, and unloading it removes that one
  // alone.
  Scenes::Unload(Scenes::Load("Yard", Scenes::Mode::Additive));
  EXPECT_FALSE(lost);
  EXPECT_THAT(Scenes::Roots(), ElementsAre(&kept->GetNode(), Scenes::FindNode("tree").Get()));
}

}  // namespace
}  // namespace engine
