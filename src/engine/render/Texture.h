#pragma once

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
  // For the display: what was written since it last asked.
  std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

 private:
  int width_;
  int height_;
  std::vector<Patch> patches_;
};

inline std::shared_ptr<Texture> Texture::From(Bitmap pixels) {
  auto texture = std::make_shared<Texture>(pixels.Width(), pixels.Height());
  texture->Write(0, 0, std::move(pixels));
  return texture;
}

}  // namespace engine
