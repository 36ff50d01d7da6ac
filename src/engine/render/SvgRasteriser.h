#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

struct SpriteInfo;

// Draws a sprite at about `scale` pixels to the design pixel. The picture covers exactly the sprite's bounds widened on
// every side by its outline. Throws, naming the file, when that cannot be drawn.
Bitmap RasteriseSvg(const SpriteInfo& sprite, float scale);

}  // namespace engine
