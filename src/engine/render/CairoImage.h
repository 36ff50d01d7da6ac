#pragma once

#include "engine/render/Bitmap.h"

struct _cairo;

namespace engine {

// A transparent picture for Cairo to draw on.
class CairoImage {
 public:
  CairoImage(int width, int height);
  CairoImage(const CairoImage&) = delete;
  CairoImage& operator=(const CairoImage&) = delete;
  ~CairoImage();

  _cairo* Context() const { return context_; }
  Bitmap ToBitmap() const;

 private:
  _cairo* context_;
};

}  // namespace engine
