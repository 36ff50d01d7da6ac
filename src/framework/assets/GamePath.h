#pragma once

#include <string>

namespace Core {

// The folders of the program's built-in files and of what it stores. They are empty before `Init`.
namespace GamePath {

inline constexpr const char* platformName = "android";

void Init();
const std::string& ReadOnlyPath();
const std::string& ConfigPath();
std::string GetStreamingPath(const std::string& resName);
std::string GetPackagePath(const std::string& resName);
std::string GetHotPath(const std::string& resName);

}  // namespace GamePath

// The atlas and the sprite that an address stands for: "UI/Icons/gold.png" is "gold" of "UI/Icons.spriteatlas".
namespace SpriteAtlasName {

std::string GetBundleName(const std::string& address);
std::string GetAssetName(const std::string& address);
// Gives an address other names than the rule would.
void Add(const std::string& address, std::string bundleName, std::string assetName);

}  // namespace SpriteAtlasName
}  // namespace Core
