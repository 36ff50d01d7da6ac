#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

struct SpriteInfo;

struct RasterSize {
  int width, height;
};

// The pixels of the sprite's picture at `scale`, known before it is drawn.
RasterSize RasterSizeOf(const SpriteInfo& sprite, float scale);
// Draws a sprite at about `scale` pixels to the design pixel. The picture covers exactly the sprite's bounds widened on
// every side by its outline. Throws, naming the file, when that cannot be drawn. Sprites can be drawn on several
// threads at once: each drawing has its own document and surface.
Bitmap RasteriseSvg(const SpriteInfo& sprite, float scale);
// Names everything that the sprite's pictures are drawn from: the bytes of its files, its measures and the version of
// the rasteriser. Reads the files; throws, naming one, when it cannot.
std::string RasterSourceOf(const SpriteInfo& sprite);

}  // namespace engine
