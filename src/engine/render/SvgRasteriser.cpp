/*
 * Turns a sprite, either one SVG file or a tree of placed layers, into a bitmap through librsvg
 * and cairo, and builds the text that tells what such a bitmap depends on. Drawing sizes the
 * surface, sets the context's scale and shift, paints the tree recursively, and then works on the
 * finished pixels for the outline. The description walks the same tree as the painting, so a
 * sprite field that starts to affect the picture has to be added to both. The library's entry
 * points are loaded once and shared by later calls.
 */
#include "engine/render/SvgRasteriser.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/assets/Sprite.h"
#include "engine/core/Error.h"
#include "engine/render/CairoImage.h"

namespace engine {
namespace {

// Raise it whenever a change here would draw any picture differently: pictures kept from earlier runs are then redrawn.
constexpr int kRasteriserVersion = 1;

constexpr Pixel kOutlineColor{0x4A, 0x2C, 0x22, 0xFF};
// Fainter pixels, such as those of a ground shadow or a glow, get no outline.
constexpr uint8_t kSolidAlpha = 96;

// librsvg is loaded when the first picture is drawn, so that a run that draws nothing (a play script, a test, the logic
// without a window) never maps it: its symbol tables and relocations alone are 1.8 MiB of resident memory.
struct Rsvg {
  // Taking the types from the header's declarations keeps the calls type-checked without linking
  // to the library.
  decltype(&rsvg_handle_new_from_file) newFromFile;
  decltype(&rsvg_handle_set_stylesheet) setStylesheet;
  decltype(&rsvg_handle_render_document) renderDocument;
  std::string version;
};

const Rsvg& Library() {
  // Threads that arrive together wait for one initialisation; if it throws, the next call tries
  // again. The handle stays open because the stored pointers lead into the library.
  static const Rsvg library = [] {
    constexpr const char* kFile = "librsvg-2.so.2";
    void* const handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw Error(fmt::format("{} cannot be loaded: {}", kFile, dlerror()));
    const auto find = [&](const char* name) {
      void* const symbol = dlsym(handle, name);
      if (!symbol) throw Error(fmt::format("{} has no {}", kFile, name));
      return symbol;
    };
    // The version numbers are exported variables, not functions, so the symbol's address is read
    // as a number.
    const auto number = [&](const char* name) { return *static_cast<const guint*>(find(name)); };
    return Rsvg{reinterpret_cast<decltype(&rsvg_handle_new_from_file)>(find("rsvg_handle_new_from_file")),
                reinterpret_cast<decltype(&rsvg_handle_set_stylesheet)>(find("rsvg_handle_set_stylesheet")),
                reinterpret_cast<decltype(&rsvg_handle_render_document)>(find("rsvg_handle_render_document")),
                fmt::format("{}.{}.{}", number("rsvg_major_version"), number("rsvg_minor_version"),
                            number("rsvg_micro_version"))};
  }();
  return library;
}

void ThrowIfFailed(GError* error, const SpriteInfo& sprite) {
  if (!error) return;
  // The error owns its message, so the text is copied before the error is freed.
  const std::string message = fmt::format("{}: {}", sprite.file, error->message);
  g_error_free(error);
  throw Error(message);
}

void PaintFile(const SpriteInfo& sprite, cairo_t* context) {
  const Rsvg& rsvg = Library();
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(rsvg.newFromFile(sprite.file.c_str(), &error),
                                                                   g_object_unref);
  // This has to come before the handle is used, which is null after a failed load.
  ThrowIfFailed(error, sprite);
  if (!sprite.currentColor.empty()) {
    // SVG paints of currentColor resolve to this colour, and !important lets it win over one that
    // the file sets on its root. The doubled braces are fmt's way to write single ones.
    const std::string style = fmt::format(":root {{ color: {} !important; }}", sprite.currentColor);
    rsvg.setStylesheet(svg.get(), reinterpret_cast<const guint8*>(style.data()), style.size(), &error);
    ThrowIfFailed(error, sprite);
  }
  const RsvgRectangle viewport{0, 0, sprite.bounds.Width(), sprite.bounds.Height()};
  rsvg.renderDocument(svg.get(), context, &viewport, &error);
  ThrowIfFailed(error, sprite);
}

// Paints from the sprite's top left corner, with y down.
void Paint(const SpriteInfo& sprite, cairo_t* context) {
  if (sprite.layers.empty()) return PaintFile(sprite, context);
  // Takes a point of the picture, y down from the top left, to the space about the pivot, y up.
  // With bounds from (-50, 0) to (50, 40), the point (10, 5) becomes (-40, 35).
  const auto cornerToPivot = [](const Rect& bounds) { return Affine{{1, 0}, {0, -1}, {bounds.min.x, bounds.max.y}}; };
  for (const auto& [layer, placement] : sprite.layers) {
    // Reads from right to left: the layer's picture to its pivot, through the placement into the
    // parent's space, then back to the parent's picture.
    const Affine to = cornerToPivot(sprite.bounds).Inverse() * placement * cornerToPivot(layer.bounds);
    const cairo_matrix_t matrix{to.x.x, to.x.y, to.y.x, to.y.y, to.origin.x, to.origin.y};
    // Nested layers multiply onto the current matrix, and the restore keeps one layer's matrix
    // from reaching the next.
    cairo_save(context);
    cairo_transform(context, &matrix);
    Paint(layer, context);
    cairo_restore(context);
  }
}

// How much of each pixel lies within `radius` of the picture's solid shape.
std::vector<float> Dilate(const Bitmap& bitmap, float radius) {
  const int width = bitmap.Width(), height = bitmap.Height();
  const int reach = static_cast<int>(std::ceil(radius));
  const Pixel* pixels = bitmap.Data();
  const auto isSolid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && pixels[y * width + x].a >= kSolidAlpha;
  };
  std::vector<float> cover(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!isSolid(x, y)) continue;
      // Only pixels on the rim spread the outline; inner ones just cover themselves, which spares
      // the window scan. Beyond the picture nothing is solid, so pixels on its border count as
      // rim.
      if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) {
        cover[y * width + x] = 1;
        continue;
      }
      // A fainter rim pixel reaches less far, which keeps the outline's edge smooth. With radius 2
      // and full alpha the extent is 3, so a pixel 2 across and 1 down, at distance 2.24, is
      // covered by 0.76.
      const float extent = radius + pixels[y * width + x].a / 255.f;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, width - 1); ++u) {
          const float distance = std::sqrt(static_cast<float>((u - x) * (u - x) + (v - y) * (v - y)));
          // The lower bound is the cover so far, so overlapping windows keep the greatest value,
          // capped at 1.
          cover[v * width + u] = std::clamp(extent - distance, cover[v * width + u], 1.f);
        }
      }
    }
  }
  return cover;
}

