/*
 * Gives each test its own run of the engine, with a log listener that sorts messages into the
 * lists that the test takes from and the destructor checks.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Content.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"

void RegisterEngineTypes();
void REGISTER_PROGRAM_TYPES();

using namespace engine;

EngineTest::EngineTest() {
  RegisterEngineTypes();
  REGISTER_PROGRAM_TYPES();
  BeginRun();
}

EngineTest::~EngineTest() {
  Shutdown();
  if (!content_.empty()) std::filesystem::remove_all(content_);
  EXPECT_THAT(faults_, testing::IsEmpty());
}

void EngineTest::BeginRun() {
  Log::OnMessage().Add([this](LogKind kind, std::string_view message) {
    // Kinds above Error fail the test unless taken; a plain Error is only kept for TakeErrors.
    if (kind >= LogKind::Error) (kind == LogKind::Error ? errors_ : faults_).emplace_back(message);
  });
  // Mounts again, after a restart, what AddContent wrote earlier.
  if (!content_.empty()) Content::Mount(content_);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) Loop::Step(kFrame);
}

// Rounds to whole frames: 0.5 s is 30 steps, 0.005 s none.
void EngineTest::RunFor(double seconds) { Step(RoundToInt(seconds / kFrame)); }

void EngineTest::Restart() {
  Shutdown();
  BeginRun();
}

Ref<Node> EngineTest::Spawn(std::string_view xml, Ref<Node> parent) { return Templates::Parse(xml)->Clone(parent); }

void EngineTest::AddContent(const std::filesystem::path& file, std::string_view text) {
  // The process id keeps test processes running side by side apart, while further files of one
  // test join the same folder.
  content_ = std::filesystem::temp_directory_path() / fmt::format("bistro-test-content-{}", getpid());
  std::filesystem::create_directories((content_ / file).parent_path());
  std::ofstream(content_ / file, std::ios::binary) << text;
  Content::Mount(content_);
}
