#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "support/EngineTest.h"

// A save without the rest of the game.
class SaveTest : public EngineTest {
 protected:
  static constexpr const char* kUser = "player";

  void SetUp() override {
    engine::DataFolder::Set(Folder());
    engine::Clock::Freeze({2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc});
    Save().LoadGameData(kUser);
  }
  static GameData& Save() { return GameData::Instance(); }
  static void PassDays(double days) { engine::Clock::Advance(engine::TimeSpan::FromDays(days)); }
  // Whatever was not written is lost. `meanwhile` runs while the game is closed.
  void Relaunch(const std::function<void()>& meanwhile = {}) {
    const engine::DateTime now = engine::Clock::UtcNow();
    Restart();
    engine::DataFolder::Set(Folder());
    engine::Clock::Freeze(now);
    if (meanwhile) meanwhile();
    Save().LoadGameData(kUser);
  }
  // Moves the save to a folder held in memory, where the system has one, and starts the game there afresh. For tests
  // that write the save hundreds of times: they check what the game reads back, not what the disk keeps.
  void KeepTheSaveInMemory() {
    const char* const memory = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
    std::string name =
        (memory ? std::filesystem::path(memory) : std::filesystem::temp_directory_path()) / "bistro-XXXXXX";
    ASSERT_TRUE(mkdtemp(name.data())) << name;
    memoryFolder_ = name;
    Relaunch();
  }
  ~SaveTest() override {
    std::error_code ignored;
    if (!memoryFolder_.empty()) std::filesystem::remove_all(memoryFolder_, ignored);
  }

 private:
  const std::filesystem::path& Folder() const { return memoryFolder_.empty() ? folder_.Path() : memoryFolder_; }

  engine::TemporaryFolder folder_;
  std::filesystem::path memoryFolder_;
};
