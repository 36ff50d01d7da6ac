/*
 * Walks a role spawned from inline markup through queued destination nodes, stepping frames by
 * hand, and checks travel time, final position, facing, and that a stop with the queue cleared
 * ends the walk.
 */
#include "engine/nav/PathAgent.h"
#include "support/EngineTest.h"
#include "ui/story/PlotPanel.h"

namespace {

// A portrait that walks, with no path graph about: it goes straight from node to node.
class PlotRoleWalkTest : public EngineTest {
 protected:
  PlotRoleWalkTest() {
    engine::Register<PlotRole>("PlotRole");
    role =
        Spawn(R"(<Node><PathAgent/><PlotRole skeletonAnim="#figure" aiPath="#self"/><UiFigure name="figure"/></Node>)")
            ->GetComponent<PlotRole>();
  }

  engine::Vec2 Position() const { return role->GetNode().Position(); }
  // Steps until the queue is walked, and answers the seconds that took.
  double WalkToTheEnd() {
    double seconds = 0;
    // The 30-second cap ends the loop if the role never arrives, so a stuck walk fails the
    // caller's time check instead of hanging.
    for (; !role->IsReachedEnd() && seconds < 30; seconds += kFrame) Step();
    return seconds;
  }

  engine::Ref<PlotRole> role;
};

TEST_F(PlotRoleWalkTest, WalksItsQueueInOrderAtItsSpeedAndFacesAsTheLastNodeSays) {
  role->SetSpeed(2);
  role->AddDestinationNode(DestinationNode({3.2f, 0, 0}, DestinationDir::Right));
  role->AddDestinationNode(DestinationNode({3.2f, 3.2f, 0}, DestinationDir::Left));
  role->AiPathBegin();
  // This step falls outside the measured time, which therefore runs a frame short; the 0.1
  // tolerance below absorbs that.
  Step();
  EXPECT_FALSE(role->IsReachedEnd());

  const double seconds = WalkToTheEnd();
  EXPECT_NEAR(seconds, 2, 0.1) << "6.4 units at twice 1.6 a second";
  EXPECT_LT(glm::distance(Position(), {3.2f, 3.2f}), 0.01f);
  Step(2);
  EXPECT_EQ(role->RoleDir(), DestinationDir::Left);
  EXPECT_LT(role->GetNode().LocalScale().x, 0) << "a leftward facing mirrors it";
}

TEST_F(PlotRoleWalkTest, StoppingWithTheQueueClearedStandsStill) {
  role->AddDestinationNode(DestinationNode({5, 0, 0}));
  role->AddDestinationNode(DestinationNode({5, 5, 0}));
  role->AiPathBegin();
  RunFor(1);
  const float walked = Position().x;
  // Without real movement before the stop, the standing-still check below would pass for a role
  // that never set off.
  ASSERT_GT(walked, 1);
  role->AiPathStop(/*clearQueue=*/true);
  RunFor(2);
  EXPECT_NEAR(Position().x, walked, 0.05f);
  EXPECT_TRUE(role->IsReachedEnd());
  EXPECT_EQ(role->RoleDir(), DestinationDir::None);
}

}  // namespace
