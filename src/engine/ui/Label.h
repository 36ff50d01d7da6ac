#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };
ENGINE_ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

// A text, with colour tags and an outline. A text that does not fit its rectangle shrinks until it does. Its `style`
// names an entry of content/settings/Theme.xml, which supplies whatever the template leaves unsaid.
class Label : public Graphic {
 public:
  static void Describe(Type<Label>& type);
  Label() { color_.a = kUnset; }

  const std::string& Text() const;
  void SetText(std::string text);
  // Shows a text of the language tables, and follows changes of language. Templates write `text="@2301"`.
  void SetTextId(int id);
  // The id of the text of the language tables that it shows, or 0.
  int TextId() const { return textId_; }
  void Retranslate();

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  void SetWrap(bool wrap);
  void SetAlign(TextAlign align) { align_ = align; }
  // Off for what a player typed.
  void SetRich(bool rich) { rich_ = rich; }

  // On one line, and wrapped to the present width.
  float PreferredWidth() const { return Measure(0).x; }
  float PreferredHeight() const { return *ContentHeight(GetRect().Size().x); }
  // How much the text has to shrink to fit: 1 when it fits as it is.
  float FitScale() const { return Fit().scale; }
  // Where the letters are drawn, in the node's space: within the rectangle, but for the blank above and below lines.
  Rect TextBox() const;
  // The top of a caret before a byte of the text, in the node's space.
  Vec2 CaretAt(size_t byte) const;

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;

 protected:
  void OnLoaded() override;
  void Awake() override { ApplyStyle(); }
  void OnEnable() override { Resize(); }
  void Paint(DrawList& list, float alpha) override;

 private:
  static constexpr float kUnset = -1;

  struct Fitted {
    std::shared_ptr<const TextLayout> layout;
    float scale = 1;
    Vec2 topLeft;
  };
  // What a fit was worked out for; the rectangle's place only moves it.
  struct FitKey {
    std::string text;
    Vec2 size;
    float fontSize = 0;
    bool wrap = false;
    bool rich = true;
    std::optional<FontWeight> weight;
    TextAlign align = TextAlign::Center;
    int font = 0;  // the font asset in use: a change of language lays the same text out anew
    bool operator==(const FitKey&) const = default;
  };

  void ApplyStyle();
  void Resize();
  std::shared_ptr<const TextLayout> Shape(float wrapWidth) const;
  Vec2 Measure(float wrapWidth) const { return Shape(wrapWidth)->Size(); }
  Fitted Fit() const;
  std::shared_ptr<const TextLayout> Balanced(std::shared_ptr<const TextLayout> layout) const;
  Fitted Placed(Fitted fitted, const Rect& rect) const;
  // The width of the longest word that may not be broken, shaped on its own.
  float WidestWord() const;

  mutable std::string text_;
  int textId_ = 0;
  mutable bool translated_ = false;
  std::string style_ = "body";
  float fontSize_ = kUnset;
  std::optional<FontWeight> weight_;
  Color outlineColor_{0, 0, 0, kUnset};
  float outlineWidth_ = kUnset;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool rich_ = true;
  float maxWidth_ = 0;  // that it asks layout for; 0 is no limit
  mutable Fitted fitted_;
  mutable FitKey fittedFor_;
};

}  // namespace engine
