/*
 * Follows routines through waits, nested tasks, errors, stopping and cancelling. The routines note
 * their progress in a shared list of steps, and the tests compare it after a given number of
 * frames, 60 of which make a second.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
 protected:
  Task<int> Cook(bool burn) {
    co_await WaitSeconds(1);
    if (burn) throw Error("burnt");
    co_return 3;
  }

  Routine Serve(bool burn) {
    steps.push_back(0);
    steps.push_back(co_await Cook(burn));
  }

  Routine CountFrames() {
    for (int frame = 0;; ++frame) {
      steps.push_back(frame);
      // The first number is noted before StartRoutine returns, so the handle is assigned only
      // after it; by frame 2 it is valid. The stop takes effect at the wait below.
      if (frame == 2) handle.Stop();
      co_await NextFrame();
    }
  }

  Routine WaitBoth(CancelToken token, Operation<int> operation) {
    steps.push_back(co_await WaitSeconds(100).Or(token));
    steps.push_back(co_await operation.Result());
  }

  List<int> steps;
  RoutineHandle handle;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAndPassesResultsAndErrorsUp) {
  StartRoutine(Serve(false));
  StartRoutine(Serve(true));
  Step(59);
  EXPECT_THAT(steps, ElementsAre(0, 0));
  Step();
  EXPECT_THAT(steps, ElementsAre(0, 0, 3));
  // The error leaves Cook through the await in Serve, which therefore adds no third step, and ends
  // up among the faults.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("burnt")));
}

TEST_F(RoutineTest, MayStopItself) {
  handle = StartRoutine(CountFrames());
  Step(10);
  EXPECT_THAT(steps, ElementsAre(0, 1, 2));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWhenItsNodeIsSwitchedOffButNotWhenItsComponentIs) {
  const Ref<Component> owner = Node::Create("cook")->AddComponent<Component>();
  owner->StartRoutine(CountFrames());
  owner->SetEnabled(false);
  Step();
  owner->GetNode().SetActive(false);
  // Switching the node on again does not revive the routine, so 1 stays the last step.
  owner->GetNode().SetActive(true);
  Step(5);
  EXPECT_THAT(steps, ElementsAre(0, 1));
}

TEST_F(RoutineTest, WaitsCanBeCancelledOrCompleted) {
  const CancelToken token;
  const Operation<int> operation;
  StartRoutine(WaitBoth(token, operation));
  // The routine holds a copy of the token, yet cancelling this one ends its wait, as copies share
  // their state.
  token.Cancel();
  Step(3);
  EXPECT_THAT(steps, ElementsAre(true));
  operation.Complete(7);
  Step();
  EXPECT_THAT(steps, ElementsAre(true, 7));
}

}  // namespace
}  // namespace engine
