#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/services/DataFolder.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "online/launcher/Launcher.h"
#include "play/Playthrough.h"

// A game killed at any frame keeps what its save last wrote. `Copy` keeps the data folder as the disk holds it after
// so many frames, and `Reopen` starts the game on each copy and reads what it finds there, as the player would after
// a kill at that frame.
class KillAtFrames {
 public:
  using Look = std::function<std::vector<int>()>;

  // Lets the frames pass, copying the data folder after each of `frames`, which ascend. Frames count from the first
  // call, so that a test may act between calls (the frames of a later call go on from those of the one before).
  void Copy(play::Playthrough& game, const std::vector<int>& frames) {
    for (const int frame : frames) {
      game.Step(frame - done_);
      done_ = frame;
      const std::filesystem::path to = copies_.Path() / std::to_string(frame);
      std::filesystem::create_directories(to);
      for (const auto& file : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
        // The index of the write-ahead log is rebuilt from the log by whoever opens the copy.
        if (!file.path().string().ends_with("-shm")) std::filesystem::copy(file.path(), to / file.path().filename());
      }
      frames_.push_back(frame);
    }
  }

  // What `look` reads on each copy once the game has started on it, by frame. The game that made the copies must
  // have quit.
  std::map<int, std::vector<int>> Reopen(const Look& look, const std::function<void()>& prepared = {}) {
    return Reopen([&look](play::Playthrough&) { return look(); }, prepared);
  }
  // The same, for a look that plays on first: to the end of something that the copy holds as still under way.
  std::map<int, std::vector<int>> Reopen(const std::function<std::vector<int>(play::Playthrough&)>& look,
                                         const std::function<void()>& prepared = {}) {
    std::map<int, std::vector<int>> seen;
    for (const int frame : frames_) {
      play::Options options;
      options.boot.dataFolder = copies_.Path() / std::to_string(frame);
      play::Playthrough game(options);
      game.Start(prepared);
      const auto isPlaying = [] { return game::state() == GameState::Playing && !Launcher::Find(); };
      if (!game.WaitUntil(isPlaying, 15)) throw engine::Error("the game did not start again on the copy");
      GameDebug::Instance().isCloseGuide = true;
      game.Step(2);
      seen[frame] = look(game);
    }
    return seen;
  }

 private:
  engine::TemporaryFolder copies_;
  std::vector<int> frames_;
  int done_ = 0;
};

// Whether every copy found either all that was before or all that was after, and at least one the after.
inline std::string KillVerdict(const std::map<int, std::vector<int>>& seen, const std::vector<int>& before,
                               const std::vector<int>& after) {
  std::string faults;
  int afters = 0;
  const auto text = [](const std::vector<int>& values) {
    std::string line;
    for (const int value : values) line += std::to_string(value) + " ";
    return line;
  };
  for (const auto& [frame, values] : seen) {
    if (values == before) continue;
    if (values == after) {
      ++afters;
    } else {
      faults += "killed " + std::to_string(frame) + " frames in: " + text(values) + "\n";
    }
  }
  if (afters == 0) faults += "no copy held the change\n";
  if (!faults.empty()) faults += "before: " + text(before) + "\nafter: " + text(after) + "\n";
  return faults;
}
