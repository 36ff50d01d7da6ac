/*
 * Checks the easing functions, keyed curves and tweens that change nodes or plain values over
 * time. The tween tests start several tweens, then step frames by hand, often one frame longer
 * than the tweens themselves, to see that completions still come once and in order. Callbacks
 * write to local variables, which the tests read after stepping.
 */
#include "engine/anim/Curve.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Loop.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  for (int number = 0; number <= static_cast<int>(Ease::InOutFlash); ++number) {
    EXPECT_EQ(Eased(static_cast<Ease>(number), 0, 2), 0) << number;
    EXPECT_EQ(Eased(static_cast<Ease>(number), 2, 2), 1) << number;
    // A duration of zero counts as finished, so there is no division by it.
    EXPECT_EQ(Eased(static_cast<Ease>(number), 0, 0), 1) << number;
  }
}

TEST(EaseTest, MatchesTheKnownEquations) {
  // Time 0.5 of 2 is a quarter. Unset and the unknown number 99 both give 1 - 0.75 * 0.75 =
  // 0.4375, and the Back eases dip below zero.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Unset, 0.4375f},        {Ease::InSine, 0.07612f},  {Ease::OutCubic, 0.578125f},
      {Ease::InOutQuint, 0.015625f}, {Ease::OutExpo, 0.82322f}, {Ease::InOutCirc, 0.06699f},
      {Ease::OutElastic, 0.70114f},  {Ease::InBack, -0.06406f}, {Ease::InOutBack, -0.09953f},
      {Ease::OutBounce, 0.47266f},   {Ease::INTERNAL_Zero, 1},  {static_cast<Ease>(99), 0.4375f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.5f, 2), value, 1e-3) << ToText(ease);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
  // The steep rise before a nearly flat stretch is where a smooth curve would tend to swing above
  // 10.5.
  const Curve curve = Curve::Parse("0:0 0.1:10 0.9:10.5 1:0");
  EXPECT_EQ(curve.Evaluate(0.1f), 10);
  EXPECT_EQ(curve.Evaluate(7), 0);
  for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 10.5f);
  // Values without times are spread evenly, here at 0, 0.5 and 1, so 0.25 lies midway between 2
  // and 4.
  EXPECT_FLOAT_EQ(Curve::Parse("2 4 6").Evaluate(0.25f), 3);
  EXPECT_THROW(Curve::Parse("0:1 x"), Error);
}

TEST_F(TweenTest, OneLongFrameCompletesEachOnceInTheOrderOfTheirEnds) {
  const Ref<Node> node = Node::Create("coin");
  std::string order;
  Tweens::Move(*node, {3, 4, 0}, 0.2f).OnComplete([&] { order += "move "; });
  Tweens::Scale(*node, Vec3(2), 0.1f).OnComplete([&] { order += "scale "; });
  Tweens::LocalRotate(*node, {0, 0, 350}, 0).OnComplete([&] { order += "turn "; });
  // With no duration the rotation is set before any frame runs, and 350 degrees reads back as -10.
  EXPECT_EQ(node->LocalRotation(), -10);
  Loop::Step(0.3);
  Step(2);
  EXPECT_EQ(order, "turn scale move ");
  EXPECT_EQ(node->Position(), Vec3(3, 4, 0));
}

TEST_F(TweenTest, LoopsAndDelay) {
  const Ref<Node> owner = Node::Create("owner");
  float restart = -1, yoyo = -1, incremental = -1;
  const auto start = [&](float& value, LoopType type) {
    Tweens::Value(*owner, 0.0f, 10, 0.2f, [&value](float now) { value = now; })
        .SetEase(Ease::Linear)
        .SetLoops(2, type)
        .SetDelay(0.1f);
  };
  start(restart, LoopType::Restart);
  start(yoyo, LoopType::Yoyo);
  start(incremental, LoopType::Incremental);
  Loop::Step(0.05);
  // The setter is not called during the delay, so the starting -1 is still there.
  EXPECT_EQ(restart, -1);
  Loop::Step(0.3);
  // 0.35 s less the 0.1 s delay is one loop of 0.2 s and a quarter of the next: Restart is at 2.5,
  // Yoyo comes back down to 7.5, and Incremental adds to the first 10 to reach 12.5.
  EXPECT_THAT((std::array{restart, yoyo, incremental}),
              testing::Pointwise(testing::FloatNear(1e-3), {2.5f, 7.5f, 12.5f}));
  RunFor(1);
  EXPECT_THAT((std::array{restart, yoyo, incremental}), testing::ElementsAre(10, 0, 20));
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrItsTargetIsGone) {
  const Ref<Node> killed = Node::Create("a"), destroyed = Node::Create("b"), pooled = Node::Create("c");
  int completions = 0;
  for (const Ref<Node>& node : {killed, destroyed, pooled})
    Tweens::MoveX(*node, 1, 0.2f).OnComplete([&] { ++completions; });
  // Ends at 0.1 s and kills the MoveX due at 0.2 s, although the single 0.3 s frame covers both.
  Tweens::MoveY(*killed, 1, 0.1f).OnComplete([&] { Tweens::Kill(*killed); });
  destroyed->DestroyNow();
  pooled->EndSubtreeLeases();
  Loop::Step(0.3);
  Step();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(pooled->Position().x, 0);
}

TEST_F(TweenTest, PunchesAndShakesRunOnRealTimeAndEndWhereTheyBegan) {
  const Ref<Node> node = Spawn(R"(<Node pos="1,2" scale="2"/>)");
  // Game time stands still, so only tweens on real time can move.
  Time::SetScale(0);
  Tweens::PunchScale(*node, Vec3(0.2f), 0.4f).SetRealTime();
  Tweens::ShakePosition(*node, 0.4f, {.strength = 5}).SetRealTime();
  Step(5);
  EXPECT_GT(node->LocalScale().x, 2);
  EXPECT_NE(node->Position(), Vec3(1, 2, 0));
  Step(30);
  // Exact equality: the last frame must restore the starting values with no remainder from the
  // swing.
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  EXPECT_EQ(node->Position(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace engine
