#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Templates.h"
#include "framework/ui/panels/UIManager.h"
#include "play/Playthrough.h"

// The interface on an empty stage, with texts, cameras and sound but no save.
class StageTest : public ::testing::Test {
 protected:
  static play::Options StageOptions() {
    play::Options options;
    options.boot.scene = "Preview";
    options.boot.extraContent = {TEST_CONTENT_DIR};
    return options;
  }

  void SetUp() override { playthrough.Start(); }
  static Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
  // An instance of a template given as text, on the canvas.
  static engine::Node& Place(std::string_view xml) { return *engine::Templates::Parse(xml)->Clone(Panels().GetNode()); }

  play::Playthrough playthrough{StageOptions()};
};
