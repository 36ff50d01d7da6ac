/*
 * Gathers a private set of fonts, makes the Pango context for laying out text with them, and draws
 * single glyphs into bitmaps. IdOf turns a font into its index in fonts_, and FamilyOf and
 * Rasterise take that index back. The list only grows, so an index holds for the life of the
 * instance.
 */
#include "engine/render/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/render/CairoImage.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// The system's cache spares a scan of the large CJK files at every start.
constexpr const char* kFontConfig = R"(<fontconfig>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <glob>*/NotoSans-Bold.ttf</glob>
      <glob>*/NotoSansCJK-Bold.ttc</glob>
      <glob>*/NotoSansThai-Bold.ttf</glob>
      <glob>*/NotoSansSymbols-Bold.ttf</glob>
      <glob>*/NotoSansSymbols2-Regular.ttf</glob>
    </acceptfont>
    <rejectfont><glob>/usr/share/fonts/*/*/*</glob></rejectfont>
  </selectfont>
</fontconfig>)";

// The caller owns the returned map and must unref it.
PangoFontMap* NewFontMap() {
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontConfig), FcTrue);
  // Scans the configured folders; the content fonts added below go into fontconfig's separate
  // application set.
  FcConfigBuildFonts(config);
  for (const std::filesystem::path& file : Content::Files("fonts")) {
    if (file.extension() == ".ttf") FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
  }
  PangoFontMap* map = pango_cairo_font_map_new();
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  // The map holds its own reference to the configuration, so only the local one ends here.
  FcConfigDestroy(config);
  return map;
}

}  // namespace

Fonts& Fonts::Instance() { return PerRun<Fonts>(); }

Fonts::Fonts() {
  PangoFontMap* map = NewFontMap();
  context_ = pango_font_map_create_context(map);
  // The context keeps the map alive from here on.
  g_object_unref(map);

  // Unhinted, so that one layout holds at every scale.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  // Rounded positions would be scaled along with the text, so their error would grow with its
  // size.
  pango_context_set_round_glyph_positions(context_, FALSE);
}

Fonts::~Fonts() {
  for (PangoFont* font : fonts_) g_object_unref(font);
  g_object_unref(context_);
}

int Fonts::IdOf(PangoFont* font) {
  auto known = std::find(fonts_.begin(), fonts_.end(), font);
  // The reference also keeps the address from being reused by another font, which the pointer
  // search would mistake for this one.
  if (known == fonts_.end()) known = fonts_.insert(known, g_object_ref(font));
  return static_cast<int>(known - fonts_.begin());
}

std::string Fonts::FamilyOf(int font) const {
  PangoFontDescription* description = pango_font_describe(fonts_.at(font));
  // The name belongs to the description, so it is copied before that is freed.
  const char* name = pango_font_description_get_family(description);
  std::string family = name ? name : "";
  pango_font_description_free(description);
  return family;
}

GlyphPicture Fonts::Rasterise(const Glyph& glyph, float scale, float outline) const {
  cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(fonts_.at(glyph.font)));
  const cairo_glyph_t shape{glyph.index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font, &shape, 1, &ink);
  // This also keeps a zero size out of the division below.
  if (ink.width <= 0 || ink.height <= 0 || glyph.size <= 0) return {};

  // From the font at the shaping size to pixels, and the outline in that font's design pixels.
  const double pixels = scale * glyph.size / kShapingSize;
  // At scale 2, size 32 and outline 3, `pixels` is 1 and `widen` is 6: six pixels, or three design
  // pixels at that scale.
  const double widen = outline * kShapingSize / glyph.size;
  // Edges round outward to whole pixels, with one spare for soft edges.
  const double left = std::floor((ink.x_bearing - widen) * pixels) - 1;
  const double top = std::floor((ink.y_bearing - widen) * pixels) - 1;
  const double right = std::ceil((ink.x_bearing + ink.width + widen) * pixels) + 1;
  const double bottom = std::ceil((ink.y_bearing + ink.height + widen) * pixels) + 1;
  const CairoImage image(static_cast<int>(right - left), static_cast<int>(bottom - top));
  cairo_t* context = image.Context();
  cairo_translate(context, -left, -top);
  cairo_scale(context, pixels, pixels);
  cairo_set_scaled_font(context, font);
  cairo_glyph_path(context, &shape, 1);
  cairo_fill_preserve(context);
  if (outline > 0) {
    // A stroke straddles the path, so half its width falls inside the letter.
    cairo_set_line_width(context, 2 * widen);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  }
  // Cairo's y runs down: a top of -20 and bottom of 5 become a box from -5 to 20.
  const Rect box{Vec2(left, -bottom), Vec2(right, -top)};
  GlyphPicture picture{image.ToBitmap(), box};
  picture.pixels.MakeWhite();
  return picture;
}

}  // namespace engine
