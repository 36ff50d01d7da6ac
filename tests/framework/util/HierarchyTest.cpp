/*
 * Checks the helpers that search, move, place and time scene nodes against one small tree built
 * afresh for each test. The fixture keeps references to parts of that tree, and the tests change
 * or destroy the tree through the helpers and then look at it through those references. Several
 * helpers share a name but differ in effect, so the tests set them side by side. Expected errors
 * are taken from the log as part of the check.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "framework/util/UtilTool.h"
#include "framework/util/scene/AnimationExtension.h"
#include "framework/util/scene/BehaviourEx.h"
#include "framework/util/scene/CameraEx.h"
#include "framework/util/scene/EffectTiming.h"
#include "framework/util/scene/SceneObjectUtility.h"
#include "framework/util/scene/TransformPlacement.h"
#include "framework/util/scene/TweenExpand.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

// Works for points of two or three coordinates, provided both sides are of the same kind.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.1f; }

class HierarchyTest : public EngineTest {
 protected:
  // The root comes first because the members below are initialised from it in the order they are
  // declared. The hidden dish holds a second dish, and the shelf is turned by 90 degrees, so
  // searches by name and resets of rotation have something to tell apart.
  const Ref<Node> root = Spawn(R"(
    <Node name="root" layer="1">
      <Sprite name="dish" active="false"><Sprite name="dish" layer="2"/></Sprite>
      <Node name="shelf" pos="10,0" rotation="90"><Sprite name="cup"/></Node>
    </Node>)");
  const Ref<Node> dish = root->Child(0);
  const Ref<Node> shelf = root->Child(1);
  const Ref<SpriteRenderer> cup = shelf->Child(0)->GetComponent<SpriteRenderer>();
};

TEST_F(HierarchyTest, SearchesGoDepthFirstThroughHiddenNodes) {
  using namespace TransformExtension;
  EXPECT_EQ(&FindInChildren<SpriteRenderer>(*dish, "dish")->GetNode(), dish.Get());
  EXPECT_EQ(FindInChildren(*root, engine::TypeOf<engine::Sortable>(), "cup").Get(), cup.Get());
  // Without a name the list starts below the node: of the two dishes only the inner one counts.
  // The search upwards in the next check includes its start and finds both.
  EXPECT_EQ(FindListInChildren<SpriteRenderer>(*dish)->Count(), 1);
  EXPECT_EQ(FindListInParent<SpriteRenderer>(dish->Child(0), "dish")->Count(), 2);
  EXPECT_FALSE(FindListInChildren<SpriteRenderer>(*root, "shelf"));
  EXPECT_EQ(getChilds(*root).Count(), 3);

  engine::List<Ref<Node>> outermost;
  // The search does not go on below a match, so the inner dish is left out.
  Korvel::SceneObjectUtility::FindAllChild(*root, outermost, "dish");
  EXPECT_THAT(outermost, testing::ElementsAre(dish));
  EXPECT_FALSE(find(shelf, "plate"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("/shelf : 没有找到子对象 plate")));
}

TEST_F(HierarchyTest, DestroyedTargetsAreTolerated) {
  SceneObjectExtension::DestroyChildren(root);
  // The children are only marked at first and still count; they go with the next step. From then
  // on the fixture's references point to destroyed objects.
  EXPECT_EQ(root->ChildCount(), 2);
  Step();
  ComponentEx::ActiveShow(cup);
  BehaviourEx::ResetParent(cup, root);
  EXPECT_FALSE(ComponentEx::IsActive(cup) || ComponentEx::GetOrAdd<SpriteRenderer>(cup));
  EXPECT_EQ(BehaviourEx::position(cup), Vec3(0));
  // The two checks differ on a destroyed node: one calls it null, while the other does not.
  EXPECT_TRUE(EngineObjectExtension::IsNull(shelf));
  EXPECT_FALSE(SceneObjectExtension::IsNull(shelf));
}

TEST_F(HierarchyTest, LayersComeBackAsFirstSaved) {
  TransformExtension::LayerRecord saved;
  TransformExtension::SetLayerAndSaveDic(*root, 7, &saved);
  // Saving again must not overwrite the first record, or the restore would bring back layer 7
  // instead of the original layers.
  TransformExtension::SetLayerAndSaveDic(*root, 8, &saved);
  TransformExtension::SetLayerByDic(*root, saved);
  // The last argument spares nodes on layer 1. The dish stays there, which also shows that it was
  // restored, while the inner dish goes from 2 to 9.
  TransformExtension::SetLayer(*root, 9, 1);
  EXPECT_EQ(dish->Layer(), 1);
  EXPECT_EQ(dish->Child(0)->Layer(), 9);
  EXPECT_THROW(TransformExtension::SetLayer(*root, "Cellar"), engine::Error);
}

TEST_F(HierarchyTest, ResetsDifferInWhichRotationTheyClear) {
  // This reset clears the local rotation, so the dish takes on the shelf's 90 degrees. The other
  // one clears the rotation in the world, even under the turned shelf.
  TransformExtension::ResetParent(*dish, shelf);
  EXPECT_NEAR(dish->EulerAngles().z, 90, 0.01);
  SceneObjectExtension::ResetParent(*dish, cup);
  EXPECT_NEAR(dish->EulerAngles().z, 0, 0.01);

  // Empty coordinates keep their value, and the 3 counts in world space; as a local offset it
  // would have been turned by the shelf's rotation.
  TransformExtension::SetPos(*dish, {}, 3, {}, true);
  EXPECT_THAT(dish->Position(), IsNear(Vec3(10, 3, 0)));
  // A null parent changes nothing: the dish stays under the cup.
  TransformExtension::ResetParent(*dish, nullptr);
  EXPECT_EQ(dish->Parent(), ComponentEx::NodeOf(cup));
}

TEST_F(HierarchyTest, AnInterfaceNodeIsPlacedOverAWorldPoint) {
  const auto camera = [](Vec2 position, float halfHeight) {
    const Ref<engine::Camera> made = Node::Create("camera")->AddComponent<engine::Camera>();
    made->GetNode().SetPosition(position);
    made->orthographicSize = halfHeight;
    return made;
  };
  CameraEx::SetSceneCamera(camera({8, 0}, 4.8f));
  CameraEx::SetUICamera(camera({3000, 0}, 9.6f));
  const Ref<Node> canvas = Spawn(R"(<Rect pos="3000,0" scale="0.01"><Rect/></Rect>)");
  const Ref<Node> bubble = canvas->Child(0);

  // The point lies 1,-1 from the scene camera. The interface camera sees twice the height, which
  // makes it 2,-2 in its world, and the canvas scale of 0.01 turns that into 200,-200.
  TransformExtension::SetWorldPos(*bubble, {9, -1, 0});
  EXPECT_THAT(bubble->LocalPosition(), IsNear(Vec3(200, -200, 0)));
  TransformExtension::SyncUIPos(*bubble, shelf);
  EXPECT_THAT(TransformExtension::GetScreenPos(bubble), IsNear(Vec2(940, 960)));
  EXPECT_THAT(UtilTool::GetScreenToUIPos({9, -1, 0}, *bubble), IsNear(Vec3(3002, -2, 0)));
  // A point far outside the scene camera's view comes back as it was given.
  EXPECT_EQ(UtilTool::GetScreenToUIPos({50, 0, 0}, *bubble), Vec3(50, 0, 0));
  EXPECT_THROW(TransformExtension::SetUIScreenPos(*dish, {0, 0}), engine::Error);
}

TEST_F(HierarchyTest, EffectsAndClipsTellHowLongTheyLast) {
  const Ref<engine::ParticleSystem> steam = shelf->AddComponent<engine::ParticleSystem>();
  steam->loop = true;
  steam->startLifetime = {3, 2};
  EXPECT_EQ(TransformExtension::GetDuration(*steam), 0);
  EXPECT_EQ(TransformExtension::ParticleSystemLength(root), 4);

  AddContent("clips/Wobble.xml", R"(<Clip length="0.5"/>)");
  const auto player = Spawn(R"(<ClipPlayer clips="Wobble"/>)")->GetComponent<engine::ClipPlayer>();
  int ends = 0;
  AnimationExtension::Play(player, "Wobble", [&] { ++ends; });
  // The differing case matches no clip, so this callback never adds its 10 and the clip already
  // playing is not disturbed.
  AnimationExtension::Play(player, "wobble", [&] { ends += 10; });
  // The 2 acts as a speed: fading from 1 to 0 takes half a second, as long as the clip. The checks
  // at 0.4 and 0.6 seconds lie on either side of both ends.
  Korvel::TweenExpand::DOFadeE(*cup, 0, 2);
  RunFor(0.4);
  EXPECT_EQ(ends, 0);
  EXPECT_GT(cup->color.a, 0);
  RunFor(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(cup->color.a, 0);
}

}  // namespace
