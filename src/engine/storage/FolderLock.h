#pragma once

#include <filesystem>

namespace engine {

// Keeps a second copy of the game out of a data folder for as long as it lives. The system lets go of the lock
// however the process ends, so none is ever left behind.
class FolderLock {
 public:
  // Throws std::runtime_error, with a message for the player, when the folder is in use or cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace engine
