/*
 * Runs short scripts through a Runner and checks which line its errors name, what outlives a
 * restart, and what the state line reports. Commands added with Define let a script fail on
 * purpose or run test code between its steps. The error and restart tests boot the Preview scene,
 * while the boss count boots without that option and waits for the launcher to go.
 */
#include "play/Runner.h"

#include <gmock/gmock.h>

#include <sstream>

#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Ptr.h"
#include "engine/services/Clock.h"
#include "engine/storage/Settings.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "play/Commands.h"

namespace play {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Options InPreview() { return {.boot = {.scene = "Preview"}}; }

TEST(RunnerTest, AWrongOrFailingLineIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"fault\n\n# note\njump 3", "test:4: unknown command \"jump\""},
      {"drag 1 2", "test:1: usage: drag X1 Y1 X2 Y2"},
      {"wait 1\nwait soon", "test:2: \"soon\" is not a number"},
      {"tap 5000 1", "test:1: the point is off the screen"},
      {"until Nowhere 0.1", "test:1: Nowhere did not appear"},
      {"gone \"Main Camera\" 0.1", "test:1: Main Camera is still there"},
      {"tap Nowhere", "test:1: Nowhere is not there"},
      {"restart\nfault\nwait 1", "test:2: no row 7"},
  };
  for (const auto& [source, message] : cases) {
    std::ostringstream output;
    Runner runner(InPreview(), output);
    runner.Define("fault", [](Playthrough&, const Step&) { engine::Log::Missing("no row 7"); });
    // Parsed outside the checked call: every expected error has to come from Run, the unknown
    // command's included.
    const Script script = Script::Parse("test", source);
    EXPECT_THAT([&] { runner.Run(script); }, ThrowsMessage<StepError>(HasSubstr(message)));
  }
}

// The expected time holds both the two seconds waited and the time away, so a restart that set the
// clock back would fail here.
TEST(RunnerTest, ClockAndDataCarryOverARestart) {
  Playthrough playthrough(InPreview());
  playthrough.Start();
  engine::Settings::SetInt("visits", 3);
  playthrough.Wait(2);
  playthrough.Away(5);
  playthrough.Restart();
  EXPECT_EQ(engine::Clock::UnixSeconds(), engine::DateTime::Parse("2026-01-05T14:00:02Z").UnixSeconds());
  EXPECT_EQ(engine::Settings::GetInt("visits"), 3);
}

// The state line counts the bosses beaten on the open street map, whatever way the map keeps its ladder.
TEST(RunnerTest, TheStateCountsTheStreetBossesBeaten) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  std::string states;
  runner.Define("note", [&](Playthrough&, const Step&) {
    for (const int beaten : {0, 1, 3}) {
      auto map = engine::MakeShared<MonopolyMapData>(1);
      map->_bossIndex = beaten * 2;  // two entries of the boss list to a boss
      MonopolyMapMgr::Instance().SetOpenMapData(map);
      states += StateLine() + "\n";
    }
    // The manager is a singleton, so the made-up map is taken out again before the run goes on.
    MonopolyMapMgr::Instance().SetOpenMapData(nullptr);
  });
  runner.Run(Script::Parse("bosses", "gone Launcher 60\nnote"));
  // The comma ends the number, so that 1 cannot match 10.
  for (const char* count : {"\"map_bosses\":0,", "\"map_bosses\":1,", "\"map_bosses\":3,"})
    EXPECT_THAT(states, HasSubstr(count));
}

}  // namespace
}  // namespace play
