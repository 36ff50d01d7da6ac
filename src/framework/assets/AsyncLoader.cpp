#include "framework/assets/AsyncLoader.h"

#include "engine/core/PerRun.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/assets/Assets.h"

using engine::Sprite;

namespace {

constexpr int kOverrideSpriteSlot = 1;

}  // namespace

void SpriteLoader::Load(const std::string& resName, int index) {
  if (resName.empty()) return RemoveSelf();
  if (_cancelId > 0 && _assetPath == resName) return;
  ++loadCount;
  Assets::Cancel(_cancelId);
  _assetPath = resName;
  _cancelId = Assets::CancelId();
  engine::StartRoutine(Run(this, resName, index, _cancelId));
}

// The loader may go back to its pool during the wait, and serve another target by the time the wait ends.
engine::Routine SpriteLoader::Run(engine::Lease<SpriteLoader> loader, std::string name, int index, int64_t cancelId) {
  const Sprite sprite = co_await Assets::LoadAsync<Sprite>(name, loader->target_->GetNode(), index, cancelId);
  if (!loader) co_return;
  engine::Guard(" " + name + " : ", [&] {
    --loader->loadCount;
    if (loader->target_ && sprite) loader->OnAssetLoad(sprite);
    if (loader->loadCount <= 0) loader->RemoveSelf();
  });
}

void SpriteLoader::Replace(const Sprite& shown, const std::string& name, bool isClear) {
  if (shown && shown.Name() == name) return RemoveSelf();
  if (isClear) OnAssetLoad({});
  Load(name, kOverrideSpriteSlot);
}

void SpriteLoader::RemoveSelf() {
  if (targetInstanceId != 0) _manager->Remove(targetInstanceId);
}

void SpriteLoader::SetTarget(engine::Component& component) {
  target_ = component;
  targetInstanceId = component.InstanceId();
}

void SpriteLoader::OnDestroy() {
  Assets::Cancel(_cancelId);
  loadCount = 0;
  _assetPath.clear();
  target_ = nullptr;
  targetInstanceId = 0;
}

template <class Target>
void IAsyncLoader<Target>::SetTarget(engine::Component& component) {
  if (!dynamic_cast<Target*>(&component)) {
    throw engine::Error(fmt::format("{} 转换类型失败：{} => {}", component.GetNode().Path(),
                                    engine::TypeName(typeid(component)), engine::TypeName(typeid(Target))));
  }
  SpriteLoader::SetTarget(component);
}

template <class Target>
engine::Ref<Target> IAsyncLoader<Target>::target() const {
  return target_.As<Target>();
}

template class IAsyncLoader<engine::Image>;
template class IAsyncLoader<engine::SpriteRenderer>;

void ImageLoader::Load(const std::string& name, bool isClear, bool isSetNative) {
  isSetNative_ = isSetNative;
  Replace(target()->GetSprite(), name, isClear);
}

void ImageLoader::OnAssetLoad(const Sprite& sprite) {
  target()->SetSprite(sprite);
  if (sprite && isSetNative_) target()->SetNativeSize();
}

void ImageOverriderSpriteLoader::Load(const std::string& name, bool isClear, bool isSetNative) {
  isSetNative_ = isSetNative;
  Replace(target()->OverrideSprite(), name, isClear);
}

void ImageOverriderSpriteLoader::OnAssetLoad(const Sprite& sprite) {
  target()->SetOverrideSprite(sprite);
  if (sprite && isSetNative_) target()->SetNativeSize();
}

void SpriteRenderLoader::Load(const std::string& name, bool isClear) { Replace(target()->sprite, name, isClear); }

void SpriteRenderLoader::OnAssetLoad(const Sprite& sprite) { target()->sprite = sprite; }

void IAsyncLoaderManager::Remove(int id) {
  engine::Ref<SpriteLoader> loader = data.Get(id);
  data.Remove(id);
  Core::Entity::Destroy(loader);
}

namespace AsyncLoader {

AsyncLoaderManager<ImageLoader>& image() { return engine::PerRun<AsyncLoaderManager<ImageLoader>>(); }

AsyncLoaderManager<ImageOverriderSpriteLoader>& imageOverrideSprite() {
  return engine::PerRun<AsyncLoaderManager<ImageOverriderSpriteLoader>>();
}

AsyncLoaderManager<SpriteRenderLoader>& spriteRender() {
  return engine::PerRun<AsyncLoaderManager<SpriteRenderLoader>>();
}

}  // namespace AsyncLoader
