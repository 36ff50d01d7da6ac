/*
 * Drives the log console by simulated toolbar taps: two taps on an empty spot open it, then its
 * filter, save and clear buttons are pressed. The results are read from the saved file and from
 * the messages that remain.
 */
#include "framework/core/debug/LogHelp.h"

#include "engine/core/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "support/EngineTest.h"

namespace {

class LogHelpTest : public EngineTest {
 protected:
  // Taps the toolbar, `x` pixels from its left end.
  static void Tap(float x) {
    const engine::Vec2 point(x, engine::Screen::kHeight - 20);
    engine::Input::Press(point);
    // Press and release each get a frame of their own.
    Step();
    engine::Input::Release(point);
    Step();
  }
};

TEST_F(LogHelpTest, ADoubleTapOpensTheConsoleWhichSavesAndClearsWhatItsFilterShows) {
  constexpr float kClear = 40, kErrorFilter = 270, kSave = 450, kNothing = 900;
  // The file name is built from the local time: 05:06:07 UTC plus one hour on 4 March gives
  // 0304060607.
  engine::Clock::Freeze(engine::DateTime(2026, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc));
  engine::TimeZone::SetFixedOffset(engine::TimeSpan(1, 0, 0));
  const auto file = engine::DataFolder::Path() / "log_0304060607.txt";
  const auto console = engine::Node::Create("console")->AddComponent<Korvel::LogHelp>();
  engine::Log::Info("soup is served");
  engine::Log::Warning("soup is hot");

  Tap(kNothing);
  EXPECT_FALSE(console->isDrawGUI);
  Tap(kNothing);
  Tap(kErrorFilter);
  // The filter shows errors and none has been logged yet, so saving writes no file.
  Tap(kSave);
  EXPECT_FALSE(std::filesystem::exists(file));

  engine::Log::Error("soup is spilt");
  RunFor(1);
  Tap(kSave);
  EXPECT_THAT(engine::Content::Read(file), testing::StartsWith("soup is spilt\n"));
  Tap(kClear);
  ASSERT_EQ(console->Messages().Count(), 1);
  EXPECT_EQ(console->Messages()[0].condition, "soup is served");
}

}  // namespace
