#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "play/Playthrough.h"

namespace engine {
class DrawList;
}

namespace bench {

// The window that the figures are given for: half the design screen.
constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr float kWindowScale = 0.5f;

// The game past its loading screen with everything bought and every post held, left to run until the tables are
// busy. A benchmark makes its own and shuts the game down with it, or takes the shared one.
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

// One full restaurant for the benchmarks that only play on in it (the street, the market, a battle), made by the first
// that asks. A process runs one game at a time, so it is shut down before any other benchmark starts a game.
FullRestaurant& SharedRestaurant();
void ReleaseSharedRestaurant();

// The lists of one frame, as the window of the figures would draw them.
void BuildDrawLists(engine::DrawList& list);
// Draws the screen until its pictures are done and then waits for the art that the atlas draws ahead once they are,
// as the seconds before a player's first tap leave it.
void SettleArt(engine::DrawList& list);
// Waits for the pixels of the list's textures, as a display does before it draws from them.
void AwaitPixels(const engine::DrawList& list);

// Past the login, with the loading screen gone.
bool IsPlaying();
// Starts the game, once the shared restaurant is shut down, and waits until it is playing. False when that takes too
// long.
bool AwaitPlaying(play::Playthrough& game);

// The processor time of every thread of the process so far, in seconds: the rasteriser's and the painters' as well as
// the game's.
double ProcessSeconds();
// The processor time of the calling thread so far, in seconds.
double ThreadSeconds();

// The resident memory of the process, in MiB; or one of its parts as /proc/self/status names them: "RssAnon" (the
// heaps and what else no file backs), "RssFile" (the program and its libraries).
double ResidentMiB(std::string_view part = "VmRSS");

}  // namespace bench
