#pragma once

#include <filesystem>
#include <string>

#include "play/Playthrough.h"

namespace bench {

// The game past its loading screen with everything bought and every post held, left to run until the tables are
// busy. Each benchmark makes its own and shuts the game down with it.
class FullRestaurant {
 public:
  // Long enough for the guests to reach every table, and for the kitchen to be busy.
  static constexpr float kFillingSeconds = 180;

  // Without a data folder, a fresh temporary one. `language` is the device's, as bistro-play's --lang takes it.
  explicit FullRestaurant(const std::filesystem::path& data = {}, const std::string& language = "en");

  play::Playthrough& Game() { return game_; }
  // Guests and staff on the map, clones among them.
  static int People();

 private:
  play::Playthrough game_;
};

// Past the login, with the loading screen gone.
bool IsPlaying();
// Starts the game and waits until it is playing. False when that takes too long.
bool AwaitPlaying(play::Playthrough& game);

// The resident memory of the process, in MiB.
double ResidentMiB();

}  // namespace bench
