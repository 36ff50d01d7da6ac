#pragma once

#include "engine/assets/AssetPackage.h"
#include "engine/core/List.h"

namespace Core {

// How long something that is given back stays parked for reuse.
enum class EAssetUnloadLevel {
  Normal = 0,        // until the next unload
  UnAutoUnload = 1,  // until a release of this level is asked for
  UnCache = 99,      // not at all
};

// Something that holds assets it could do without.
class IAssetCache {
 public:
  virtual ~IAssetCache() = default;
  virtual void ClearCache(EAssetUnloadLevel unloadLevel) = 0;
};

// Keeps handles that are in use, and parks those given back until their level is released.
class HandleParking {
 public:
  void AddUsing(const engine::AssetHandle& handle);
  // A handle that is parked already keeps its first level.
  void ReleaseToPool(const engine::AssetHandle& handle, EAssetUnloadLevel unloadLevel);
  // Releases the handles parked at this level or a lower one.
  void Release(EAssetUnloadLevel unloadLevel);
  void ReleaseAll() { Release(EAssetUnloadLevel::UnCache); }

 private:
  struct Parked {
    engine::AssetHandle handle;
    EAssetUnloadLevel level;
  };

  engine::List<Parked> unusedItems;
  engine::List<engine::AssetHandle> usingItems;
};

// The game's own parking, and the caches that are cleared with it whenever unused assets are unloaded.
class CacheManager : public HandleParking {
 public:
  static CacheManager& Instance();

  void Add(engine::Ref<IAssetCache> cache);
  void Remove(engine::Ref<IAssetCache> cache) { cacheList.Remove(cache); }
  void ClearCache(EAssetUnloadLevel unloadLevel);

 private:
  engine::List<engine::Ref<IAssetCache>> cacheList;
};

// A parking for one type of asset.
class AssetRefGroup : public HandleParking {
 public:
  explicit AssetRefGroup(const std::type_info& assetType) : _assetType(&assetType) {}
  std::string ToString() const;

 private:
  const std::type_info* _assetType;
};

}  // namespace Core
