/*
 * Moves timers by hand, passing the elapsed seconds to each update, so results do not depend on
 * real time. Callbacks add letters to a trace and each pass closes with a dot, which turns the
 * expected string into a timetable: ".s." means that s came in the second pass. The last test
 * drives abilities through the component that updates their timers.
 */
#include "framework/core/entities/Entity.h"
#include "framework/core/timers/TimerAbility.h"
#include "framework/core/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Core::Timer;
using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

class TimerTest : public EngineTest {
 protected:
  // Each pass adds a dot to the trace, behind whatever its callbacks added.
  void Pass(float seconds, int passes = 1) {
    for (int i = 0; i < passes; ++i, trace += '.') timers.UpdateTimers(seconds);
  }
  engine::Callback Mark(char mark) {
    return [this, mark] { trace += mark; };
  }

  TimerManager timers;
  std::string trace;
};

TEST_F(TimerTest, ReportsUntilItsStepEndsThenLeaves) {
  timers.Delay({}, 0, Mark('0'));
  std::vector<float> ratios;
  const TimerRef timer = timers.add({}, 1, Mark('s'))->SetOnUpdate([&](float r) { ratios.push_back(r); })->Play();
  Pass(0.4f, 3);
  EXPECT_EQ(trace, "0..s.");
  // The passes reach 0.4, 0.8 and 1.2 seconds, and the last is reported as 1. The finished timer
  // stays listed until the next pass removes it.
  EXPECT_THAT(ratios, ElementsAre(0, FloatNear(0.4f, 1e-6f), FloatNear(0.8f, 1e-6f), 1));
  EXPECT_THAT(timers.Timers(), SizeIs(1));
  Pass(0.4f);
  EXPECT_FALSE(timer);
}

TEST_F(TimerTest, LoopsDropTheirOvershootAndOnlyLoopsCallTheirAllEnd) {
  // Each step takes two passes of 0.6, because the extra 0.2 is dropped. If it were kept, the
  // third step would end in pass five instead of six.
  timers.Loop({}, 1, Mark('s'), 3, Mark('A'));
  timers.Loop({}, 1, Mark('1'), 1, Mark('!'));
  Pass(0.6f, 7);
  EXPECT_EQ(trace, ".s1..s..sA..");
}

TEST_F(TimerTest, DelaysCarryOverAndIntervalsPutOffTheEnd) {
  // At 0.6 the start delay is over by 0.1, which counts towards the 0.35. The third pass brings it
  // to 0.4 and fires.
  timers.Delay({}, 0.35f, Mark('d'))->SetDelay(0.5f);
  Pass(0.3f, 3);
  EXPECT_EQ(std::exchange(trace, ""), "..d.");
  // Time is handled in blocks of three seconds, so the end due at 10 waits for pass 12.
  timers.Delay({}, 10, Mark('s'))->SetUpdateInterval(3)->SetOnUpdate(Mark('r'));
  Pass(1, 12);
  EXPECT_EQ(trace, "r..r...r...r...rs.");
}

TEST_F(TimerTest, CallbacksMayCancelAndAddTimersInMidPass) {
  TimerRef self, next;
  self = timers.Loop({}, 1, [&] {
    trace += 'a';
    timers.Cancel(self);
    timers.Cancel(next);
    // The running pass still reaches this new timer and gives it the full second, hence "an"
    // before the first dot.
    timers.Delay({}, 1, Mark('n'));
  });
  next = timers.Loop({}, 1, Mark('!'));
  Pass(1, 2);
  EXPECT_EQ(std::exchange(trace, ""), "an..");

  timers.Loop({}, 1, [&] {
    // After CancelAll the running pass does not move the new timer, so its two seconds end in the
    // third pass.
    timers.CancelAll();
    timers.Delay({}, 2, Mark('r'));
  });
  timers.Delay({}, 1, Mark('!'));
  Pass(1);
  timers.Cancel(self);  // long recycled, and perhaps the same object
  Pass(1, 2);
  EXPECT_EQ(trace, "..r.");
}

