#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// How one run of the game is set up.
struct BootOptions {
  std::filesystem::path dataFolder;  // empty for a temporary one
  std::string serverUrl;             // empty for the server inside the process
  std::string scene = "Login";
  std::vector<std::filesystem::path> extraContent;
  bool debug = false;  // the developer's command panel on the home screen; never on in a player's build
};

// Readies content, player data and the way to the server, for the window, play scripts and tests alike. Throws an error
// fit for the player when the content is missing or the data folder is in use. engine::Shutdown undoes it.
void Prepare(const BootOptions& options);

// Loads the first scene, which starts the game.
void Start(const BootOptions& options);

inline void Boot(const BootOptions& options) {
  Prepare(options);
  Start(options);
}

}  // namespace app
