#pragma once

#include <memory>

#include "engine/core/PerRun.h"
#include "engine/core/Type.h"
#include "framework/core/TypeNames.h"

// Data assets are described records, kept as XML files in content/settings.
namespace DataAssetTool {

inline std::string GetPath(const std::string& name) { return name + ".asset"; }

// Reads the asset into `record`; false when there is none. The path's folder and extension do not count.
bool ReadAsset(const std::string& path, const engine::TypeInfo& type, void* record);

// Null when there is no such asset.
template <class T>
engine::Shared<T> GetAsset(const std::string& path) {
  const auto asset = engine::MakeShared<T>();
  return ReadAsset(path, engine::TypeOf<T>(), asset.Get()) ? asset : nullptr;
}

// A missing asset gives an empty one, which is stored nowhere.
template <class T>
engine::Shared<T> GetOrAdd(const std::string& path) {
  const engine::Shared<T> asset = GetAsset<T>(path);
  return asset ? asset : engine::MakeShared<T>();
}
template <class T>
engine::Shared<T> GetOrAddAssetByName(const std::string& name) {
  return GetOrAdd<T>(GetPath(name));
}
// Only an editor can search for assets by type, so the game goes by the path.
template <class T>
engine::Shared<T> LoadSingletonData(const std::string& path) {
  return GetOrAdd<T>(path);
}

// Only an editor writes assets.
template <class T>
void SaveAsset(const T& /*asset*/, const std::string& /*path*/) {}
template <class T>
void SaveAssetByName(const T& /*asset*/, const std::string& /*name*/) {}

}  // namespace DataAssetTool

// A data asset with one instance, read on first use from the file named after its class.
template <class T>
class DataAssetBase {
 public:
  static T& Instance() {
    auto& instance = engine::PerRun<Slot>()._default;
    if (!instance) instance = DataAssetTool::GetOrAdd<T>(Core::ShortTypeName(typeid(T)));
    return *instance;
  }

 private:
  struct Slot {
    engine::Shared<T> _default;
  };
};

// The same for settings, whose class may name another file in a constant `kDefaultPath`.
template <class T>
class ScriptableSetting {
 public:
  static T& Instance() {
    auto& instance = engine::PerRun<Slot>()._default;
    if (!instance) instance = DataAssetTool::LoadSingletonData<T>(GetDefaultPath());
    return *instance;
  }

  static std::string GetDefaultPath() {
    if constexpr (requires { T::kDefaultPath; }) {
      return std::string(T::kDefaultPath);
    } else {
      return "Assets/" + DataAssetTool::GetPath(Core::ShortTypeName(typeid(T)));
    }
  }

 private:
  struct Slot {
    engine::Shared<T> _default;
  };
};
