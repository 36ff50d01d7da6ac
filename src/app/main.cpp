/*
 * Turns the command line into boot options, plays until the window's loop returns, and shuts the
 * engine down. An exception from the game ends as one line on the error stream and a failing exit
 * status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Boot.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Window.h"
#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/services/DataFolder.h"

namespace {

constexpr const char* kTitle = "Bistro Street";

void Play(app::BootOptions options) {
  // Prepare takes an empty folder as a wish for a temporary one, which would not keep a player's
  // saves.
  if (options.dataFolder.empty()) options.dataFolder = engine::DataFolder::UserDefault();
  app::Prepare(options);
  engine::Window window(kTitle, engine::Sprite::Find("bistro-street"), engine::Sprite::Find("ui_letterbox"));
  engine::Audio::OpenDevice();
  app::Start(options);
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  app::BootOptions options;
  CLI::App cli("Bistro Street: run a little restaurant, and make it the talk of the street.", "bistro");
  cli.set_version_flag("--version", fmt::format("{} {}", kTitle, engine::Application::Version()));
  cli.add_option("--data", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
  cli.add_option("--server", options.serverUrl, "A bistro-server to use in place of the built-in one")
      ->type_name("URL");
  cli.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME")->group("For developers");
  cli.add_flag("--debug", options.debug, "Shows the developer's command panel on the home screen")
      ->group("For developers");
  cli.add_option("--content", options.extraContent, "A folder to lay over the content")
      ->type_name("DIR")
      ->group("For developers");
  // Returns from main at once on --help, --version or a bad argument, before anything is booted.
  CLI11_PARSE(cli, argc, argv);

  int status = EXIT_SUCCESS;
  try {
    Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bistro: {}\n", error.what());
    status = EXIT_FAILURE;
  }
  // Reached after a failure too; by then Play has ended and its window is destroyed.
  engine::Shutdown();
  return status;
}
