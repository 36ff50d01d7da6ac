#include "engine/render/TextLayout.h"

#include <pango/pango.h>

#include <algorithm>
#include <memory>

#include "engine/render/FontAsset.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// The baseline lies this many font sizes below the middle of its line, which centres capitals and digits.
constexpr float kBaselineDrop = 0.35f;
constexpr float kLargestFont = 1000;
constexpr float kWidestLine = 100'000;

float ToPixels(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

}  // namespace

// Has Pango break and shape one text, and sets its lines on the game's even line grid.
class TextShaper {
 public:
  TextShaper(std::string_view text, const TextFormat& format, const FontAsset& font)
      : face_(font.Id()),
        text_(text, format.rich),
        format_(format),
        size_(std::clamp(format.size, 1.f, kLargestFont)),
        toSize_(size_ / Fonts::kShapingSize),
        pango_(pango_layout_new(fonts_.Context()), g_object_unref) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.Families().c_str());
    pango_font_description_set_weight(description,
                                      format.weight == FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_SEMIBOLD);
    pango_font_description_set_absolute_size(description, Fonts::kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(pango_.get(), description);
    pango_font_description_free(description);
    // The language picks the regional forms of a face that has several, and how a script without spaces breaks.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(font.Language().c_str())));
    if (font.KeepsWords()) KeepWords(attributes);
    HoldJoined(attributes);
    pango_layout_set_attributes(pango_.get(), attributes);
    pango_attr_list_unref(attributes);

    if (format.wrapWidth > 0) {
      // A pixel to spare, so that a text given exactly its own width is not wrapped by rounding.
      const float width = std::min(format.wrapWidth, kWidestLine) + 1;
      pango_layout_set_width(pango_.get(), static_cast<int>(width / toSize_ * PANGO_SCALE));
      pango_layout_set_wrap(pango_.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(pango_.get(), text_.Plain().data(), static_cast<int>(text_.Plain().size()));
  }

  TextLayout Shape() {
    const float lineHeight = format_.size * TextLayout::kLineHeight;
    const float lineStep = lineHeight * format_.lineSpacing;
    layout_.lineCount_ = pango_layout_get_line_count(pango_.get());
    layout_.size_.y = lineHeight + lineStep * (layout_.lineCount_ - 1);
    for (int i = 0; i < layout_.lineCount_; ++i) layout_.size_.x = std::max(layout_.size_.x, WidthOf(Line(i)));

    const float share = format_.align == TextAlign::Left ? 0 : format_.align == TextAlign::Center ? 0.5f : 1;
    for (int i = 0; i < layout_.lineCount_; ++i) {
      PangoLayoutLine* line = Line(i);
      Vec2 pen((layout_.size_.x - WidthOf(line)) * share, -lineStep * i);
      for (GSList* run = line->runs; run; run = run->next) AddRun(*static_cast<PangoGlyphItem*>(run->data), pen);
      layout_.carets_.push_back({static_cast<size_t>(line->start_index + line->length), pen});
    }
    return std::move(layout_);
  }

 private:
  // No line breaks inside a run of letters: only at blanks.
  void KeepWords(PangoAttrList* attributes) const {
    const std::string& plain = text_.Plain();
    for (size_t start = 0; start < plain.size();) {
      const size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
      if (end > start) {
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(start);
        whole->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, whole);
      }
      start = end + 1;
    }
  }

  // No line break on either side of a word joiner. Pango's Thai breaker finds words in a dictionary, which lacks the
  // names of people and places, and breaks at any character it does not know, the joiner included; so a name is
  // kept whole by joining its parts with U+2060.
  void HoldJoined(PangoAttrList* attributes) const {
    static constexpr std::string_view kWordJoiner = "\u2060";
    const std::string& plain = text_.Plain();
    for (size_t at = plain.find(kWordJoiner); at != std::string::npos; at = plain.find(kWordJoiner, at + 1)) {
      // From the start of the character before to the end of the one after, so that both sides are inside
      const char* begin = plain.data();
      const char* before = at > 0 ? g_utf8_find_prev_char(begin, begin + at) : begin + at;
      const size_t afterJoiner = at + kWordJoiner.size();
      const char* after = afterJoiner < plain.size() ? g_utf8_next_char(begin + afterJoiner) : begin + afterJoiner;
      PangoAttribute* held = pango_attr_allow_breaks_new(FALSE);
      held->start_index = static_cast<guint>(before - begin);
      held->end_index = static_cast<guint>(after - begin);
      pango_attr_list_insert(attributes, held);
    }
  }

  PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(pango_.get(), index); }

  float WidthOf(PangoLayoutLine* line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return ToPixels(logical.width) * toSize_;
  }

  // `pen` moves along the top of the line.
  void AddRun(const PangoGlyphItem& run, Vec2& pen) {
    const float baseline = format_.size * (TextLayout::kLineHeight / 2 + kBaselineDrop);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run.glyphs->glyphs[i];
      const size_t byte = run.item->offset + run.glyphs->log_clusters[i];
      layout_.carets_.push_back({byte, pen});
      if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        layout_.isComplete_ = false;
      } else if (info.glyph != PANGO_GLYPH_EMPTY && run.item->analysis.font) {
        const Vec2 offset(ToPixels(info.geometry.x_offset), -ToPixels(info.geometry.y_offset));
        layout_.glyphs_.push_back({face_, fonts_.IdOf(run.item->analysis.font), info.glyph, size_,
                                   pen + offset * toSize_ - Vec2(0, baseline), text_.ColorAt(byte)});
      }
      pen.x += ToPixels(info.geometry.width) * toSize_;
    }
  }

  Fonts& fonts_ = Fonts::Instance();
  const int face_;
  const RichText text_;
  const TextFormat format_;
  const float size_;    // of the letters
  const float toSize_;  // from the shaping size to theirs
  const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> pango_;
  TextLayout layout_;
};

std::shared_ptr<const TextLayout> TextLayout::Shape(std::string_view text, const TextFormat& format,
                                                    const FontAsset& font) {
  return std::make_shared<TextLayout>(TextShaper(text, format, font).Shape());
}

Vec2 TextLayout::CaretAt(size_t byte) const {
  const auto caret = std::find_if(carets_.begin(), carets_.end(), [&](const Caret& c) { return c.byte >= byte; });
  return (caret != carets_.end() ? *caret : carets_.back()).position;
}

}  // namespace engine
