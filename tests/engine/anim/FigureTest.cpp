/*
 * Checks the puppet figures against the real figure library: that the art and animations exist,
 * that playback completes in order, and that bones, props and followers land where the drawn pose
 * puts them. Most tests spawn a waiter, play or queue animations, step frames and then read the
 * pose or a bone. Several compare two routes to the same placement, such as one bone against the
 * whole pose, or a tray placed each frame against one placed on demand. Faults logged on the way
 * are collected with TakeFaults.
 */
#include "engine/anim/Figure.h"

#include <vector>

#include "engine/anim/FigureLibrary.h"
#include "engine/anim/WorldFigure.h"
#include "engine/core/Loop.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgRasteriser.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FigureTest : public EngineTest {
 protected:
  static Ref<Figure> Waiter() { return Spawn(R"(<Figure look="waiter_1"/>)")->GetComponent<Figure>(); }

  // Compares only the start of the sprite name, so any variant of the art counts as shown.
  static bool Shows(const Figure& figure, std::string_view art) {
    return std::ranges::any_of(figure.Pose().parts,
                               [&](const auto& part) { return part.sprite.Name().starts_with(art); });
  }

  // Where the dish on a waiter's tray stands as the waiter walks and blends into serving: when something looks after
  // frames nobody saw, the moment the tray is given something to carry, and after carrying it a few frames.
  static std::vector<Vec3> TrayOfAWalkingWaiter(bool everyFrame) {
    // With false, the frames stepped below go undrawn, and the follower has to catch up when it is
    // looked at. Everything else is the same in both runs, so the three samples can be compared
    // one by one.
    Loop::SetDrawsEveryFrame(everyFrame);
    const Ref<Node> node = Spawn(R"(<Figure look="waiter_1" pos="5,0">
      <BoneFollower name="dish" figure="#root" bone="tray"/></Figure>)");
    const Ref<Figure> figure = node->GetComponent<Figure>();
    const Ref<Node> dish = node->Find("dish");
    std::vector<Vec3> seen;
    figure->Play("move", true);
    Step(7);
    node->SetPosition(Vec2(6.5f, 1.25f));
    figure->Play("serve", true, 1, /*mix=*/0.5f);
    Step(5);
    node->SetPosition(Vec2(7, 2));  // after the frame's followers: the dish keeps its place on the waiter
    Loop::Present();
    seen.push_back(dish->LocalPosition());
    Step(4);
    // The sample right after this call has no frame in between, so it shows what Carry itself does
    // to the dish.
    dish->GetComponent<BoneFollower>()->Carry(true);
    seen.push_back(dish->LocalPosition());
    Step(3);
    seen.push_back(dish->LocalPosition());
    return seen;
  }
};

TEST_F(FigureTest, EveryLookHasItsArtInEveryAnimation) {
  const FigureLibrary& library = FigureLibrary::Instance();
  for (const auto& [name, look] : library.looks) {
    for (const auto& [_, animation] : library.animations) {
      for (const auto& stage : animation.stages) {
        // The result is dropped: dressing is done for the faults it logs when art is missing.
        for (const View view : {View::Front, View::Back}) look.Dress(library.rig, stage, view);
      }
    }
    // Taken once per look, so that a fault is reported under the look that caused it.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << name;
    EXPECT_TRUE(Sprite::Find("head_" + name) && Sprite::Find("portrait_" + name)) << name;
  }
}

TEST_F(FigureTest, HasEveryAnimationThatRolesAskFor) {
  const Ref<Figure> figure = Waiter();
  for (const auto name :
       SplitWords("idle idle2 move move2 happy towork order bill clean cut cook wash serve sitDown_LR_outSide")) {
    EXPECT_GT(figure->AnimationLength(name), 0) << name;
  }
  // Each side needs three names; "LR" asks for sitDown_LR, eat_LR_01 and eat_LR_02.
  for (const std::string side : {"LR", "F", "B", "B45", "F45"}) {
    for (const auto& name : {"sitDown_" + side, "eat_" + side + "_01", "eat_" + side + "_02"})
      EXPECT_TRUE(figure->HasAnimation(name)) << name;
  }
}

TEST_F(FigureTest, APortraitIsPaintedInTheLooksColours) {
  const Bitmap head = RasteriseSvg(Sprite::Get("head_waiter_1").Info(), 1);
  // Picks the middle pixel of the row a quarter of the way through the image. The height is
  // divided first, so the offset is a whole number of rows; in a 40 by 80 image this is pixel 40 *
  // 20 + 20 = 820.
  const Pixel hair = head.Data()[head.Width() * (head.Height() / 4) + head.Width() / 2];
  EXPECT_THAT((std::array{hair.r, hair.g, hair.b, hair.a}), testing::ElementsAre(0x7A, 0x45, 0x2B, 0xFF));
  EXPECT_FALSE(Sprite::Find("head_nobody"));
}

TEST_F(FigureTest, CompletesInOrderAcrossOneLongFrame) {
  const Ref<Figure> figure = Waiter();
  std::string heard;
  figure->onComplete.Add([&](std::string_view name) { heard += std::string(name) + " "; });
  // The returned length is for speed 1, so at speed 4 a pass lasts a quarter of it.
  const float length = figure->Play("cut", true, 4, 0, [&] { heard += "end "; });
  figure->Queue("cut", false, 4);
  figure->Queue("move", true, 1);
  // Time for 2.5 passes of "cut" in one frame: the looping one yields to the queue after its first
  // pass, the queued one ends after the second, and "move" gets the rest. The listener hears a
  // completion before the callback given to Play.
  Loop::Step(length / 4 * 2.5);
  EXPECT_EQ(heard, "cut end cut ");
  EXPECT_EQ(figure->AnimationName(), "move");
  RunFor(figure->AnimationLength("move") * 2);
  EXPECT_EQ(heard, "cut end cut move move ");
}

