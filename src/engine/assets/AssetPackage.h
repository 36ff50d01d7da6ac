#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Routine.h"

namespace engine {

class AudioClip;
class Node;
class Sprite;

// A template, as an asset. Its tree is dormant, and only there to be cloned.
struct TemplateAsset {
  Ref<Node> tree;
};

// The bytes of a file among the tables or the settings.
struct RawFile {
  std::string bytes;
};

// How a package loads a `T`. Specialise it for a new kind of asset, with `static std::any Load(std::string_view name)`,
// which gives a `T`, gives nothing for an unknown name, and throws when the file is malformed.
template <class T>
struct AssetLoader;

#define ENGINE_DECLARE_ASSET_LOADER(Asset)       \
  template <>                                    \
  struct AssetLoader<Asset> {                    \
    static std::any Load(std::string_view name); \
  }

ENGINE_DECLARE_ASSET_LOADER(AudioClip);
ENGINE_DECLARE_ASSET_LOADER(Sprite);
ENGINE_DECLARE_ASSET_LOADER(TemplateAsset);
ENGINE_DECLARE_ASSET_LOADER(RawFile);

// One counted reference to an asset. Copies are the same handle: releasing one releases them all, and so does dropping
// the last. The default handle is null.
class AssetHandle {
 public:
  AssetHandle() = default;

  // False only for the null handle.
  explicit operator bool() const { return claim_ != nullptr; }
  bool operator==(const AssetHandle&) const = default;

  // True until it is released.
  bool IsValid() const;
  // False while the load runs.
  bool IsDone() const;
  // The name that was asked for; it outlasts the release.
  const std::string& Address() const;

  // False while loading, after the release, and when the package has no such asset.
  bool HasAsset() const { return Asset() != nullptr; }
  // The asset, or null when there is none or it is no `T`.
  template <class T>
  const T* Get() const {
    return std::any_cast<T>(Asset());
  }
  // A clone of the template; null when the handle holds none.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const;

  // For `co_await handle.Done()`.
  Wait Done() const;
  // Gives the reference back. Doing so again is harmless.
  void Release() const;

 private:
  friend class AssetPackage;
  struct Entry;
  struct Claim;

  const std::any* Asset() const;

  std::shared_ptr<Claim> claim_;
};

// Loads the content's assets by name and type, and keeps each until it is unloaded with no handle left on it.
// A missing asset gives a handle without one; a malformed one is logged as well.
class AssetPackage : public Object {
 public:
  static AssetPackage& Default();

  template <class T>
  AssetHandle Load(std::string_view name) {
    return Open(name, typeid(T), &AssetLoader<T>::Load, false);
  }
  // The handle is done in the next services phase, never inside this call.
  template <class T>
  AssetHandle LoadAsync(std::string_view name) {
    return Open(name, typeid(T), &AssetLoader<T>::Load, true);
  }

  // Whether an asset of any kind has this name.
  bool Exists(std::string_view name) const;
  // How many valid handles there are on assets of this name.
  int ReferenceCount(std::string_view name) const;
  int LoadedCount() const { return static_cast<int>(entries_.size()); }
  void UnloadUnused();
  // Limits the real time that asynchronous loads take of one frame; one load a frame always ends. Without a limit
  // they all end on the next frame, which keeps runs repeatable.
  void SetTimeSlice(int64_t milliseconds) { timeSlice_ = milliseconds; }

 private:
  using Loader = std::any (*)(std::string_view);

  AssetHandle Open(std::string_view name, std::type_index type, Loader load, bool later);
  void FinishLoads();

  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<AssetHandle::Entry>> entries_;
  std::vector<AssetHandle> loading_;
  std::optional<int64_t> timeSlice_;
};

}  // namespace engine
