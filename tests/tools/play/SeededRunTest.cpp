// A seeded run ends in the same state whether each of its frames is laid out for the screen or only those that
// something looks at: what only the picture and a finger see never changes the game.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "engine/core/TextCodec.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleManager.h"
#include "play/Commands.h"
#include "play/Runner.h"

namespace play {
namespace {

// The state line and where every guest and member of staff stands, once the full restaurant has run a while.
std::string PlayFullRestaurant(bool everyFrameLaidOut) {
  std::ostringstream output;
  Runner runner({.seed = 5}, output);
  std::optional<ScreenWatched> watched;
  std::string ending;
  runner.Define("watch", [&](Playthrough&, const Step&) { watched.emplace(); });
  runner.Define("note", [&](Playthrough&, const Step&) {
    ending = StateLine();
    for (const auto& role : RoleManager::Instance().Roles()) ending += "\n" + engine::ToText(role->GetNode().Position());
  });
  const std::string watch = everyFrameLaidOut ? "watch\n" : "";
  runner.Run(Script::Parse("seeded", "gone Launcher 60\nfurnish\n" + watch + "wait 120\nnote"));
  return ending;
}

TEST(SeededRunTest, EndsTheSameWhetherEveryFrameIsLaidOutOrNot) {
  const std::string laidOutWhenLooked = PlayFullRestaurant(false);
  EXPECT_GT(std::count(laidOutWhenLooked.begin(), laidOutWhenLooked.end(), '\n'), 40) << laidOutWhenLooked;
  EXPECT_EQ(laidOutWhenLooked, PlayFullRestaurant(true));
}

}  // namespace
}  // namespace play
