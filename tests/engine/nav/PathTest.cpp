/*
 * Sends an agent over a small walkable ground and checks where it ends, how far it walks and that
 * it keeps off obstacles, also while the ground changes. WalkTo sets a target and steps until the
 * agent reports the end, and leaves the frame counts in the fixture for the test to read. Further
 * tests question the graph and the colliders directly.
 */
#include "engine/nav/Collider.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathGraph.h"
#include "engine/services/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A room of 10 by 10 with a table in the middle, and a separate island to its right.
class PathTest : public EngineTest {
 protected:
  // Walks until the agent reports the end, checking that it keeps out of the table.
  Vec2 WalkTo(Vec2 target) {
    agent->SetDestination(target);
    // Even a target where the agent already stands must not count as reached before a frame has
    // run.
    EXPECT_FALSE(agent->ReachedEndOfPath());
    for (frames = 0; frames < 600 && !agent->ReachedEndOfPath(); ++frames) {
      Step();
      framesInTable += table->Contains(walker->Position());
    }
    EXPECT_TRUE(agent->ReachedEndOfPath());
    return walker->Position();
  }

  Ref<Node> room = Spawn(R"(<Node><PathGraph/>
    <BoxCollider name="floor" size="10,10" ground="Walkable"/>
    <BoxCollider name="island" pos="9,0" size="4,4" ground="Walkable"/>
    <PolygonCollider name="table" points="-1,-2 1,-2 1,2 -1,2" ground="Obstacle"/>
    <PathAgent name="walker" pos="-4,0,7" maxSpeed="4"/></Node>)");
  // Members are initialized in the order they are declared, so the room must come before all that
  // is looked up in it.
  Ref<PathGraph> graph = room->GetComponent<PathGraph>();
  Ref<Collider> table = room->Find("table")->GetComponent<Collider>();
  Ref<Node> walker = room->Find("walker");
  Ref<PathAgent> agent = walker->GetComponent<PathAgent>();
  int frames = 0;
  int framesInTable = 0;
};

TEST_F(PathTest, WalksRoundAnObstacleByAShortWay) {
  Step();
  EXPECT_FALSE(agent->ReachedEndOfPath());
  EXPECT_EQ(WalkTo({4, 0}), Vec2(4, 0));
  EXPECT_EQ(framesInTable, 0);
  // The speed times the time is the distance walked. The tightest way over two table corners is
  // 3.6 + 2 + 3.6 = 9.2, and keeping some clearance adds a little.
  EXPECT_NEAR(frames * kFrame * agent->maxSpeed, 9.6, 0.5);
  EXPECT_EQ(walker->Position().z, 7);
}

TEST_F(PathTest, AlwaysReportsTheEndOfItsWalk) {
  // The table spans -1 to 1 across, so the targets at 0 and 0.7 lie in it. The floor ends at 5 and
  // the island begins at 7, so a target on the island leaves the agent at the floor's edge.
  const struct {
    Vec2 from, to, end;
  } walks[] = {
      {{-4, 0}, {-4, 0}, {-4, 0}},       // where it stands
      {{0, 0}, {0, 0}, {0, 0}},          // where it sits
      {{-4, 0}, {0.7f, 0}, {1.15f, 0}},  // blocked
      {{0.7f, 0}, {4, 0}, {4, 0}},       // up from a seat
      {{-4, 0}, {9, 0}, {5, 0}},         // out of reach
      {{-4, 0}, {-4, 900}, {-4, 5}},     // off the map
  };
  for (const auto& walk : walks) {
    walker->SetPosition(walk.from);
    EXPECT_LT(glm::distance(WalkTo(walk.to), walk.end), 0.2f) << ToText(walk.to);
  }
  graph->SetEnabled(false);
  // Without a graph the agent goes straight to its target, over the gap.
  EXPECT_EQ(WalkTo({9, 0}), Vec2(9, 0));
}

TEST_F(PathTest, StaysWhereItIsPutAndWhileDisabled) {
  WalkTo({-3, 0});
  walker->SetPosition(Vec2(9, 0));
  Step(5);
  agent->SetEnabled(false);
  EXPECT_TRUE(agent->ReachedEndOfPath());

  agent->SetDestination({10, 1});
  agent->SearchPath();
  Step(5);
  std::vector<Vec3> path;
  agent->GetRemainingPath(path);
  // A disabled agent still answers with a straight line from where it stands, at its own depth.
  EXPECT_THAT(path, testing::ElementsAre(Vec3(9, 0, 7), Vec3(10, 1, 7)));
  EXPECT_FALSE(agent->ReachedEndOfPath());
}

TEST_F(PathTest, FollowsChangesOfTheGround) {
  EXPECT_GT(graph->FindPath({-4, 0}, {4, 0}).size(), 1);
  table->SetEnabled(false);
  graph->UpdateArea(table->Bounds());
  // A path lists the corners still ahead without the start, so a straight way has just one.
  EXPECT_EQ(graph->FindPath({-4, 0}, {4, 0}).size(), 1);

  agent->SetDestination({4, 0});
  // The agent is now on its way straight through the place where the table returns, and must turn
  // aside while the scan still runs.
  Step(3);
  table->SetEnabled(true);
  graph->ScanAsync();
  EXPECT_TRUE(graph->IsScanning());
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    EXPECT_FALSE(table->Contains(walker->Position()));
  }
  EXPECT_FALSE(graph->IsScanning());
  EXPECT_TRUE(agent->ReachedEndOfPath());
}

TEST_F(PathTest, WaysThroughClutterNeverCrossIt) {
  RandomStream random(1);
  const auto anywhere = [&] { return Vec2{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)}; };
  for (int i = 0; i < 25; ++i) {
    Spawn(R"(<PolygonCollider points="-0.6,0 0,-0.3 0.6,0 0,0.3" ground="Obstacle"/>)")->SetPosition(anywhere());
  }
  const auto obstacles = Collider::All().Where([](const auto& each) { return each->ground == Ground::Obstacle; });
  for (int i = 0; i < 30; ++i) {
    // A random point may lie inside an obstacle, so the start is moved to walkable ground first.
    Vec2 at = graph->NearestWalkable(anywhere());
    for (const Vec2& corner : graph->FindPath(at, anywhere())) {
      while (at != corner) {
        // Sampling every 0.1 also finds a crossing between two corners, and the step lands exactly
        // on the corner, which ends the loop.
        at = MoveTowards(at, corner, 0.1f);
        ASSERT_FALSE(obstacles.Any([&](const auto& each) { return each->Contains(at); })) << ToText(at);
      }
    }
  }
}

TEST_F(PathTest, CollidersFollowTheirNodes) {
  const Ref<Node> hook = Spawn(R"(<PolygonCollider pos="20,0" scale="2" points="0,0 2,0 2,1 1,1 1,2 0,2"/>)");
  EXPECT_EQ(hook->GetComponent<Collider>()->Bounds(), (Rect{{20, 0}, {24, 4}}));
  EXPECT_EQ(Collider::AllAt({21, 3}).Count(), 1);
  // The point lies within the bounds but in the notch: less the offset and halved it is (1.5,
  // 1.5), outside the L shape.
  EXPECT_EQ(Collider::AllAt({23, 3}).Count(), 0);
  EXPECT_EQ(Collider::AllAt({0, 0}).Count(), 2);
  hook->SetActive(false);
  EXPECT_EQ(Collider::AllAt({21, 3}).Count(), 0);
}

}  // namespace
}  // namespace engine
