#pragma once

#include <array>
#include <unordered_map>

#include "engine/assets/AssetPackage.h"
#include "engine/scene/Component.h"

namespace Core {

// Which handle each holder owns for one use, such as its sprite. A holder owns at most one.
class AssetRefMap {
 public:
  // Gives back the handle that the holder had before.
  void AddRef(const engine::AssetHandle& handle, engine::Ref<engine::Node> instanceObject);
  // Gives back the holder's handle. When `handle` is given and is another one, logs that instead.
  void Release(engine::Ref<engine::Node> obj, const engine::AssetHandle& handle = {});
  engine::AssetHandle GetHandle(engine::Ref<engine::Node> obj) const;
  int Count() const { return static_cast<int>(handles.size()); }

 private:
  friend class IAssetRef;

  std::unordered_map<int, engine::AssetHandle> handles;
};

// The reference maps of the whole game.
struct AssetRefManager {
  static AssetRefManager& Instance();

  AssetRefMap objRef, audioRef, spriteRef, overrideSpriteRef;
  AssetRefMap assetsRef, assetsRef1, assetsRef2, assetsRef3;
};

// Ties asset handles to the node it sits on: they are given back when the node goes.
class IAssetRef : public engine::Component {
 public:
  static constexpr int kSlotCount = 4;

  // A holder that never woke gets no hooks, so the handles go back here as well.
  ~IAssetRef() override;

  void Bind(const engine::AssetHandle& handle, int index);

 protected:
  void OnDestroy() override;

 private:
  struct Slot {
    engine::AssetHandle handle;
    AssetRefMap* map = nullptr;
  };

  virtual AssetRefMap& MapOfSlot(AssetRefManager& maps, int index) const;

  std::array<Slot, kSlotCount> slots_;
  int holderId_ = 0;
};

// The template of an instance.
class SceneObjectRef : public IAssetRef {
  AssetRefMap& MapOfSlot(AssetRefManager& maps, int index) const override;
};

// A sprite in slot 0, an override sprite in slot 1.
class TextureRef : public IAssetRef {
  AssetRefMap& MapOfSlot(AssetRefManager& maps, int index) const override;
};

// An audio clip.
class AudioRef : public IAssetRef {};

// Up to four assets of any other kind.
class AssetRef : public IAssetRef {
  AssetRefMap& MapOfSlot(AssetRefManager& maps, int index) const override;
};

}  // namespace Core
