#include "game/progress/tasks/StoryTaskManager.h"
#include "game/roles/GuideRole.h"
#include "support/GameTest.h"

namespace {

using StoryGuideTest = GameTest;

TEST_F(StoryGuideTest, TheGuideWalksToASpotThatIsInLineWithHer) {
  StoryTaskManager& story = StoryTaskManager::Instance();
  const auto walkTo = [&](engine::Vec2 spot) {
    story.GuideRoleMove({spot.x, spot.y});
    const engine::Node& guide = story.guideRole->GetNode();
    EXPECT_TRUE(guide.IsActiveSelf());
    return playthrough.WaitUntil([&] { return glm::distance(engine::Vec2(guide.Position()), spot) < 0.3f; }, 60);
  };
  ASSERT_TRUE(walkTo({-5.82f, -4.82f}));
  EXPECT_TRUE(walkTo({story.guideRole->GetNode().Position().x, -5.6f}));
}

}  // namespace
