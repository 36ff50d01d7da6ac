#pragma once

#include <vector>

namespace engine {

// A rectangle of window pixels, from its top left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelBox&) const = default;
};

// One tile of the pattern round the picture, and whether it is drawn mirrored so that both sides meet the picture
// alike.
struct MarginTile {
  PixelBox box;
  bool flipX = false, flipY = false;

  bool operator==(const MarginTile&) const = default;
};

// A window of another shape than the picture leaves bars beside it (or above and below it). These are the bars:
// left, right, top, bottom, each only where it has room.
std::vector<PixelBox> MarginsAround(int width, int height, const PixelBox& picture);

// Tiles of `tileWidth` x `tileHeight` that cover every bar round `picture`. Each bar's tiles are laid out from the
// picture's edge outwards, those of the right and lower bars mirrored, so that the pattern is symmetric about the
// picture. Tiles reach past the bars' outer edges; whoever draws them clips them to the bar.
std::vector<MarginTile> MarginTiles(int width, int height, const PixelBox& picture, int tileWidth, int tileHeight);

}  // namespace engine