TEST_F(FigureTest, UnknownNamesAreLoggedOnceAndCompleteAtOnce) {
  const Ref<Figure> figure = Waiter();
  int ends = 0;
  // No frame is stepped here, so both callbacks must run inside Play itself.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(figure->Play("juggle", false, 1, 0, [&] { ++ends; }), 0);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(figure->SetLook("nobody"));
  // One fault for "juggle", though it was played twice, and one for "nobody". The figure keeps its
  // former animation and look.
  EXPECT_EQ(TakeFaults().Count(), 2);
  EXPECT_EQ(figure->AnimationName(), "idle");
  EXPECT_EQ(figure->LookName(), "waiter_1");
}

TEST_F(FigureTest, TurnsAwayHoldsPropsAndCarriesOnItsTray) {
  const Ref<Node> node = Spawn(R"(<Figure look="waiter_1" pos="5,0" mirrored="true">
    <BoneFollower name="dish" figure="#root" bone="tray"/></Figure>)");
  const Ref<Figure> figure = node->GetComponent<Figure>();
  figure->SetTrait("right", "menu");
  EXPECT_TRUE(Shows(*figure, "puppet_prop_menu"));
  EXPECT_FALSE(Shows(*Waiter(), "puppet_prop_menu"));

  figure->turnedAway = true;
  figure->Play("serve", true);
  Step();
  EXPECT_TRUE(Shows(*figure, "puppet_head_back") && Shows(*figure, "puppet_prop_tray"));
  // The waiter stands at (5, 0), so the tray is expected at an offset of about (-0.65, 0.85);
  // mirroring puts it on the side of smaller x.
  EXPECT_LT(glm::distance(Vec2(node->Find("dish")->Position()), Vec2(4.35f, 0.85f)), 0.1f);
}

TEST_F(FigureTest, InTheInterfaceItFillsItsRectangle) {
  const Ref<Figure> figure = Spawn(R"(<UiFigure look="guide" pos="50,0" size="300,460"/>)")->GetComponent<Figure>();
  // The ground bone takes its x of 50 from the rectangle's position.
  EXPECT_EQ(figure->BonePosition("ground"), Vec2(50, -200));
  EXPECT_NEAR(figure->BonePosition("face").y, 44, 1);
}

// A follower's bone is posed alone; it must land exactly where the whole pose puts it, mirrored or not.
TEST_F(FigureTest, OneBoneIsPlacedAsInTheWholePose) {
  const FigureLibrary& library = FigureLibrary::Instance();
  const Rig& rig = library.rig;
  for (const auto& [name, animation] : library.animations) {
    const std::vector<BonePose> pose = animation.PoseAt(0.37f);
    for (const float side : {1.f, -1.f}) {
      const Affine root = Affine::From({}, 0, {side * 1.2f, 1.2f});
      const std::vector<Affine> placed = rig.Place(pose, root);
      for (int bone = 0; bone < static_cast<int>(rig.bones.size()); ++bone) {
        // Hands out one bone's pose at a time, so PlaceOne can ask for just the bones it needs.
        const auto poseOf = [&](int index) { return animation.PoseAt(index, 0.37f); };
        const Affine one = rig.PlaceOne(bone, root, poseOf);
        // Compared without tolerance: both routes must do the same arithmetic in the same order,
        // since a regrouped product could round differently.
        EXPECT_TRUE(one.origin == placed[bone].origin && one.x == placed[bone].x && one.y == placed[bone].y)
            << name << " " << rig.bones[bone].name;
      }
    }
  }
}

TEST_F(FigureTest, TheTrayBoneFollowsTheTrayArtWhileBlending) {
  const Ref<Figure> figure = Waiter();
  figure->Play("move", true);
  Step(7);
  figure->Play("serve", true, 1, /*mix=*/0.5f);
  Step(9);
  const auto& parts = figure->Pose().parts;
  const auto tray =
      std::ranges::find_if(parts, [](const auto& part) { return part.sprite.Name() == "puppet_prop_tray"; });
  // Stops the test here if no tray is drawn, because the iterator is dereferenced next.
  ASSERT_NE(tray, parts.end());
  // Part placements are in the pose's own space, while BonePosition answers in world space.
  const Vec2 expected = figure->PoseToWorld().Point(tray->placement.origin);
  EXPECT_EQ(figure->BonePosition("tray"), expected);
}

TEST_F(FigureTest, AMalformedFileIsNamedWithItsLine) {
  AddContent("figures/looks.xml", "<Looks>\n<Look name='a' like='nobody'/></Looks>");
  EXPECT_THAT([] { Figure::HasLook("a"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("looks.xml:2")));
}

TEST_F(FigureTest, ATrayPlacedOnlyWhenLookedAtStandsWhereEveryFrameWouldHavePutIt) {
  const std::vector<Vec3> everyFrame = TrayOfAWalkingWaiter(true);
  const std::vector<Vec3> whenLooked = TrayOfAWalkingWaiter(false);
  EXPECT_EQ(whenLooked, everyFrame);
  // Guards against an empty success: two runs in which the dish never moved would also be equal.
  EXPECT_NE(everyFrame[0], everyFrame[1]);
  EXPECT_NE(everyFrame[1], everyFrame[2]);
}

}  // namespace
}  // namespace engine
