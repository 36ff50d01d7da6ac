#include "framework/assets/CacheManager.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeInfo.h"

namespace Core {

void HandleParking::AddUsing(const engine::AssetHandle& handle) {
  if (handle.IsValid() && !usingItems.Contains(handle)) usingItems.push_back(handle);
}

void HandleParking::ReleaseToPool(const engine::AssetHandle& handle, EAssetUnloadLevel unloadLevel) {
  if (!handle) return;
  usingItems.Remove(handle);
  if (unloadLevel == EAssetUnloadLevel::UnCache) {
    handle.Release();
  } else if (!unusedItems.Any([&](const Parked& parked) { return parked.handle == handle; })) {
    unusedItems.push_back({handle, unloadLevel});
  }
}

void HandleParking::Release(EAssetUnloadLevel unloadLevel) {
  const auto isDue = [&](const Parked& parked) { return parked.level <= unloadLevel; };
  for (const Parked& parked : unusedItems.Where(isDue)) parked.handle.Release();
  unusedItems.RemoveIf(isDue);
}

CacheManager& CacheManager::Instance() { return engine::PerRun<CacheManager>(); }

void CacheManager::Add(engine::Ref<IAssetCache> cache) {
  if (!cacheList.Contains(cache)) cacheList.push_back(cache);
}

void CacheManager::ClearCache(EAssetUnloadLevel unloadLevel) {
  for (const auto& cache : engine::List(cacheList)) {
    if (cache) cache->ClearCache(unloadLevel);
  }
  Release(unloadLevel);
}

std::string AssetRefGroup::ToString() const { return "AssetRefGroup-" + engine::TypeName(*_assetType); }

}  // namespace Core
