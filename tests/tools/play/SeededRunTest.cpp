// A seeded run ends in the same state whether each of its frames is laid out for the screen or only those that
// something looks at: what only the picture and a finger see never changes the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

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
    for (const auto& role : RoleManager::Instance().Roles())
      ending += "\n" + engine::ToText(role->GetNode().Position());
  });
  const std::string watch = everyFrameLaidOut ? "watch\n" : "";
  runner.Run(Script::Parse("seeded", "gone Launcher 60\nfurnish\n" + watch + "wait 120\nnote"));
  return ending;
}

// The state line and where the restaurant's people stand at each `note` of the script.
std::string PlayNoting(const std::string& script, bool everyFrameLaidOut, uint64_t seed = 5) {
  std::ostringstream output;
  Runner runner({.seed = seed, .everyFrame = everyFrameLaidOut}, output);
  std::string notes;
  runner.Define("note", [&](Playthrough&, const Step&) {
    notes += StateLine() + "\n";
    for (const auto& role : RoleManager::Instance().Roles()) notes += engine::ToText(role->GetNode().Position()) + "\n";
  });
  runner.Run(Script::Parse("seeded", script));
  return notes;
}

TEST(SeededRunTest, EndsTheSameWhetherEveryFrameIsLaidOutOrNot) {
  const std::string laidOutWhenLooked = PlayFullRestaurant(false);
  EXPECT_GT(std::count(laidOutWhenLooked.begin(), laidOutWhenLooked.end(), '\n'), 40) << laidOutWhenLooked;
  EXPECT_EQ(laidOutWhenLooked, PlayFullRestaurant(true));
}

// Through the street (its story, two rolls with their walks, a battle) and the market, by the taps and waits of a
// script, which look only when a step ends.
TEST(SeededRunTest, TheStreetAndTheMarketEndTheSameWhetherEveryFrameIsLaidOutOrNot) {
  const std::string script = R"(gone Launcher 60
furnish
autoplay 0.1
wait 1
settle
until MonopolyStartPanel 10
gone MonopolyStartPanel 10
until PlotPanel
wait 6
tap PlotPanel/page
wait 6
tap PlotPanel/page
wait 6
tap PlotPanel/page
gone PlotPanel
until GuidePanel/screen 10
wait 3
tap GuidePanel/screen
wait 3
tap GuidePanel/screen
wait 3
tap GuidePanel/screen
wait 3
tap MonopolyPanel/roll
wait 10
tap MonopolyPanel/roll
wait 10
note
battle 2
until BattleSelectRolePanelNew/oneTap
tap BattleSelectRolePanelNew/oneTap
tap BattleSelectRolePanelNew/start
until BattlePanel/speed 20
tap BattlePanel/speed
until BattleWinPanel/confirm 120
tap BattleWinPanel/confirm
gone BattleWinPanel
show MarketPanel
wait 1
market-moves 20
wait 2
back
wait 1
back
wait 30
note)";
  const std::string laidOutWhenLooked = PlayNoting(script, false);
  // The rolls walked the token onto scoring squares.
  EXPECT_NE(laidOutWhenLooked.find("\"street_map\":1,\"map_score\":"), std::string::npos) << laidOutWhenLooked;
  EXPECT_EQ(laidOutWhenLooked.find("\"map_score\":0,"), std::string::npos) << laidOutWhenLooked;
  EXPECT_GT(std::count(laidOutWhenLooked.begin(), laidOutWhenLooked.end(), '\n'), 40) << laidOutWhenLooked;
  EXPECT_EQ(laidOutWhenLooked, PlayNoting(script, true));
}

// Bills that the player settles by tapping their bubbles over the world, where the layout check finds them. The stall
// comes once a table has waited on its bill a while; how soon after autoplay that is depends on the bills it paid.
TEST(SeededRunTest, TapsOnBubblesEndTheSameWhetherEveryFrameIsLaidOutOrNot) {
  const std::string script = R"(gone Launcher 60
autoplay 2.3
until HomePanel/stalled 120
until PayBillHudItem[1] 60
settle
wait 1
settle
layout
tap PayBillHudItem/bubble
until BillPanel/earn
back
gone BillPanel
until PayBillHudItem[1] 1
tap HomePanel/stalled
wait 2
settle
wait 1
settle
tap PayBillHudItem/bubble
tap BillPanel/pay
gone BillPanel
wait 5
note)";
  const std::string laidOutWhenLooked = PlayNoting(script, false, 1);
  EXPECT_NE(laidOutWhenLooked.find("\"bills\":4,"), std::string::npos) << laidOutWhenLooked;
  EXPECT_EQ(laidOutWhenLooked, PlayNoting(script, true, 1));
}

}  // namespace
}  // namespace play
