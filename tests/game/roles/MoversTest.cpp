/*
 * Checks movement at two levels: one mover stepped along a short path, and the passers-by that the
 * patrol manager sends out, replaces and stops sending.
 */
#include "game/restaurant/guests/Customer.h"
#include "game/roles/movers/LineMover.h"
#include "game/roles/patrol/PatrolManager.h"
#include "support/GameTest.h"

namespace {

using MoversTest = GameTest;

TEST_F(MoversTest, ALineMoverEndsExactlyOnItsLastNodeAndSaysSoOnce) {
  const engine::Ref<engine::Node> node = engine::Node::Create("walker");
  LineMover& mover = *Core::Entity::Pop<LineMover>();
  mover.InitComponent(node, node, nullptr);
  mover.SetSpeed(7);
  int ends = 0;
  // This walk is replaced before it runs. Its callback adds 100, so a final count of 1 proves both
  // that it never fired and that the path's own callback fired once.
  mover.SetDestination({9, 9, 0}, DestinationDir::None, [&] { ends += 100; });
  mover.SetPath({DestinationNode({1, 0, 0}, DestinationDir::Right), DestinationNode({0, -1, 0})}, [&] { ++ends; });
  RunFor(1);

  EXPECT_EQ(ends, 1);
  EXPECT_EQ(node->Position(), engine::Vec3(0, -1, 0));
  // The last leg runs from (1, 0) to (0, -1), left and down, and sets the direction though its
  // node names none.
  EXPECT_EQ(mover.dir(), DestinationDir::LeftF45);
  EXPECT_LT(node->LocalScale().x, 0);
}

TEST_F(MoversTest, PassersByLeaveAtTheEndOfTheirPathAndOthersFollow) {
  const auto walking = [] { return PatrolManager::Instance().GetNode().GetComponentsInChildren<Customer>(); };
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !walking().empty(); }, 20));
  const engine::Lease<Customer> first = walking().front();
  EXPECT_TRUE(playthrough.WaitUntil([&] { return !first; }, 60));
  EXPECT_FALSE(walking().empty());

  // With no newcomers, those still walking get 20 seconds to leave.
  PatrolManager::Instance().StopPlay();
  RunFor(20);
  EXPECT_TRUE(walking().empty());
}

}  // namespace
