#include "framework/assets/BundleAssetManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/assets/BuiltinFiles.h"
#include "framework/assets/GamePath.h"
#include "framework/core/debug/StopwatchTool.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/util/settings/SettingsUtils.h"

namespace Core {
namespace {

using engine::PackageResult;
using engine::ResourcePackage;
namespace Log = engine::Log;

struct State {
  AssetPlayMode playMode = AssetPlayMode::Offline;
  engine::Ptr<ResourcePackage> defaultPackage;
  std::optional<std::string> packageVersion;
  bool isInit = false;
  bool isInitialized = false;
};

State& Current() { return engine::PerRun<State>(); }

engine::PackageHost HostOf(const std::string& package) {
  const RemoteServices remote;
  return {
      .isBuiltIn = [package](const std::string& file,
                             const std::string& checksum) { return GameQueryServices::Query(package, file, checksum); },
      .mainUrl = [remote](const std::string& file) { return remote.GetRemoteMainURL(file); },
      .fallbackUrl = [remote](const std::string& file) { return remote.GetRemoteFallbackURL(file); },
  };
}

}  // namespace

engine::Routine BundleAssetManager::Init() {
  if (std::exchange(Current().isInit, true)) co_return;
  StopwatchTool::Start();
  const AssetPlayMode mode = SettingsUtils::GetFrameworkGlobalSettings().PlayMode();
  Current().playMode = mode == AssetPlayMode::Unset ? AssetPlayMode::Offline : mode;
  GamePath::Init();
  InitBundleAsset();
  PackageResult result{false, "unknown play mode"};
  if (auto operation = InitPackage()) result = co_await std::move(*operation);
  StopwatchTool::Stop();
  if (!result.succeeded) {
    Log::Error("资源包初始化失败：{}", result.text);
    co_return;
  }
  Current().isInitialized = true;
  Log::Info("资源包初始化成功！");
  game::event().Send(Event::EventId::BundleAssetInitSuccess);
}

void BundleAssetManager::InitBundleAsset() { ResourcePackage::GetOrCreate(PackageName).MakeDefault(); }

std::optional<engine::Task<PackageResult>> BundleAssetManager::InitPackage(std::string customPackageName) {
  const std::string name = customPackageName.empty() ? PackageName : customPackageName;
  ResourcePackage& package = ResourcePackage::GetOrCreate(name);
  if (name == PackageName) {
    package.MakeDefault();
    Current().defaultPackage = &package;
  }
  if (IsNeedUpdate()) return package.Initialize(HostOf(name));
  if (PlayMode() == AssetPlayMode::Unset || PlayMode() == AssetPlayMode::Offline) return package.Initialize({});
  return std::nullopt;
}

engine::Routine BundleAssetManager::UpdatePackageVersionAsync(bool appendTimeTicks, int timeout) {
  const PackageResult result = co_await DefaultPackage()->RequestVersion(appendTimeTicks, timeout);
  if (!result.succeeded) {
    Log::Error("{}", result.text);
    co_return;
  }
  Current().packageVersion = result.text;
  Log::Info("Updated package Version : {}", result.text);
}

engine::Routine BundleAssetManager::UpdatePackageManifestAsync(int timeout) {
  const PackageResult result = co_await DefaultPackage()->UpdateManifest(PackageVersion().value_or(""), timeout);
  if (!result.succeeded) {
    Log::Error("用户尝试更新清单失败！点击确认重试 \n \n <color=#FF0000>原因{}</color>", result.text);
    co_return;
  }
  DefaultPackage()->SaveVersion();
  Log::Info("更新资源清单成功");
}

engine::PackageDownloader BundleAssetManager::CreateResourceDownloader(std::string_view customPackageName) {
  const auto package = customPackageName.empty() ? DefaultPackage() : ResourcePackage::Find(customPackageName);
  return package->CreateDownloader({downloadingMaxNum, failedTryAgain, kDefaultTimeout});
}

bool BundleAssetManager::IsNeedUpdate() {
  return PlayMode() == AssetPlayMode::Host || PlayMode() == AssetPlayMode::Web;
}
bool BundleAssetManager::IsInitialized() { return Current().isInitialized; }
AssetPlayMode BundleAssetManager::PlayMode() { return Current().playMode; }
engine::Ptr<ResourcePackage> BundleAssetManager::DefaultPackage() { return Current().defaultPackage; }
const std::optional<std::string>& BundleAssetManager::PackageVersion() { return Current().packageVersion; }

RemoteServices::RemoteServices()
    : _defaultHostServer(SettingsUtils::GetFrameworkGlobalSettings().HostServerURL),
      _fallbackHostServer(SettingsUtils::GetFrameworkGlobalSettings().FallbackHostServerURL) {}

}  // namespace Core
