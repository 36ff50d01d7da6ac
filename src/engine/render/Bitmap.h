#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One pixel, with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  // The picture in the bytes of an image file; nothing when they are none.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  // Throws outside the picture.
  Pixel At(int x, int y) const;

  // The part of the picture inside the given box; what the box has outside the picture is transparent.
  Bitmap Cropped(int x, int y, int width, int height) const;
  // The picture with its outermost pixels repeated once all round, so that filtering at its edge finds no stranger.
  Bitmap Extruded() const;
  // Gives clear pixels the colour of a visible neighbour, which keeps dark fringes off filtered edges.
  void BleedColors();
  void MakeGrey();
  void MakeWhite();

  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
