#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace engine {
class TypeInfo;
}

// What the framework's tools may ask of an editor. The game has none, so its asset database is empty, its dialogs are
// declined and nothing is a variant; tools can call these without asking where they run.
namespace Core::RuntimeEditor {

using Asset = engine::Ref<engine::Object>;
using Text = std::string_view;

namespace AssetDatabaseEx {

inline void SaveAssets(bool /*isSave*/ = true) {}
inline void SaveAssetIfDirty(Asset) {}
inline void Refresh(bool /*isRefresh*/ = true) {}
inline void CreateAsset(Asset, Text /*path*/, bool /*isRefresh*/ = true) {}
inline void MoveAsset(Text /*oldPath*/, Text /*newPath*/) {}
inline void ValidateMoveAsset(Text /*oldPath*/, Text /*newPath*/) {}
inline void CopyAsset(Text /*oldPath*/, Text /*newPath*/, bool /*autoToAssetPath*/ = true) {}
inline void DeleteAsset(Text /*path*/) {}

inline std::string GUIDToAssetPath(Text /*guid*/) { return ""; }
inline std::optional<engine::List<std::string>> FindAssets(Text /*filter*/,
                                                           const engine::List<std::string>& /*searchInFolders*/ = {}) {
  return std::nullopt;
}
inline Asset LoadAssetAtPath(Text /*assetPath*/, const engine::TypeInfo&) { return nullptr; }
template <class T>
engine::Ref<T> LoadAssetAtPath(Text /*assetPath*/) {
  return nullptr;
}
inline std::optional<std::string> GetAssetPath(Asset) { return std::nullopt; }
inline std::optional<std::string> GetAssetPath(int /*instanceID*/) { return std::nullopt; }
inline std::optional<std::string> GetAssetPathByName(Text /*resName*/) { return std::nullopt; }

}  // namespace AssetDatabaseEx

namespace EditorDialogue {

bool isShow();
void SetIsShow(bool show);
inline void DisplayProgressBar(Text /*title*/, Text /*info*/, float /*progress*/, bool /*isForce*/ = false) {}
inline void ClearProgressBar(bool /*isHide*/ = true) {}
inline bool DisplayDialog(Text /*title*/, Text /*message*/, Text /*ok*/, Text /*cancel*/ = {},
                          bool /*isForce*/ = false) {
  return false;
}

}  // namespace EditorDialogue

namespace EditorVariant {

inline bool IsVariant(Asset) { return false; }
inline bool IsVariantSourceTemplate(Asset /*variantObj*/, Asset /*sourceObj*/) { return false; }
inline bool IsVariantMissing(Asset) { return true; }

}  // namespace EditorVariant

// Files and folders. What the file system refuses is thrown.
namespace FileTool {

// Only an editor creates, copies and loads files.
inline void CreatePath(Text /*path*/) {}
inline void CreateFile(Text /*contents*/, Text /*filePath*/, bool /*createPath*/ = true, bool /*isRefresh*/ = true,
                       Text /*encoding*/ = "utf-8") {}
inline void CopyFile(Text /*fromPath*/, Text /*toPath*/, bool /*overwrite*/ = true, bool /*createPath*/ = true) {}
inline void CopyDirectory(Text /*fromPath*/, Text /*toPath*/, bool /*overwrite*/ = true,
                          bool /*isDeleteToPathFiles*/ = false) {}
inline std::string LoadFile(Text /*filePath*/) { return ""; }
inline std::optional<engine::List<std::string>> LoadFileLines(Text /*filePath*/) { return std::nullopt; }

// A path without an extension is taken to name a folder already.
std::string GetDirectoryName(Text path);
bool ExistFile(Text filePath);
bool ExistFolder(Text folderPath);
// A file, or a folder; a folder among the assets takes its ".meta" companion with it.
void Delete(Text path, bool recursive = true);
void ClearFolder(Text path);
// Moves within the assets are an editor's business, and do nothing. Without `overwrite`, a file whose destination is
// taken stays where it is.
void MoveFile(Text fromPath, Text toPath, bool overwrite = true);
void MoveDirectory(Text fromPath, Text toPath, bool overwrite = true, bool isDeleteToPathFiles = false);

}  // namespace FileTool

// Asset paths begin with "Assets", which stands for the data path.
namespace PathEx {

// The game's content folder.
std::string DataPath();
// The folder that holds it, ending in a slash.
std::string GetProjectPath();
inline std::string GetSelectedPath() { return "Assets"; }
inline void CreatePath(Text /*path*/) {}

bool IsPathExist(Text path);
bool IsInAssetFolder(Text absolutePath);
// A path outside the data path comes back as it is.
std::string GetAssetPath(Text filePath);
std::string GetAssetPathByDir(Text dirPath);
// Any other path comes back as it is, and is logged unless it lies in the data path.
std::string GetAbsolutePath(Text assetPath);

}  // namespace PathEx
}  // namespace Core::RuntimeEditor
