#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

// The base of the tests that touch the engine. Each test gets a fresh run, and fails when it leaves a fault (an
// exception at a boundary, a missing asset) in the log that it did not take.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  static void Step(int frames = 1);
  static void RunFor(double seconds);
  // Ends the run and begins another, as a restart of the program does.
  void Restart();

  // A live instance of a template given as text.
  static engine::Ref<engine::Node> Spawn(std::string_view xml, engine::Ref<engine::Node> parent = {});
  // Adds a file such as "templates/Card.xml" to the content of this test.
  void AddContent(const std::filesystem::path& file, std::string_view text);

  // What was logged since the last call: the faults, or the plain errors.
  engine::List<std::string> TakeFaults() { return std::exchange(faults_, {}); }
  engine::List<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  void BeginRun();

  engine::List<std::string> faults_;
  engine::List<std::string> errors_;
  std::filesystem::path content_;
};
