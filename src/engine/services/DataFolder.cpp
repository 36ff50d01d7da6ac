/*
 * Decides where a run keeps its files. A folder given to Set wins; otherwise the first call of
 * Path creates a temporary one, which later calls return again. UserDefault only works out a path,
 * which takes effect once it is passed to Set.
 */
#include "engine/services/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderChoice {
  fs::path given;
  std::optional<TemporaryFolder> temporary;
};

// The XDG rules have a relative path ignored.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

}  // namespace

fs::path DataFolder::UserDefault() {
  constexpr const char* kName = "bistro-street";
  if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome / kName;
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share" / kName;
  throw std::runtime_error("There is no home folder to keep the saves in; name a folder with --data");
}

void DataFolder::Set(const fs::path& folder) {
  // True only when the folder was created, so an existing one keeps its permissions.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  // Made absolute so that a later change of the working directory cannot move it.
  PerRun<FolderChoice>().given = fs::absolute(folder);
}

const fs::path& DataFolder::Path() {
  FolderChoice& choice = PerRun<FolderChoice>();
  if (!choice.given.empty()) return choice.given;
  if (!choice.temporary) choice.temporary.emplace();
  return choice.temporary->Path();
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "bistro-XXXXXX";
  // Replaces the X's in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, as a destructor needs.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine
