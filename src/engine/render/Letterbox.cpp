#include "engine/render/Letterbox.h"

namespace engine {
namespace {

// The first tile's start at or before `from`, on a grid that has a seam at `seam`.
int GridStart(int from, int seam, int tile) {
  const int offset = (from - seam) % tile;
  return from - (offset < 0 ? offset + tile : offset);
}

void Cover(const PixelBox& bar, const PixelBox& picture, int tileWidth, int tileHeight, bool flipX, bool flipY,
           std::vector<MarginTile>& tiles) {
  // Mirrored bars start their grid at the picture's far edge, so a tile's unmirrored side touches the picture.
  const int seamX = flipX ? picture.x + picture.width : picture.x;
  const int seamY = flipY ? picture.y + picture.height : picture.y;
  for (int y = GridStart(bar.y, seamY, tileHeight); y < bar.y + bar.height; y += tileHeight) {
    for (int x = GridStart(bar.x, seamX, tileWidth); x < bar.x + bar.width; x += tileWidth) {
      tiles.push_back({{x, y, tileWidth, tileHeight}, flipX, flipY});
    }
  }
}

}  // namespace

std::vector<PixelBox> MarginsAround(int width, int height, const PixelBox& picture) {
  const int right = picture.x + picture.width, bottom = picture.y + picture.height;
  std::vector<PixelBox> bars;
  for (const PixelBox& bar : {PixelBox{0, 0, picture.x, height}, PixelBox{right, 0, width - right, height},
                              PixelBox{picture.x, 0, picture.width, picture.y},
                              PixelBox{picture.x, bottom, picture.width, height - bottom}}) {
    if (!bar.IsEmpty()) bars.push_back(bar);
  }
  return bars;
}

std::vector<MarginTile> MarginTiles(int width, int height, const PixelBox& picture, int tileWidth, int tileHeight) {
  std::vector<MarginTile> tiles;
  if (tileWidth <= 0 || tileHeight <= 0) return tiles;
  for (const PixelBox& bar : MarginsAround(width, height, picture)) {
    const bool right = bar.x >= picture.x + picture.width;
    const bool below = bar.y >= picture.y + picture.height;
    Cover(bar, picture, tileWidth, tileHeight, right, below, tiles);
  }
  return tiles;
}

}  // namespace engine
