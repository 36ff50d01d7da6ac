/*
 * Keeps a picture as one vector of pixels, row after row without gaps, which the methods here read
 * and change through Data() and the two sides. Cropped and Extruded build a new picture and leave
 * this one alone, while the colour changes work in place and keep alpha. Decode and SavePng pass
 * through SDL surfaces in the byte order of Pixel.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

// A negative side counts as zero, and the product is taken in size_t so that large sides do not
// overflow an int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

Pixel Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw Error(fmt::format("pixel ({}, {}) is outside a {} x {} picture", x, y, width_, height_));
  }
  return pixels_[y * width_ + x];
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  const int left = std::max(x, 0);
  const int right = std::min(x + width, width_);
  // Only the overlap is copied; the rest of the part stays clear, as it was constructed.
  // Cropped(-2, 0, 5, 3) of a picture 10 wide has left 0 and right 3, so three pixels go to
  // columns 2 to 4 of each row.
  for (int row = std::max(y, 0); left < right && row < std::min(y + height, height_); ++row) {
    std::copy_n(Data() + row * width_ + left, right - left, part.Data() + (row - y) * width + (left - x));
  }
  return part;
}

Bitmap Bitmap::Extruded() const {
  Bitmap wider(width_ + 2, height_ + 2);
  // Without pixels there is no edge to repeat, and the clamp below would get an upper bound of -1.
  if (pixels_.empty()) return wider;
  for (int y = 0; y < wider.height_; ++y) {
    const Pixel* from = Data() + std::clamp(y - 1, 0, height_ - 1) * width_;
    Pixel* to = wider.Data() + y * wider.width_;
    to[0] = from[0];
    std::copy_n(from, width_, to + 1);
    to[width_ + 1] = from[width_ - 1];
  }
  return wider;
}

void Bitmap::BleedColors() {
  for (int y = 0; y < height_; ++y) {
    Pixel* pixel = Data() + y * width_;
    for (int x = 0; x < width_; ++x, ++pixel) {
      if (pixel->a != 0) continue;
      // Each bounds test stands before the read it guards. A filled pixel keeps alpha 0 and so
      // never counts as visible itself, which stops a colour from spreading further than one
      // pixel.
      const Pixel* visible = x > 0 && pixel[-1].a                 ? pixel - 1
                             : x + 1 < width_ && pixel[1].a       ? pixel + 1
                             : y > 0 && pixel[-width_].a          ? pixel - width_
                             : y + 1 < height_ && pixel[width_].a ? pixel + width_
                                                                  : nullptr;
      if (visible) *pixel = {visible->r, visible->g, visible->b, 0};
    }
  }
}

void Bitmap::MakeGrey() {
  // The weights add up to 256, so the shift brings white back to exactly 255.
  for (Pixel& pixel : pixels_) pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
}

void Bitmap::MakeWhite() {
  for (Pixel& pixel : pixels_) pixel.r = pixel.g = pixel.b = 255;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Bitmap picture(surface->w, surface->h);
  // The rows of a surface may be padded to its pitch; this packs them tightly, as Bitmap expects.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.Data(), surface->w * sizeof(Pixel));
  return picture;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width_, height_, 32, width_ * sizeof(Pixel),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
