#pragma once

#include "engine/core/Type.h"

// Which package files shipped with the program; the settings file of the same name holds it.
struct BuildinFileManifest {
  struct Element {
    static void Describe(engine::Type<Element>& type);
    std::string PackageName, FileName, FileCRC32;
  };

  static void Describe(engine::Type<BuildinFileManifest>& type);
  engine::List<Element> BuildinFiles;
};

namespace Core {

// The simpler form of that list: names alone.
struct BuiltinFileManifest {
  static void Describe(engine::Type<BuiltinFileManifest>& type);
  std::string internalGameVersion;
  engine::List<std::string> builtinFiles;
};

namespace BuiltinFilesDefine {
inline constexpr std::string_view RootFolderName = "bistro";
}

// Tells a hosted package whether it can do without downloading a file.
struct GameQueryServices {
  // Whether the answer also compares checksums; false unless set.
  static bool& CompareFileCRC();
  static bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC);
};

// Answers from "BuildinFileManifest", read on first use. Without it no file is built in.
namespace BuiltinFilesHelper {
void Init();
bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCRC32);
}  // namespace BuiltinFilesHelper

// Answers from "BuiltinFileManifest", by file name alone.
namespace BuiltinQueryMgr {
void Init();
bool FileExists(const std::string& packageName, const std::string& fileName);
const std::string& InternalGameVersion();
}  // namespace BuiltinQueryMgr

}  // namespace Core

namespace BuiltinFilesDefine = Core::BuiltinFilesDefine;
