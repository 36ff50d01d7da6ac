/*
 * Works on real files and folders through std::filesystem, and converts between paths under the
 * content root and "Assets" paths. Deletes, clears and moves do nothing when their source is
 * missing. MoveDirectory walks the tree and hands its files to MoveFile; both ask PathEx whether
 * the move stays among the assets. The only state kept is a per-run dialogue flag.
 */
#include "framework/util/tooling/RuntimeEditor.h"

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/Strings.h"

namespace Core::RuntimeEditor {
namespace {

namespace fs = std::filesystem;

constexpr Text kAssetsPrefix = "Assets";

struct DialogueState {
  bool isShow = false;
};

// A snapshot, since the callers change the folder.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// Goes by the first component of the relative path: "a/b/c" against "a/b" gives "c", which is
// within, while "a/x" gives "../x", which is not. A folder counts as within itself.
bool IsWithin(const fs::path& path, const fs::path& folder) { return *fs::relative(path, folder).begin() != ".."; }

bool IsMoveAmongAssets(Text fromPath, Text toPath) {
  return PathEx::IsInAssetFolder(fromPath) && PathEx::IsInAssetFolder(toPath);
}

}  // namespace

bool EditorDialogue::isShow() { return engine::PerRun<DialogueState>().isShow; }

void EditorDialogue::SetIsShow(bool show) { engine::PerRun<DialogueState>().isShow = show; }

namespace FileTool {

// Decided by the text alone: "a/b.txt" gives "a", and "a/b" stays "a/b".
std::string GetDirectoryName(Text path) {
  const fs::path file(path);
  return file.has_extension() ? file.parent_path() : file;
}

bool ExistFile(Text filePath) { return fs::is_regular_file(filePath); }

bool ExistFolder(Text folderPath) { return fs::is_directory(folderPath); }

void Delete(Text path, bool recursive) {
  if (ExistFile(path)) {
    fs::remove(path);
  } else if (ExistFolder(path)) {
    // Without `recursive`, a folder that still has entries makes fs::remove throw, and the ".meta"
    // file then stays too.
    recursive ? fs::remove_all(path) : fs::remove(path);
    if (PathEx::IsInAssetFolder(path)) fs::remove(GetDirectoryName(path) + ".meta");
  }
}

void ClearFolder(Text path) {
  if (!ExistFolder(path)) return;
  for (const fs::path& entry : EntriesOf(path)) fs::remove_all(entry);
}

// Creates no folders, so the destination's parent must exist.
void MoveFile(Text fromPath, Text toPath, bool overwrite) {
  if (!ExistFile(fromPath) || IsMoveAmongAssets(fromPath, toPath) || (!overwrite && fs::exists(toPath))) return;
  std::error_code error;
  fs::rename(fromPath, toPath, error);
  if (!error) return;
  // Between two file systems a move is a copy.
  fs::copy_file(fromPath, toPath, fs::copy_options::overwrite_existing);
  // Reached only after a successful copy, since copy_file throws on failure; the source is never
  // lost.
  fs::remove(fromPath);
}

void MoveDirectory(Text fromPath, Text toPath, bool overwrite, bool isDeleteToPathFiles) {
  if (!ExistFolder(fromPath) || IsMoveAmongAssets(fromPath, toPath)) return;
  // Must come before the clearing below: if toPath held fromPath, ClearFolder would delete the
  // source.
  if (IsWithin(fromPath, toPath) || IsWithin(toPath, fromPath)) {
    throw engine::Error(fmt::format("Cannot move {} to {}: one holds the other", fromPath, toPath));
  }
  if (isDeleteToPathFiles) ClearFolder(toPath);
  fs::create_directories(toPath);
  for (const fs::path& entry : EntriesOf(fromPath)) {
    const fs::path destination = fs::path(toPath) / entry.filename();
    // The link itself is examined, not its target, so a linked folder is never walked into.
    // MoveFile then leaves it in place, as it is no regular file.
    if (fs::is_directory(fs::symlink_status(entry))) {
      // The clearing flag is left at false, as the top call has already emptied the whole
      // destination.
      MoveDirectory(entry.native(), destination.native(), overwrite);
    } else {
      MoveFile(entry.native(), destination.native(), overwrite);
    }
  }
  // Files kept back because their destination was taken keep their folder as well.
  if (fs::is_empty(fromPath)) fs::remove(fromPath);
}

}  // namespace FileTool

namespace PathEx {

std::string DataPath() { return engine::Content::Root(); }

// Joining an empty path adds the trailing slash.
std::string GetProjectPath() { return engine::Content::Root().parent_path() / ""; }

bool IsPathExist(Text path) { return fs::exists(path); }

bool IsInAssetFolder(Text absolutePath) { return absolutePath.find(DataPath()) != Text::npos; }

// With the data path "/g/content", "/g/content/ui/a.png" becomes "Assets/ui/a.png";
// GetAbsolutePath turns it back.
std::string GetAssetPath(Text filePath) {
  const size_t start = filePath.find(DataPath());
  if (start == Text::npos) return std::string(filePath);
  return fmt::format("{}{}", kAssetsPrefix, filePath.substr(start + DataPath().size()));
}

std::string GetAssetPathByDir(Text dirPath) { return GetAssetPath(engine::ReplaceAll(dirPath, "\\", "/")); }

std::string GetAbsolutePath(Text assetPath) {
  if (assetPath.starts_with(kAssetsPrefix)) return DataPath().append(assetPath.substr(kAssetsPrefix.size()));
  if (!assetPath.starts_with(DataPath())) {
    engine::Log::Error("{} : 不是有效的Assets路径（Assets路径必须以Assets开头）", assetPath);
  }
  return std::string(assetPath);
}

}  // namespace PathEx
}  // namespace Core::RuntimeEditor
