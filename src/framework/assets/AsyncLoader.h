#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/core/entities/Entity.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class IAsyncLoaderManager;

// Loads a sprite for one target. A new request cancels the one still running, so the last of a burst wins. The loader
// exists only while a load is pending.
class SpriteLoader : public Core::Entity {
 public:
  void Load(const std::string& resName, int index);
  void RemoveSelf();
  virtual void SetTarget(engine::Component& component);
  void SetManager(IAsyncLoaderManager& manager) { _manager = &manager; }

 protected:
  virtual void OnAssetLoad(const engine::Sprite& sprite) = 0;
  // The steps that the concrete loaders share; `shown` is what the target shows now.
  void Replace(const engine::Sprite& shown, const std::string& name, bool isClear);
  void OnDestroy() override;

  engine::Ref<engine::Component> target_;

 private:
  static engine::Routine Run(engine::Lease<SpriteLoader> loader, std::string name, int index, int64_t cancelId);

  int64_t _cancelId = 0;
  std::string _assetPath;
  int targetInstanceId = 0;
  IAsyncLoaderManager* _manager = nullptr;
  int loadCount = 0;
};

// A sprite loader for one kind of target.
template <class Target>
class IAsyncLoader : public SpriteLoader {
 public:
  // Throws when the component is no `Target`.
  void SetTarget(engine::Component& component) override;
  engine::Ref<Target> target() const;
};

// Sets an image's sprite.
class ImageLoader : public IAsyncLoader<engine::Image> {
 public:
  void Load(const std::string& name, bool isClear = false, bool isSetNative = false);

 private:
  void OnAssetLoad(const engine::Sprite& sprite) override;
  bool isSetNative_ = true;
};

// Sets an image's override sprite.
class ImageOverriderSpriteLoader : public IAsyncLoader<engine::Image> {
 public:
  void Load(const std::string& name, bool isClear = false, bool isSetNative = false);

 private:
  void OnAssetLoad(const engine::Sprite& sprite) override;
  bool isSetNative_ = true;
};

// Sets the sprite of something in the world.
class SpriteRenderLoader : public IAsyncLoader<engine::SpriteRenderer> {
 public:
  void Load(const std::string& name, bool isClear = false);

 private:
  void OnAssetLoad(const engine::Sprite& sprite) override;
};

// The pending loaders of one kind, by the instance id of their target.
class IAsyncLoaderManager {
 public:
  void Remove(int id);
  int Count() const { return data.Count(); }

 protected:
  engine::OrderedMap<int, engine::Ref<SpriteLoader>> data;
};

template <class T>
class AsyncLoaderManager : public IAsyncLoaderManager {
 public:
  // The target's loader, made on first use.
  T& Get(engine::Component& target) {
    if (!data.Contains(target.InstanceId())) {
      T* loader = Core::Entity::Pop<T>();
      loader->SetTarget(target);
      loader->SetManager(*this);
      data[target.InstanceId()] = loader;
    }
    return static_cast<T&>(*data.At(target.InstanceId()));
  }
};

namespace AsyncLoader {

AsyncLoaderManager<ImageLoader>& image();
AsyncLoaderManager<ImageOverriderSpriteLoader>& imageOverrideSprite();
AsyncLoaderManager<SpriteRenderLoader>& spriteRender();

}  // namespace AsyncLoader
