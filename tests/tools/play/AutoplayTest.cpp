// The first marks of the game's pace, as the autoplayer meets them on a few seeds.

#include <gtest/gtest.h>

#include <sstream>

#include "data/save/GameData.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/GameWorld.h"
#include "play/Runner.h"

namespace play {
namespace {

TEST(AutoplayTest, TheFirstBillComesWithinThreeMinutesAndLevelTwoWithinTen) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::ostringstream output;
    Runner runner({.seed = seed}, output);
    runner.Game().Start();
    runner.Take(Script::Parse("pace", "gone Launcher 60").steps[0]);
    runner.Take(Script::Parse("pace", "autoplay 3").steps[0]);
    EXPECT_GE(GameWorld::Instance().BillsPaid(), 1);
    runner.Take(Script::Parse("pace", "autoplay 7").steps[0]);
    EXPECT_GE(GameData::Instance().GetPlayerLevel(), 2);
    EXPECT_NE(output.str().find("autoplay 10:00 level"), std::string::npos) << output.str();
  }
}

// The same seed, the same taps.
TEST(AutoplayTest, ASeedGivesTheSameRunEveryTime) {
  std::string runs[2];
  for (std::string& run : runs) {
    std::ostringstream output;
    Runner runner({.seed = 7}, output);
    runner.Run(Script::Parse("again", "gone Launcher 60\nautoplay 2\nstate"));
    run = output.str();
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// A run that ends in the middle of an errand closes what the errand opened.
TEST(AutoplayTest, ItLeavesNoPanelOpenAtTheEnd) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step :
       Script::Parse("tidy", "gone Launcher 60\nautoplay 6\nshow MenuPanel\nwait 1\ntap cell0\nwait 1").steps) {
    runner.Take(step);
  }
  const auto shown = [] { return Korvel::UIManager::Instance().GetCurrentShowPanel(); };
  ASSERT_TRUE(shown().Contains("FoodDetailPanel")) << output.str();
  runner.Take(Script::Parse("tidy", "autoplay 0.01").steps[0]);
  EXPECT_FALSE(shown().Contains("MenuPanel"));
  EXPECT_FALSE(shown().Contains("FoodDetailPanel"));
}

}  // namespace
}  // namespace play
