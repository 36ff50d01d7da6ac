/*
 * Lends Cairo an image surface to draw on and turns the result, premultiplied and packed in 32-bit
 * words, into a Bitmap with straight alpha.
 */
#include "engine/render/CairoImage.h"

#include <cairo.h>

namespace engine {

CairoImage::CairoImage(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_ = cairo_create(surface);
  // The context holds its own reference, so the surface lives until the destructor destroys the
  // context.
  cairo_surface_destroy(surface);
}

CairoImage::~CairoImage() { cairo_destroy(context_); }

Bitmap CairoImage::ToBitmap() const {
  cairo_surface_t* surface = cairo_get_target(context_);
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));

  Bitmap bitmap(width, height);
  for (Pixel *to = bitmap.Data(), *end = to + width * height; to != end; ++to, ++from) {
    const uint32_t alpha = *from >> 24;
    if (alpha == 0) continue;
    // 255 / alpha in 16.16 fixed point: with alpha 128 it is 130560, which takes a premultiplied
    // 64 to 128.
    const uint32_t straighten = (255 * 65536 + alpha / 2) / alpha;
    to->r = ((*from >> 16 & 0xFF) * straighten + 32768) >> 16;
    to->g = ((*from >> 8 & 0xFF) * straighten + 32768) >> 16;
    to->b = ((*from & 0xFF) * straighten + 32768) >> 16;
    to->a = alpha;
  }
  return bitmap;
}

}  // namespace engine
