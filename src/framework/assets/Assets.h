#pragma once

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "framework/assets/CacheManager.h"

// Loads assets by name, makes instances of templates and takes them back. Whatever it hands out is tied to its user, so
// that the asset's handle is given back when the user goes. An empty or unknown package name means the default package.
// A missing asset gives nothing and is logged by name.
class Assets {
 public:
  // --- Cancelling loads ---

  // A new id for a load that may be cancelled. It is live only while that load waits.
  static int64_t CancelId();
  static bool IsCanCancel(int64_t id);
  // Cancels a live id; a variable is then set to 0.
  static void Cancel(int64_t& id);
  static void Cancel(const int64_t& id);

  // --- Handles that the caller owns. Templates, sprites and clips are refused: they need a holder. ---

  template <class T>
  static engine::AssetHandle Load(std::string_view name, std::string_view package = {}) {
    return kIsTypeAutoRef<T> ? engine::AssetHandle() : Checked(GetPackage(package).Load<T>(name));
  }

  // Null when cancelled.
  template <class T>
  static engine::Task<engine::AssetHandle> LoadAsync(std::string name, int64_t cancelId = 0, std::string package = {}) {
    if (kIsTypeAutoRef<T>) co_return engine::AssetHandle();
    co_return co_await Await(GetPackage(package).LoadAsync<T>(name), cancelId);
  }

  static void Destroy(engine::AssetHandle& handle);

  // --- Assets that a holder owns, in one of its four slots. A missing asset is the default `T`. ---

  template <class T>
  static T Load(std::string_view name, engine::Ref<engine::Node> holder, int index = 0, std::string_view package = {}) {
    return Bound<T>(Checked(GetPackage(package).Load<T>(name)), holder, index);
  }

  template <class T>
  static engine::Task<T> LoadAsync(std::string name, engine::Ref<engine::Node> holder, int index = 0,
                                   int64_t cancelId = 0, std::string package = {}) {
    const engine::AssetHandle handle = co_await Await(GetPackage(package).LoadAsync<T>(name), cancelId);
    if (!holder) handle.Release();
    co_return holder&& handle ? Bound<T>(handle, holder, index) : T();
  }

  // --- Instances ---

  // A parked instance when there is one: that is inactive, and the caller places and activates it.
  static engine::Ref<engine::Node> Instantiate(const std::string& name, std::string_view package = {});
  // Always a fresh instance.
  static engine::Ref<engine::Node> Instantiate(const std::string& name, engine::Ref<engine::Node> parent,
                                               std::string_view package = {});
  static engine::Task<engine::Ref<engine::Node>> InstantiateAsync(std::string name, int64_t cancelId = 0,
                                                                  std::string package = {});
  // Parks the instance for reuse or, at `UnCache`, destroys it within a few frames.
  static void Destroy(engine::Ref<engine::Node> obj, Core::EAssetUnloadLevel unloadLevel = {});
  // The same, and forgets it.
  static void DestroyAndClear(engine::Ref<engine::Node>& obj, Core::EAssetUnloadLevel unloadLevel = {});
  static bool IsFromAsset(engine::Ref<engine::Node> obj);

  // --- Files ---

  static std::optional<std::string> LoadBytes(std::string_view name, std::string_view package = {});
  static engine::Task<engine::AssetHandle> LoadRawAsync(std::string name, int64_t cancelId, std::string package = {});
  static bool Exist(std::string_view name, bool ShowLog = true, std::string_view packageName = {});

  // Drops the parked instances and, a frame later, the assets that nothing holds.
  static void UnloadUnusedAssets();

 private:
  enum class HolderKind { Texture, Audio, Other };

  template <class T>
  static constexpr HolderKind kHolderKind = std::is_same_v<T, engine::Sprite>      ? HolderKind::Texture
                                            : std::is_same_v<T, engine::AudioClip> ? HolderKind::Audio
                                                                                   : HolderKind::Other;
  template <class T>
  static constexpr bool kIsTypeAutoRef =
      kHolderKind<T> != HolderKind::Other || std::is_same_v<T, engine::TemplateAsset>;

  template <class T>
  static T Bound(const engine::AssetHandle& handle, engine::Ref<engine::Node> holder, int index) {
    const T asset = handle.Get<T>() ? *handle.Get<T>() : T();
    AddAssetRefHolder(*holder, handle, kHolderKind<T>, index);
    return asset;
  }

  static engine::AssetPackage& GetPackage(std::string_view name);
  // Releases a handle that holds no asset.
  static engine::AssetHandle Checked(engine::AssetHandle handle);
  static engine::Task<engine::AssetHandle> Await(engine::AssetHandle handle, int64_t cancelId);
  static void AddAssetRefHolder(engine::Node& holder, const engine::AssetHandle& handle, HolderKind kind, int index);
};
