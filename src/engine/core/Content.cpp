#include "engine/core/Content.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/PerRun.h"

namespace fs = std::filesystem;

namespace engine::Content {
namespace {

struct KindIndex {
  List<fs::path> files;
  std::map<std::string, fs::path, std::less<>> byName;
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
      index.byName[path.substr(slash + 1)] = file;
    }
  }
  index.files.Append(files);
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
  return found->second;
}

List<fs::path> Files(std::string_view kind) { return Index(kind).files; }

std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace engine::Content