TEST_F(TimerTest, StopsWithItsOwnerAndByItsId) {
  auto* owner = Core::Entity::Pop<Core::Entity>();
  timers.Loop(owner, 1, Mark('o'));
  int id = timers.Loop({}, 1, Mark('i'))->id();
  // An empty owner must not match the timers that have no owner.
  timers.Cancel(Core::Owner());
  Pass(1);
  timers.Pause(id);
  Pass(1);
  owner->Destroy();
  timers.Resume(id);
  Pass(1);
  // Also resets the caller's id to -1.
  timers.Cancel(id);
  Pass(1);
  EXPECT_EQ(trace, "oi.o.i..");
  EXPECT_EQ(id, -1);
  EXPECT_TRUE(timers.Timers().empty());
}

TEST_F(TimerTest, AFullListRefusesAndIdsInUseAreSkipped) {
  const TimerRef first = timers.Loop({}, 99, {});
  const TimerRef second = timers.Loop({}, 99, {});
  while (timers.Timers().size() < TimerManager::kMaxTimers) timers.add({}, 99, {});
  // The refused timer can still be chained on, but none of its callbacks run, not even with a
  // delay of zero.
  timers.Delay({}, 0, Mark('!'))->SetOnStepEnd(Mark('!'))->Play();
  timers.Cancel(second);
  Pass(1);
  EXPECT_EQ(trace, ".");
  EXPECT_EQ(first->id(), 1);
  // Id 1 is still held by first, so the id freed by second is given out.
  EXPECT_EQ(timers.Loop({}, 1, {})->id(), 2);
}

TEST_F(TimerTest, AStepsErrorIsLoggedAndTheLoopGoesOn) {
  timers.Loop(
      {}, 1, [] { throw std::runtime_error("burnt"); }, 2, Mark('A'));
  Pass(1, 2);
  EXPECT_EQ(trace, ".A.");
  EXPECT_THAT(TakeFaults(), SizeIs(2));
}

TEST_F(TimerTest, CountsByOneASecond) {
  std::vector<int> values;
  timers.Count({}, 3, 0, [&](float, int value) { values.push_back(value); });
  Pass(0.25f, 14);
  EXPECT_THAT(values, ElementsAre(3, 3, 2, 1, 0));
}

TEST_F(TimerTest, ValuesAreEasedAndAReusedOptionIsLinearAgain) {
  float value = 0;
  const auto start = [&] { return timers.Add({}, 0.0f, 100.0f, 2, [&](float, float now) { value = now; }); };
  start()->SetEase(engine::Ease::InQuad);
  Pass(1);
  // Halfway through, the squared ease gives 0.25 of 100.
  EXPECT_FLOAT_EQ(value, 25);
  timers.CancelAll();
  EXPECT_EQ(TimerOptionManager::Instance().usedCount(), 1);
  const TimerRef timer = start();
  Pass(1);
  EXPECT_FLOAT_EQ(value, 50);
  // The curve is read over its own length: at the end of the timer it is sampled at 8, where its
  // value is 0.5.
  timer->SetEase(engine::Curve::Linear(0, 0, 8, 0.5f));
  Pass(1);
  EXPECT_FLOAT_EQ(value, 50);

  // For int, halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. The unsigned cases run
  // downwards and must not wrap; 500.5 becomes 501 there.
  EXPECT_EQ(Evaluate(0, 5, 0.5f), 2);
  EXPECT_EQ(Evaluate(0, 7, 0.5f), 4);
  EXPECT_EQ(Evaluate(10u, 0u, 0.5f), 5u);
  EXPECT_EQ(Evaluate(uint64_t{1000}, uint64_t{1}, 0.5f), 501u);
}

TEST_F(TimerTest, AbilitiesFinishWithTheirLoopsOrTheirTime) {
  const auto list = engine::Node::Create("timers")->AddComponent<TimerManagerComponent>();
  const auto run = [&](int loops, float total) {
    TimerAbility* ability = TimerAbility::Pop(1, loops, total);
    ability->onLoop = Mark('l');
    ability->onFinish = Mark('F');
    ability->Start();
    for (int i = 0; i < 7; ++i, trace += '.') list->UpdateTimers(0.5f);
    ability->Destroy();
    return std::exchange(trace, "");
  };
  // Finishing comes from the third loop at 3 seconds, then from the total of 2.5. When both fall
  // together at 1 second, onFinish comes without onLoop, and a total of 0 calls nothing.
  EXPECT_EQ(run(3, 10), ".l..l..lF..");
  EXPECT_EQ(run(-1, 2.5f), ".l..l.F...");
  EXPECT_EQ(run(1, 1), ".F......");
  EXPECT_EQ(run(3, 0), ".......");
}

}  // namespace
