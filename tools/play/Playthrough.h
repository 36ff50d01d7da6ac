#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Random.h"

namespace play {

struct Options {
  app::BootOptions boot;
  uint64_t seed = 1;
  std::string language = "en";  // en, zh, zh-Hant, ja, ko, th, or a locale such as ja_JP.UTF-8
  std::string clock = "2026-01-05T09:00:00Z";
  // Lays out every frame as a window draws it, instead of only when something looks; a seed plays the same either way.
  bool everyFrame = false;
  // The size in real pixels of the window that the game shows as, such as 1280 x 1100: a window wider than the
  // screen's shape shows the world beside the screen. Zero is a window of the screen's shape.
  int windowWidth = 0;
  int windowHeight = 0;
};

// While one lives, every frame is laid out as a window draws it, for a player who picks taps by looking (autoplay,
// the monkey): a bubble is tapped where it glides, as a player sees it, so a seed plays the same course as on a screen.
class ScreenWatched {
 public:
  ScreenWatched();
  ~ScreenWatched();
  ScreenWatched(const ScreenWatched&) = delete;
  ScreenWatched& operator=(const ScreenWatched&) = delete;

 private:
  bool wasWatched_;
};

// The game as a script plays it: no window, a fixed step, seeded chance and a clock that moves only with the frames.
// Whatever lets a frame pass throws when the game logs a fault or quits.
class Playthrough : public engine::Object {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Playthrough(Options options);
  ~Playthrough() override;

  // Boots the game and runs its first frame. `prepared` runs just before the first scene loads.
  void Start(const std::function<void()>& prepared = {});
  // Quits as closing the window does.
  void Quit();
  // Quits and starts again, on the same data and at the same hour.
  void Restart();

  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  // Goes to the background for so long.
  void Away(float hours);

  // A finger, in screen points.
  void Tap(engine::Vec2 point);
  // Waits out the first moments of a window that has just come by itself, as a player sees it come and takes in what
  // it says before tapping on it, so that the tap is not one that it lets through to what it covers; false when none
  // has.
  bool SeeWhatCame();
  void Drag(engine::Vec2 from, engine::Vec2 to);

  // Throws the first fault that was logged since the last check.
  void CheckFaults();

  // Both count on across restarts.
  int64_t Frames() const { return frames_; }
  double Seconds() const { return static_cast<double>(frames_) / kFramesPerSecond; }
  // Chance for the player's choices, which leaves the game's own streams alone.
  engine::RandomStream& Random() { return random_; }

 private:
  void OnLog(engine::LogKind kind, std::string_view message);
  void ChooseKorean();

  Options options_;
  std::optional<engine::TemporaryFolder> temporaryData_;
  engine::RandomStream random_;
  std::optional<std::string> fault_;
  int64_t frames_ = 0;
  int starts_ = 0;
  bool choosesKorean_ = false;
};

}  // namespace play
