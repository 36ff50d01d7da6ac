#pragma once

#include <filesystem>

namespace engine {

// The folder that holds everything the player's copy of the game writes. A run that never calls Set gets a fresh
// temporary folder, removed at its end, so no test can touch a real save.
class DataFolder {
 public:
  // "bistro-street" in the user's XDG data folder. Throws when the environment names no home.
  static std::filesystem::path UserDefault();
  // Creates the folder when it is missing, for its owner alone; throws when that fails.
  static void Set(const std::filesystem::path& folder);
  static const std::filesystem::path& Path();
};

// A new, empty folder that is removed with its contents when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
