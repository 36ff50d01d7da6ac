#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/TextCodec.h"

namespace engine {

class FontAsset;

enum class FontWeight { SemiBold, Bold };
ENGINE_ENUM_NAMES(FontWeight, SemiBold, Bold)

enum class TextAlign { Left, Center, Right };
ENGINE_ENUM_NAMES(TextAlign, Left, Center, Right)

// What decides where a text's letters go. Lengths are design pixels.
struct TextFormat {
  float size = 32;
  FontWeight weight = FontWeight::Bold;
  float wrapWidth = 0;                // 0 breaks lines only at '\n'
  TextAlign align = TextAlign::Left;  // of the lines among themselves
  bool rich = true;                   // obey <color=#RRGGBB> and <color=#RRGGBBAA> ... </color>
  float lineSpacing = 1;

  auto operator<=>(const TextFormat&) const = default;
};

// One shape of a font, placed in a text.
struct Glyph {
  int face = 0;  // the FontAsset that laid it out, which keeps its picture
  int font = 0;  // at the size that texts are shaped in, Fonts::kShapingSize
  uint32_t index = 0;
  float size = 1;              // that it is set in
  Vec2 position;               // of the pen, from the text's top left corner with y up
  std::optional<Color> color;  // from a colour tag
};

// A text that has been shaped, wrapped and measured, ready for DrawList::DrawText. No pixels are made for it.
class TextLayout {
 public:
  // Lines are this many times the font size apart, whatever their script.
  static constexpr float kLineHeight = 1.2f;

  // In the font in use. Recent layouts are remembered, so asking again costs a look-up.
  static std::shared_ptr<const TextLayout> Of(std::string_view text, const TextFormat& format);
  // The font of the present language; a stand-in that covers every script until one is chosen.
  static FontAsset& CurrentFont();
  // Later layouts use `font`, which must outlive its use (it is let go when destroyed); null goes back to the
  // stand-in. Layouts made before keep the font they were made in.
  static void UseFont(FontAsset* font);

  // The box round the lines: as wide as the widest, also when wrapped. An empty text has one line.
  Vec2 Size() const { return size_; }
  int LineCount() const { return lineCount_; }
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  // Whether the fonts have every character of the text.
  bool IsComplete() const { return isComplete_; }
  // The top of a caret before the given byte of the text without its tags, from the top left corner with y up.
  Vec2 CaretAt(size_t byte) const;

 private:
  friend class TextShaper;
  friend class FontAsset;

  static std::shared_ptr<const TextLayout> Shape(std::string_view text, const TextFormat& format,
                                                 const FontAsset& font);

  struct Caret {
    size_t byte;
    Vec2 position;
  };

  Vec2 size_;
  int lineCount_ = 0;
  bool isComplete_ = true;
  std::vector<Glyph> glyphs_;
  std::vector<Caret> carets_;
};

}  // namespace engine
