#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace engine {

// The folder itself is locked rather than a file in it, which works in a read-only folder too.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot open the data folder " + folder.string());
  }
  // Any other failure means a file system without locks, which is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("Bistro Street is already running with the data in " + folder.string() +
                             ". Close it first, or name another folder with --data.");
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace engine
