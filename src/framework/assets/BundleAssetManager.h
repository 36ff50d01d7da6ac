#pragma once

#include "engine/assets/ResourcePackage.h"

enum class AssetPlayMode;

namespace Core {

// Starts the default resource package in the play mode of the global settings. In hosted play it also brings the
// package up to date from its server.
class BundleAssetManager {
 public:
  static constexpr const char* PackageName = "DefaultPackage";
  static constexpr int downloadingMaxNum = 3;
  static constexpr int failedTryAgain = 3;
  static constexpr int kDefaultTimeout = 60;

  // Sends `BundleAssetInitSuccess` when it succeeds. Any later call ends at once.
  static engine::Routine Init();
  static void InitBundleAsset();
  // Nothing for an unknown play mode.
  static std::optional<engine::Task<engine::PackageResult>> InitPackage(std::string customPackageName = {});

  static engine::Routine UpdatePackageVersionAsync(bool appendTimeTicks = false, int timeout = kDefaultTimeout);
  static engine::Routine UpdatePackageManifestAsync(int timeout = kDefaultTimeout);
  static engine::PackageDownloader CreateResourceDownloader(std::string_view customPackageName = {});

  static bool IsNeedUpdate();
  static bool IsInitialized();
  static AssetPlayMode PlayMode();
  static engine::Ptr<engine::ResourcePackage> DefaultPackage();
  static const std::optional<std::string>& PackageVersion();
};

// The two addresses of each file of a hosted package.
class RemoteServices {
 public:
  RemoteServices();

  std::string GetRemoteMainURL(const std::string& fileName) const { return _defaultHostServer + "/" + fileName; }
  std::string GetRemoteFallbackURL(const std::string& fileName) const { return _fallbackHostServer + "/" + fileName; }

 private:
  std::string _defaultHostServer;
  std::string _fallbackHostServer;
};

}  // namespace Core
