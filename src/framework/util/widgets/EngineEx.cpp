/*
 * Swaps sprites by name on images and sprite renderers, and clears sprites and audio clips. A
 * setter first compares the requested name with the picture shown, and loads through Assets only
 * on a change, passing the node and a slot. The clearing functions release the node's hold in
 * AssetRefManager and empty the component. The item versions turn an id into an icon name and use
 * the same setters.
 */
#include "framework/util/widgets/EngineEx.h"

#include "data/config/ConfigTables.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetRef.h"
#include "framework/assets/Assets.h"
#include "framework/core/Game.h"

namespace {

using Core::AssetRefManager;
using engine::Sprite;

constexpr int kSpriteSlot = 0;
// A separate slot lets one node hold a sprite and an override sprite side by side.
constexpr int kOverrideSpriteSlot = 1;

// With "egg" shown, "egg" and "" give false and "rice" gives true. With nothing shown, any
// non-empty name is a change.
bool IsChange(const Sprite& shown, std::string_view name) { return !name.empty() && !(shown && shown.Name() == name); }

// Empty for an id without a row.
std::string_view IconOf(int itemId) {
  const auto item = game::cfg().ItemConfig()[itemId];
  // The empty name makes IsChange false, which leaves the picture alone.
  return item ? std::string_view(item->res) : std::string_view();
}

}  // namespace

namespace EngineEx {

void SetSprite(Ref<Image> image, std::string_view name, bool, bool isSetNative) {
  if (!image || !IsChange(image->GetSprite(), name)) return;
  image->SetSprite(Assets::Load<Sprite>(name, image->GetNode(), kSpriteSlot));
  // Must follow SetSprite, since the size comes from the new sprite.
  if (isSetNative) image->SetNativeSize();
}

void SetOverrideSprite(Ref<Image> image, std::string_view name, bool, bool isSetNative) {
  if (!image || !IsChange(image->OverrideSprite(), name)) return;
  image->SetOverrideSprite(Assets::Load<Sprite>(name, image->GetNode(), kOverrideSpriteSlot));
  if (isSetNative) image->SetNativeSize();
}

void SetSprite(Ref<engine::SpriteRenderer> renderer, std::string_view name, bool) {
  if (!renderer || !IsChange(renderer->sprite, name)) return;
  renderer->sprite = Assets::Load<Sprite>(name, renderer->GetNode(), kSpriteSlot);
}

void SetSpriteNull(Image& image) {
  AssetRefManager::Instance().spriteRef.Release(image.GetNode());
  image.SetSprite({});
}

void SetOverrideSpriteNull(Image& image) {
  AssetRefManager::Instance().overrideSpriteRef.Release(image.GetNode());
  image.SetOverrideSprite({});
}

void SetSpriteNull(Ref<engine::SpriteRenderer> renderer) {
  if (!renderer) return;
  AssetRefManager::Instance().spriteRef.Release(renderer->GetNode());
  renderer->sprite = {};
}

void SetClipNull(Ref<engine::AudioSource> source) {
  if (!source) return;
  AssetRefManager::Instance().audioRef.Release(source->GetNode());
  source->SetClip({});
}

}  // namespace EngineEx

void ImageEx::SetSprite(engine::Ref<engine::Image> image, int itemId) { EngineEx::SetSprite(image, IconOf(itemId)); }

void SpriteRenderEx::SetSprite(engine::Ref<engine::SpriteRenderer> renderer, int itemId) {
  EngineEx::SetSprite(renderer, IconOf(itemId));
}
