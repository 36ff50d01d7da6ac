/*
 * Brings a game to a busy, fully furnished state for the benchmarks, either as an object of their
 * own or as one shared instance, and gives them the drawing steps and the time and memory readings
 * they report. Both ways start through AwaitPlaying, which first drops the shared instance so that
 * two games never overlap.
 */
#include "FullRestaurant.h"

#include <sys/resource.h>

#include <ctime>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "game/roles/RoleManager.h"
#include "online/launcher/Launcher.h"
#include "play/FullRestaurant.h"

namespace bench {
namespace {

constexpr float kLoadingSeconds = 15;

play::Options OptionsFor(const std::filesystem::path& data, const std::string& language) {
  play::Options options;
  options.boot.dataFolder = data;
  options.language = language;
  return options;
}

std::unique_ptr<FullRestaurant>& Shared() {
  static std::unique_ptr<FullRestaurant> shared;
  return shared;
}

}  // namespace

bool IsPlaying() { return game::state() == GameState::Playing && !Launcher::Find(); }

bool AwaitPlaying(play::Playthrough& game) {
  // Does nothing while the shared restaurant itself is being made: its pointer is only assigned
  // once the constructor has returned.
  ReleaseSharedRestaurant();
  game.Start();
  if (!game.WaitUntil(IsPlaying, kLoadingSeconds)) return false;
  GameDebug::Instance().isCloseGuide = true;  // or her stories would take the camera
  return true;
}

FullRestaurant::FullRestaurant(const std::filesystem::path& data, const std::string& language)
    : game_(OptionsFor(data, language)) {
  // game_ is already constructed here, so the throw still runs its destructor.
  if (!AwaitPlaying(game_)) throw engine::Error("the game did not get past its loading screen");
  play::FurnishEverything();
  game_.Wait(kFillingSeconds);
}

FullRestaurant& SharedRestaurant() {
  if (!Shared()) Shared() = std::make_unique<FullRestaurant>();
  return *Shared();
}

void ReleaseSharedRestaurant() { Shared().reset(); }

void BuildDrawLists(engine::DrawList& list) {
  list.Begin(kWindowWidth, kWindowHeight, kWindowScale);
  engine::Camera::DrawAll(list);
}

void SettleArt(engine::DrawList& list) {
  // The game isn't stepped between these draws, so they all show the same moment.
  for (int i = 0; i < 2 * play::Playthrough::kFramesPerSecond; ++i) BuildDrawLists(list);
  engine::Atlas::Instance().Finish();
  BuildDrawLists(list);
  engine::Atlas::Instance().Finish();
}

void AwaitPixels(const engine::DrawList& list) {
  for (const engine::DrawList::Batch& batch : list.Batches()) batch.texture->TakePatches();
}

int FullRestaurant::People() { return static_cast<int>(RoleManager::Instance().Roles().size()); }

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  // User and system time together, so work done in the kernel counts too.
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMiB(std::string_view part) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow at once, so "Rss" doesn't match "RssAnon:". The size check comes first
    // to keep that index inside the line. The file counts in kB, and stod skips the blanks and
    // stops at the unit: 204800 kB gives 200.
    if (line.size() > part.size() && line.starts_with(part) && line[part.size()] == ':')
      return std::stod(line.substr(part.size() + 1)) / 1024;
  }
  // Also the answer when the file can't be opened, as the loop then reads no line.
  return 0;
}

}  // namespace bench
