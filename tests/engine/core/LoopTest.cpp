#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Counts the runs of the phase that follows other nodes and of those whose work only the picture and a finger see.
struct Placement : Object {
  Placement() {
    Loop::On(Phase::Followers).Add({this, [this] { ++follows; }});
    Loop::On(Phase::CatchUp).Add({this, [this] { ++catchUps; }});
    Loop::On(Phase::Arrange).Add({this, [this] {
                                    EXPECT_EQ(catchUps, arranges + 1);  // the followers that waited come first
                                    ++arranges;
                                  }});
  }
  int follows = 0;
  int catchUps = 0;
  int arranges = 0;
};

using LoopTest = EngineTest;

TEST_F(LoopTest, WithoutAWindowTheArrangingWaitsUntilSomethingLooks) {
  Loop::SetDrawsEveryFrame(false);
  Placement placement;
  Step(10);
  // Followers keep up in every frame, as the logic's later frames may read where they stand.
  EXPECT_EQ(placement.follows, 10);
  EXPECT_EQ(placement.arranges, 0);

  Loop::Present();
  Loop::Present();  // nothing has run since
  EXPECT_EQ(placement.arranges, 1);

  // A finger lands on what the screen shows after the frames that went unseen.
  Step(3);
  Input::Press({10, 10});
  Step();
  EXPECT_EQ(placement.arranges, 2);
  // Arranged already, when the release comes: it lands on that.
  Loop::Present();
  EXPECT_EQ(placement.arranges, 3);
  Input::Release({10, 10});
  Step();
  EXPECT_EQ(placement.arranges, 3);
  EXPECT_EQ(placement.catchUps, 3);
  EXPECT_EQ(placement.follows, 15);
}

TEST_F(LoopTest, WithAWindowEveryPhaseRunsInEveryFrame) {
  Placement placement;
  Step(3);
  EXPECT_EQ(placement.follows, 3);
  EXPECT_EQ(placement.arranges, 3);
  Loop::Present();
  EXPECT_EQ(placement.arranges, 3);

  Loop::SetDrawsEveryFrame(false);
  Step(2);
  Loop::SetDrawsEveryFrame(true);  // catches up at once
  EXPECT_EQ(placement.arranges, 4);
  EXPECT_EQ(placement.follows, 5);
}

}  // namespace
}  // namespace engine
