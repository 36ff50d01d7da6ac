/*
 * Runs one play script from the command line and reports the outcome as the exit code. main binds
 * the arguments into play::Options, loads the script and hands both to Play, whose Runner writes
 * to standard output. A play::StepError ends in Play, which also tries to save a screenshot; other
 * standard exceptions reach the handler in main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "play/Runner.h"

namespace {

// The limit is inclusive and holds for each side: 16384 passes, 16385 doesn't.
constexpr int kLargestWindow = 16384;

void SaveFailureShot(const play::Script& script) {
  // Without a camera there is no picture to take, so such a failure leaves only its message.
  if (engine::Camera::All().empty()) return;
  // The stem drops folder and extension, so scripts/lunch.txt gives lunch-failure.png in the
  // working directory.
  const auto file = std::filesystem::absolute(std::filesystem::path(script.name).stem() += "-failure.png");
  engine::Camera::CaptureScreen().SavePng(file);
  fmt::print(stderr, "The screen at the failure: {}\n", file.string());
}

bool Play(const play::Options& options, const play::Script& script) {
  // Declared outside the try, so that the runner still exists while the handler takes the
  // screenshot.
  play::Runner runner(options, std::cout);
  try {
    runner.Run(script);
    return true;
  } catch (const play::StepError& error) {
    fmt::print(stderr, "{}\n", error.what());
    SaveFailureShot(script);
    return false;
  }
}

// A size such as 1280x1100, in real pixels.
std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
  int width = 0, height = 0;
  char by = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: 1280x1100 fills three fields and
  // passes, 1280x1100px fills four and is refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || by != 'x') return std::nullopt;
  if (width < 1 || height < 1 || width > kLargestWindow || height > kLargestWindow) return std::nullopt;
  return std::pair(width, height);
}

}  // namespace

int main(int argc, char** argv) {
  play::Options options;
  std::string file;
  std::string window;
  CLI::App cli("Plays Bistro Street from a script, without a window. See docs/play-scripts.md.", "bistro-play");
  // Applies only to options added afterwards, so it has to come first.
  cli.option_defaults()->always_capture_default();
  cli.add_option("script", file, "The script, or - for standard input")->required();
  cli.add_option("--seed", options.seed, "Seeds all chance");
  cli.add_option("--data", options.boot.dataFolder, "The player's data; without it, a fresh folder")->type_name("DIR");
  cli.add_option("--lang", options.language, "The device's language: en, zh, zh-Hant, ja, ko or th");
  cli.add_option("--clock", options.clock, "The time at the start");
  cli.add_option("--server", options.boot.serverUrl, "A bistro-server to use")->type_name("URL");
  cli.add_option("--scene", options.boot.scene, "The scene to start in")->type_name("NAME");
  cli.add_flag("--every-frame", options.everyFrame, "Lays out every frame as a window does, not only what is looked at")
      ->group("For developers");
  cli.add_option("--window", window, "Plays as shown in a window of that size, such as 1280x1100")
      ->type_name("WxH")
      ->check([](const std::string& size) { return WindowSize(size) ? "" : "a size such as 1280x1100"; })
      ->group("For developers");
  cli.add_flag("--debug", options.boot.debug, "Shows the developer's command panel on the home screen")
      ->group("For developers");
  cli.add_option("--content", options.boot.extraContent, "A folder to lay over the content")
      ->type_name("DIR")
      ->allow_extra_args(false);
  CLI11_PARSE(cli, argc, argv);
  // Without --window the text doesn't parse, and the options keep the width and height they had.
  if (const auto size = WindowSize(window)) std::tie(options.windowWidth, options.windowHeight) = *size;

  try {
    return Play(options, play::Script::Load(file)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bistro-play: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
