#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "minigames/slots/SlotsWheel.h"

namespace {

constexpr int kCells = 8;
constexpr float kFrame = 1.0f / 60;

SlotsWheel WheelOf(engine::List<int> weights, bool onceOnly = false) {
  SlotsWheel wheel;
  wheel.settings.isOnceLottery = onceOnly;
  wheel.SetWeights(std::move(weights));
  return wheel;
}

struct Steps {
  engine::List<int> lit;      // every cell the light stepped on, in turn
  engine::List<float> waits;  // the time between one step and the next
};

// Runs a draw to its stop at 60 frames a second.
Steps RunToStop(SlotsWheel& wheel) {
  Steps steps;
  float since = 0;
  for (int frame = 0; frame < 60 * 60 && wheel.GetState() == SlotsWheel::State::Rolling; ++frame) {
    if (wheel.Update(kFrame)) {
      if (!steps.lit.empty()) steps.waits.push_back(since);
      steps.lit.push_back(wheel.CurrentIndex());
      since = 0;
    }
    since += kFrame;
  }
  return steps;
}

TEST(SlotsWheelTest, ADrawRunsThreeTurnsSlowsDownForTheLastStepsAndStopsOnItsTarget) {
  for (const int target : {0, 3, 7}) {
    SlotsWheel wheel = WheelOf(engine::List<int>(kCells, 1));
    ASSERT_TRUE(wheel.Start(target));
    const Steps steps = RunToStop(wheel);
    EXPECT_EQ(wheel.GetState(), SlotsWheel::State::RollEnd);
    ASSERT_EQ(steps.lit.Count(), target + 3 * kCells + 1) << "target " << target;
    for (int i = 0; i < steps.lit.Count(); ++i) EXPECT_EQ(steps.lit[i], i % kCells);
    EXPECT_EQ(steps.lit.back(), target);
    // A wait lasts its interval and the frames that it takes to notice its end; only the last three are slow.
    const int waits = steps.waits.Count();
    for (int i = 0; i < waits; ++i) {
      const float expected = i >= waits - 3 ? 0.5f : 0.1f;
      EXPECT_GE(steps.waits[i], expected) << "wait " << i << " of target " << target;
      EXPECT_LT(steps.waits[i], expected + 3 * kFrame) << "wait " << i << " of target " << target;
    }
  }
}

TEST(SlotsWheelTest, AForcedTargetIgnoresWeightsAndWonCellsButAWeightedOneNever) {
  SlotsWheel wheel = WheelOf({0, 5, 0, 5, 0, 0, 0, 0}, /*onceOnly=*/true);
  ASSERT_TRUE(wheel.Start(2));  // weight 0, and still the target when forced
  EXPECT_EQ(wheel.Target(), 2);
  wheel.Reset();
  ASSERT_TRUE(wheel.Start(2));  // already won, and forced again
  EXPECT_EQ(wheel.Target(), 2);
  wheel.Reset();

  engine::Random::Seed(7);
  std::set<int> drawn;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(wheel.Start(-1));
    drawn.insert(wheel.Target());
    wheel.Reset();
  }
  // Once-only: the two weighted cells were each won once, and then nothing is left to draw.
  EXPECT_EQ(drawn, (std::set<int>{1, 3}));
  EXPECT_FALSE(wheel.HasCandidate());
  EXPECT_FALSE(wheel.Start(-1));
  EXPECT_TRUE(wheel.IsIdle());

  wheel.ClearWon();
  EXPECT_TRUE(wheel.HasCandidate());
}

TEST(SlotsWheelTest, WeightsDecideHowOftenACellIsDrawn) {
  SlotsWheel wheel = WheelOf({300, 0, 100, 0, 0, 0, 0, 600});
  engine::Random::Seed(3);
  std::map<int, int> counts;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++counts[*wheel.WeightedChoice()];
  EXPECT_EQ(counts.count(1), 0u);
  EXPECT_NEAR(counts[0], kDraws * 0.3, kDraws * 0.03);
  EXPECT_NEAR(counts[2], kDraws * 0.1, kDraws * 0.03);
  EXPECT_NEAR(counts[7], kDraws * 0.6, kDraws * 0.03);
}

TEST(SlotsWheelTest, WithoutAnyWeightNothingIsDrawnAndNoDrawStarts) {
  SlotsWheel wheel = WheelOf(engine::List<int>(kCells, 0));
  EXPECT_FALSE(wheel.WeightedChoice());
  EXPECT_FALSE(wheel.Start(-1));
  EXPECT_TRUE(wheel.IsIdle());
}

TEST(SlotsWheelTest, ADrawCannotStartWhileOneRunsAndTheIdleLightStrollsRound) {
  SlotsWheel wheel = WheelOf(engine::List<int>(kCells, 1));
  // Idle: a step at once, then one every half second.
  EXPECT_TRUE(wheel.Update(kFrame));
  EXPECT_EQ(wheel.CurrentIndex(), 0);
  EXPECT_FALSE(wheel.Update(0.25f));
  EXPECT_FALSE(wheel.Update(0.25f));
  EXPECT_TRUE(wheel.Update(kFrame));
  EXPECT_EQ(wheel.CurrentIndex(), 1);

  ASSERT_TRUE(wheel.Start(4));
  EXPECT_EQ(wheel.CurrentIndex(), -1);
  EXPECT_FALSE(wheel.Start(1));
  EXPECT_EQ(wheel.Target(), 4);
}

}  // namespace
