#include "framework/assets/BuiltinFiles.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"

void BuildinFileManifest::Element::Describe(engine::Type<Element>& type) {
  type.Field("PackageName", &Element::PackageName)
      .Field("FileName", &Element::FileName)
      .Field("FileCRC32", &Element::FileCRC32);
}

void BuildinFileManifest::Describe(engine::Type<BuildinFileManifest>& type) {
  type.Field("BuildinFiles", &BuildinFileManifest::BuildinFiles);
}

namespace Core {
namespace {

template <class Manifest>
Manifest ReadOrEmpty(std::string_view name) {
  const auto file = engine::Content::Find("settings", name);
  return file ? engine::Templates::ReadRecord<Manifest>(*file) : Manifest();
}

struct FilesWithChecksums {
  BuildinFileManifest manifest = ReadOrEmpty<BuildinFileManifest>("BuildinFileManifest");
  bool compareFileCRC = false;
};

struct FileNames {
  BuiltinFileManifest manifest = ReadOrEmpty<BuiltinFileManifest>("BuiltinFileManifest");
};

}  // namespace

void BuiltinFileManifest::Describe(engine::Type<BuiltinFileManifest>& type) {
  type.Field("internalGameVersion", &BuiltinFileManifest::internalGameVersion)
      .Field("builtinFiles", &BuiltinFileManifest::builtinFiles);
}

bool& GameQueryServices::CompareFileCRC() { return engine::PerRun<FilesWithChecksums>().compareFileCRC; }

bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) {
  return BuiltinFilesHelper::FileExists(packageName, fileName, fileCRC);
}

void BuiltinFilesHelper::Init() { engine::PerRun<FilesWithChecksums>(); }

bool BuiltinFilesHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                    const std::string& fileCRC32) {
  const FilesWithChecksums& files = engine::PerRun<FilesWithChecksums>();
  return files.manifest.BuildinFiles.Any([&](const BuildinFileManifest::Element& file) {
    return file.PackageName == packageName && file.FileName == fileName &&
           (!files.compareFileCRC || file.FileCRC32 == fileCRC32);
  });
}

void BuiltinQueryMgr::Init() { engine::PerRun<FileNames>(); }

bool BuiltinQueryMgr::FileExists(const std::string&, const std::string& fileName) {
  return engine::PerRun<FileNames>().manifest.builtinFiles.Contains(fileName);
}

const std::string& BuiltinQueryMgr::InternalGameVersion() {
  return engine::PerRun<FileNames>().manifest.internalGameVersion;
}

}  // namespace Core