void AddOutline(Bitmap& bitmap, float radius) {
  Pixel* pixel = bitmap.Data();
  // The cover is complete before the first pixel changes, so the new outline cannot grow an
  // outline of its own.
  for (const float cover : Dilate(bitmap, radius)) {
    if (cover > 0 && pixel->a < 255) {
      const float art = pixel->a / 255.f;
      // The outline lies under the art and fills only what the art leaves clear. Alpha 51 is art
      // 0.2; with cover 0.5 the line is 0.4, so the result has alpha 153 and is one third art. The
      // test above keeps the line above zero, and with it the divisor in the mix.
      const float line = cover * (1 - art);
      const auto mix = [&](uint8_t top, uint8_t under) {
        return static_cast<uint8_t>((top * art + under * line) / (art + line) + 0.5f);
      };
      *pixel = {mix(pixel->r, kOutlineColor.r), mix(pixel->g, kOutlineColor.g), mix(pixel->b, kOutlineColor.b),
                static_cast<uint8_t>((art + line) * 255 + 0.5f)};
    }
    ++pixel;
  }
}

void Describe(const SpriteInfo& sprite, std::string& description) {
  // Hexadecimal floats are written without rounding, so even the smallest change of a measure
  // changes the text.
  const auto number = [&](float value) { fmt::format_to(std::back_inserter(description), " {:a}", value); };
  number(sprite.bounds.min.x), number(sprite.bounds.min.y), number(sprite.bounds.max.x), number(sprite.bounds.max.y);
  number(sprite.outline);
  description += " " + sprite.currentColor;
  if (sprite.layers.empty()) {
    std::ifstream file(sprite.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Catches a file that did not open; an empty one passes, with a size of 0.
    if (!file) throw Error(fmt::format("{}: cannot be read", sprite.file));
    fmt::format_to(std::back_inserter(description), " file {} {} {:016x};", sprite.file, bytes.size(),
                   std::hash<std::string>{}(bytes));
    return;
  }
  for (const auto& [layer, placement] : sprite.layers) {
    description += " layer";
    for (const float value :
         {placement.x.x, placement.x.y, placement.y.x, placement.y.y, placement.origin.x, placement.origin.y}) {
      number(value);
    }
    Describe(layer, description);
  }
  description += ";";
}

}  // namespace

std::string RasterSourceOf(const SpriteInfo& sprite) {
  // Asking for the version loads librsvg, even if no picture is then drawn.
  std::string description =
      fmt::format("svg {} librsvg {} cairo {}", kRasteriserVersion, Library().version, cairo_version_string());
  Describe(sprite, description);
  return description;
}

RasterSize RasterSizeOf(const SpriteInfo& sprite, float scale) {
  const Vec2 size = sprite.bounds.Size() + 2 * sprite.outline;
  // At least one pixel each way, however small the scale.
  return {std::max(static_cast<int>(std::lround(size.x * scale)), 1),
          std::max(static_cast<int>(std::lround(size.y * scale)), 1)};
}

Bitmap RasteriseSvg(const SpriteInfo& sprite, float scale) {
  const Vec2 size = sprite.bounds.Size() + 2 * sprite.outline;
  const auto [width, height] = RasterSizeOf(sprite, scale);
  const CairoImage image(width, height);
  // The rounded size over the exact one makes the picture fill its pixels: 14.4 wide at scale 0.5
  // gives 7 pixels, so the factor is 7 / 14.4, not 0.5.
  cairo_scale(image.Context(), width / size.x, height / size.y);
  // Coming after the scale, the shift counts in design pixels and leaves room for the outline on
  // every side.
  cairo_translate(image.Context(), sprite.outline, sprite.outline);
  Paint(sprite, image.Context());

  Bitmap bitmap = image.ToBitmap();
  // The outline is measured in design pixels, while the bitmap needs its radius in real ones.
  if (sprite.outline > 0) AddOutline(bitmap, sprite.outline * scale);
  bitmap.BleedColors();
  return bitmap;
}

}  // namespace engine
