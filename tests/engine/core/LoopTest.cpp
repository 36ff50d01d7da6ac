#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes each run of the phases whose work only the picture and a finger see.
struct Placement : Object {
  Placement() {
    Loop::On(Phase::Followers).Add({this, [this] { runs.push_back("follow"); }});
    Loop::On(Phase::Arrange).Add({this, [this] { runs.push_back("arrange"); }});
  }
  List<std::string> runs;
};

using LoopTest = EngineTest;

TEST_F(LoopTest, WithoutAWindowTheFollowersWaitUntilSomethingLooks) {
  Loop::SetDrawsEveryFrame(false);
  Placement placement;
  Step(10);
  EXPECT_TRUE(placement.runs.empty());

  Loop::Present();
  Loop::Present();  // nothing has run since
  EXPECT_THAT(placement.runs, ElementsAre("follow", "arrange"));

  // A finger lands on what the screen shows after the frames that went unseen.
  Step(3);
  Input::Press({10, 10});
  Step();
  EXPECT_EQ(placement.runs.Count(), 4);
  // Placed already, when the release comes: it lands on that.
  Loop::Present();
  EXPECT_EQ(placement.runs.Count(), 6);
  Input::Release({10, 10});
  Step();
  EXPECT_EQ(placement.runs.Count(), 6);
}

TEST_F(LoopTest, WithAWindowTheFollowersRunInEveryFrame) {
  Placement placement;
  Step(3);
  EXPECT_EQ(placement.runs.Count(), 6);
  Loop::Present();
  EXPECT_EQ(placement.runs.Count(), 6);

  Loop::SetDrawsEveryFrame(false);
  Step(2);
  Loop::SetDrawsEveryFrame(true);  // catches up at once
  EXPECT_EQ(placement.runs.Count(), 8);
}

}  // namespace
}  // namespace engine
