#pragma once

#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// A picture that the display can draw from. Written pixels wait here until the display next uses the texture, so
// making one needs no display.
class Texture {
 public:
  struct Patch {
    int x, y;
    Bitmap pixels;
  };

  Texture(int width, int height) : width_(width), height_(height) {}
  static std::shared_ptr<Texture> From(Bitmap pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Replaces the pixels from (x, y), counted from the top left corner.
  void Write(int x, int y, Bitmap pixels) { patches_.push_back({x, y, std::move(pixels)}); }
  // The same with pixels that another thread is still making; no pixels leave the place as it was.
  void Write(int x, int y, std::future<Bitmap> pixels) { coming_.push_back({x, y, std::move(pixels)}); }
  // For the display: what was written since it last asked. Waits for pixels still in the making.
  std::vector<Patch> TakePatches();

 private:
  struct Coming {
    int x, y;
    std::future<Bitmap> pixels;
  };

  int width_;
  int height_;
  std::vector<Patch> patches_;
  std::vector<Coming> coming_;
};

inline std::vector<Texture::Patch> Texture::TakePatches() {
  for (Coming& coming : coming_) {
    Bitmap pixels = coming.pixels.get();
    if (pixels.Width() > 0) patches_.push_back({coming.x, coming.y, std::move(pixels)});
  }
  coming_.clear();
  return std::exchange(patches_, {});
}

inline std::shared_ptr<Texture> Texture::From(Bitmap pixels) {
  auto texture = std::make_shared<Texture>(pixels.Width(), pixels.Height());
  texture->Write(0, 0, std::move(pixels));
  return texture;
}

}  // namespace engine
