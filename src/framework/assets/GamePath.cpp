#include "framework/assets/GamePath.h"

#include <unordered_map>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/DataFolder.h"

namespace Core {
namespace {

struct Paths {
  std::string readOnlyPath, packagePath, hotPath, configPath;
};

struct AtlasNames {
  struct Names {
    std::string bundle, sprite;
  };

  const Names& Of(const std::string& address) {
    const std::filesystem::path path = address;
    return byAddress.try_emplace(address, path.parent_path().string() + ".spriteatlas", path.stem()).first->second;
  }

  std::unordered_map<std::string, Names> byAddress;
};

}  // namespace

void GamePath::Init() {
  const std::string builtIn = engine::Content::Root();
  const std::string persistent = engine::DataFolder::Path();
  engine::Log::Info("appPath:{}", persistent);
  engine::PerRun<Paths>() = {builtIn, builtIn + "/ResEx/" + platformName + "/", persistent + "/",
                             persistent + "/Config/"};
}

const std::string& GamePath::ReadOnlyPath() { return engine::PerRun<Paths>().readOnlyPath; }
const std::string& GamePath::ConfigPath() { return engine::PerRun<Paths>().configPath; }
std::string GamePath::GetStreamingPath(const std::string& resName) { return GetPackagePath(resName); }
std::string GamePath::GetPackagePath(const std::string& resName) {
  return engine::PerRun<Paths>().packagePath + resName;
}
std::string GamePath::GetHotPath(const std::string& resName) { return engine::PerRun<Paths>().hotPath + resName; }

std::string SpriteAtlasName::GetBundleName(const std::string& address) {
  return engine::PerRun<AtlasNames>().Of(address).bundle;
}
std::string SpriteAtlasName::GetAssetName(const std::string& address) {
  return engine::PerRun<AtlasNames>().Of(address).sprite;
}

void SpriteAtlasName::Add(const std::string& address, std::string bundleName, std::string assetName) {
  engine::PerRun<AtlasNames>().byAddress[address] = {std::move(bundleName), std::move(assetName)};
}

}  // namespace Core
