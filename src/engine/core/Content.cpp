#include "engine/core/Content.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"

namespace fs = std::filesystem;

namespace engine::Content {
namespace {

// Paths are kept as plain text: a `std::filesystem::path` keeps each of its parts again beside the whole, and a kind
// has a thousand files under four thousand names.
struct KindIndex {
  std::vector<std::string> files;
  std::map<std::string, size_t, std::less<>> byName;  // into `files`
};

struct State {
  List<fs::path> roots{Root()};
  std::map<std::string, KindIndex, std::less<>> kinds;
};

void AddFolder(KindIndex& index, const fs::path& folder) {
  List<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  files.Sort();
  for (const fs::path& file : files) {
    const std::string path = fs::path(file).replace_extension().native().substr(folder.native().size());
    for (size_t slash = 0; slash != std::string::npos; slash = path.find('/', slash + 1)) {
      index.byName[path.substr(slash + 1)] = index.files.size();
    }
    index.files.push_back(file.native());
  }
}

const KindIndex& Index(std::string_view kind) {
  State& state = PerRun<State>();
  if (const auto found = state.kinds.find(kind); found != state.kinds.end()) return found->second;
  KindIndex& index = state.kinds[std::string(kind)];
  for (const fs::path& root : state.roots) AddFolder(index, root / kind);
  return index;
}

}  // namespace

fs::path Root() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "bistro"; }

void Mount(const fs::path& folder) {
  State& state = PerRun<State>();
  state.roots.push_back(folder);
  state.kinds.clear();
}

std::optional<fs::path> Find(std::string_view kind, std::string_view name) {
  const KindIndex& index = Index(kind);
  const auto found = index.byName.find(name);
  if (found == index.byName.end()) return std::nullopt;
  return fs::path(index.files[found->second]);
}

List<fs::path> Files(std::string_view kind) {
  List<fs::path> files;
  for (const std::string& file : Index(kind).files) files.push_back(file);
  return files;
}

std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
  if (size < 0) throw Error(fmt::format("{}: cannot be read", file.string()));
  // Sized to the file, where a stream that grows would leave up to as much again unused behind a large file.
  std::string text(static_cast<size_t>(size), '\0');
  stream.seekg(0);
  if (!stream.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw Error(fmt::format("{}: cannot be read", file.string()));
  return text;
}

}  // namespace engine::Content
