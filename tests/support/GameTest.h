#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "online/launcher/Launcher.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Playthrough.h"

// The base of the tests that need the real game: launched on an empty data folder, signed up at the server inside the
// process, and in the main scene with its save loaded. Whatever lets a frame pass throws when the game logs a fault.
class GameTest : public ::testing::Test {
 protected:
  GameTest() = default;
  explicit GameTest(play::Options options) : playthrough(std::move(options)) {}

  void SetUp() override { Boot(); }

  // Starts the game, also after `playthrough.Quit()`, and waits for the loading screen to go.
  void Boot() {
    playthrough.Start([this] { Prepare(); });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = closesGuides;  // or her stories would take the camera and the taps
  }
  // Runs just before the first scene loads, at every boot: the moment for ProvideTable.
  virtual void Prepare() {}
  void Restart() {
    playthrough.Quit();
    Boot();
  }
  void AwaitPlaying() {
    const auto isPlaying = [] { return game::state() == GameState::Playing && !Launcher::Find(); };
    if (!playthrough.WaitUntil(isPlaying, 15)) throw engine::Error("the game did not get past its loading screen");
  }
  // These take a node's name as play scripts write it, and throw when it does not show in time.
  void Await(const std::string& name) {
    if (!playthrough.WaitUntil([&] { return !play::FindShown(name).empty(); }, 10))
      throw engine::Error(name + " did not appear");
  }
  void Tap(const std::string& name) {
    Await(name);
    RunFor(0.5f);
    const std::optional<engine::Vec2> point = play::FindTapPoint(name);
    if (!point) throw engine::Error(name + " cannot be reached by a tap");
    playthrough.Tap(*point);
  }
  // A mouse's click, at once: its press and release reach the game within one frame, as a desktop's do.
  void Click(const std::string& name) {
    const std::optional<engine::Vec2> point = play::FindTapPoint(name);
    if (!point) throw engine::Error(name + " cannot be reached by a click");
    engine::Input::Press(*point);
    engine::Input::Release(*point);
    Step();
  }
  void Step(int frames = 1) { playthrough.Step(frames); }
  void RunFor(float seconds) { playthrough.Wait(seconds); }

  play::Playthrough playthrough{play::Options()};
  bool closesGuides = true;
};
