#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class SpriteRenderer;
}  // namespace engine

// Changing pictures by name. The asset is tied to the node that shows it, and given back when that goes or shows
// another. An empty name, or the name of the picture already shown, changes nothing; an unknown one clears the picture.
// Those that take a `Ref` do nothing without a live target. `isClear` has no effect.
namespace EngineEx {

using engine::Image;
using engine::Ref;

// With `isSetNative`, the image takes the size of a newly set sprite.
void SetSprite(Ref<Image> image, std::string_view name, bool isClear = false, bool isSetNative = false);
void SetOverrideSprite(Ref<Image> image, std::string_view name, bool isClear = false, bool isSetNative = false);
void SetSprite(Ref<engine::SpriteRenderer> renderer, std::string_view name, bool isClear = false);

void SetSpriteNull(Image& image);
void SetOverrideSpriteNull(Image& image);
void SetSpriteNull(Ref<engine::SpriteRenderer> renderer);
void SetClipNull(Ref<engine::AudioSource> source);

}  // namespace EngineEx

// These show an item's icon. An id without a row changes nothing.
namespace ImageEx {
void SetSprite(engine::Ref<engine::Image> image, int itemId);
}

namespace SpriteRenderEx {
void SetSprite(engine::Ref<engine::SpriteRenderer> renderer, int itemId);
}
