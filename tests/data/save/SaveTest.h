#pragma once

#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "support/EngineTest.h"

// A save without the rest of the game.
class SaveTest : public EngineTest {
 protected:
  static constexpr const char* kUser = "player";

  void SetUp() override {
    engine::DataFolder::Set(folder_.Path());
    engine::Clock::Freeze({2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc});
    Save().LoadGameData(kUser);
  }
  static GameData& Save() { return GameData::Instance(); }
  static void PassDays(double days) { engine::Clock::Advance(engine::TimeSpan::FromDays(days)); }
  // Whatever was not written is lost. `meanwhile` runs while the game is closed.
  void Relaunch(const std::function<void()>& meanwhile = {}) {
    const engine::DateTime now = engine::Clock::UtcNow();
    Restart();
    engine::DataFolder::Set(folder_.Path());
    engine::Clock::Freeze(now);
    if (meanwhile) meanwhile();
    Save().LoadGameData(kUser);
  }

 private:
  engine::TemporaryFolder folder_;
};
