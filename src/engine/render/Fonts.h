#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct _PangoContext;
struct _PangoFont;

namespace engine {

struct Glyph;

// A glyph in white, and where its pixels lie about the pen position (y up).
struct GlyphPicture {
  Bitmap pixels;
  Rect box;
};

// The game's own set of fonts: those of the content folder, then Noto for the scripts that they lack. The player's font
// settings play no part, so a text measures the same everywhere.
class Fonts {
 public:
  // Every text is shaped at this size and scaled to its own, so one font of a face serves them all: a size that is new
  // to the run costs no font loading. With hinting off, shapes and advances scale exactly.
  static constexpr float kShapingSize = 64;

  static Fonts& Instance();

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  _PangoContext* Context() const { return context_; }
  // The number by which a Glyph names a font.
  int IdOf(_PangoFont* font);
  // The family of a font that a Glyph names, such as "Noto Sans CJK JP".
  std::string FamilyOf(int font) const;
  // Draws a glyph at `scale` pixels to the design pixel, widened by `outline` design pixels. A blank has no pixels.
  GlyphPicture Rasterise(const Glyph& glyph, float scale, float outline) const;

 private:
  _PangoContext* context_;
  std::vector<_PangoFont*> fonts_;
};

}  // namespace engine
