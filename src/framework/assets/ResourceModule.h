#pragma once

#include "framework/assets/GamePath.h"
#include "framework/core/singletons/SingletonComponent.h"
#include "framework/util/settings/GameGlobalSetting.h"

namespace Core {

enum class ReadWritePathType : uint8_t { Unspecified, TemporaryCache, PersistentData };
ENGINE_ENUM_NAMES(ReadWritePathType, Unspecified, TemporaryCache, PersistentData)

// Settings for the asset packages that a scene can carry. The start-up has its own and does not read these.
class ResourceModule : public SingletonComponent<ResourceModule> {
 public:
  static void Describe(engine::Type<ResourceModule>& type);

  const std::optional<std::string>& PackageVersion() const { return packageVersion_; }
  const std::string& ReadOnlyPath() const { return GamePath::ReadOnlyPath(); }
  const std::string& ReadWritePath() const { return GamePath::ConfigPath(); }
  // Gives asynchronous loads `milliseconds` of each frame.
  void SetBundleAssetConfig() const;

  AssetPlayMode playMode = AssetPlayMode::Unset;
  int verifyLevel = 0;
  std::string PackageName = "DefaultPackage";
  ReadWritePathType readWritePathType = ReadWritePathType::Unspecified;
  int64_t milliseconds = 30;
  float minUnloadUnusedAssetsInterval = 60;  // seconds
  float maxUnloadUnusedAssetsInterval = 300;
  int downloadingMaxNum = 3;
  int failedTryAgain = 3;
  std::optional<std::string> ApplicableGameVersion;
  int InternalResourceVersion = 0;

 private:
  std::optional<std::string> packageVersion_;
};

}  // namespace Core
