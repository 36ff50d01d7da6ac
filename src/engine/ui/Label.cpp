/*
 * Turns a text, the theme's style and the node's rectangle into shaped lines that are scaled,
 * placed and drawn. Loading fills unset fields from the style. Changes that affect size are
 * reported to Layout, which asks back for the content's width and height. Painting, the caret and
 * the text box all go through one fit, which keeps its last shaped result and works out only the
 * position anew while nothing it depends on has changed.
 */
#include "engine/ui/Label.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontAsset.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Texts.h"

namespace engine {
namespace {

// The scale is tested before each cut, so the loop can end just below the limit: eight steps give
// 0.43, which is still above 0.4, and the ninth ends it at 0.39.
constexpr float kShrinkStep = 0.9f;
constexpr float kSmallestWrappedScale = 0.4f;
constexpr float kOutlineShare = 0.1f;  // of the font size
// The blank that a line keeps above and below its letters, as a share of the font size.
constexpr float kLeading = TextLayout::kLineHeight - 1;
// Each step halves the interval, so eight bring a range of 512 units down to 2.
constexpr int kBalanceSteps = 8;

struct TextStyle {
  static void Describe(Type<TextStyle>& type) {
    type.Field("fontSize", &TextStyle::fontSize)
        .Field("weight", &TextStyle::weight)
        .Field("color", &TextStyle::color)
        .Field("outlineColor", &TextStyle::outlineColor);
  }

  float fontSize = 32;
  FontWeight weight = FontWeight::Bold;
  Color color = kBlack;
  Color outlineColor = kClear;
};

struct Theme {
  static void Describe(Type<Theme>& type) { type.Field("style", &Theme::styles); }
  Theme() {
    if (const auto file = Content::Find("settings", "Theme")) Templates::ReadRecord(*file, TypeOf<Theme>(), this);
  }

  // Set before the constructor's body runs, so the file is read on top of it. Without a file,
  // labels still find "body", the style they start with.
  OrderedMap<std::string, TextStyle> styles{{"body", {}}};
};

}  // namespace

void Label::Describe(Type<Label>& type) {
  type.Base<Graphic>()
      .AsNode()
      .Field("text", &Label::text_)
      .Field("textId", &Label::textId_)
      .Field("style", &Label::style_)
      .Field("fontSize", &Label::fontSize_)
      .Field("weight", &Label::weight_)
      .Field("outlineColor", &Label::outlineColor_)
      .Field("outlineWidth", &Label::outlineWidth_)
      .Field("align", &Label::align_)
      .Field("valign", &Label::valign_)
      .Field("wrap", &Label::wrap_)
      .Field("rich", &Label::rich_)
      .Field("maxWidth", &Label::maxWidth_);
}

// For "@2301" the id becomes 2301 and the text is emptied, to be fetched when first asked for. An
// id that cannot exist fails here, at loading, instead of when the label is drawn.
void Label::OnLoaded() {
  ApplyStyle();
  if (text_.starts_with('@')) textId_ = FromText<int>(std::exchange(text_, {}).substr(1));
  if (textId_ != 0 && !Texts::MayExist(textId_)) throw Error(fmt::format("there is no text {}", textId_));
}

// Fills only what is still unset, so running it from both OnLoaded and Awake does not overwrite
// earlier values. An unset colour is marked by an alpha of -1, which leaves 0 free for a colour
// that is meant to be clear.
void Label::ApplyStyle() {
  const TextStyle* style = PerRun<Theme>().styles.Find(style_);
  if (!style) throw Error(fmt::format("the theme has no style {}", style_));
  if (fontSize_ == kUnset) fontSize_ = style->fontSize;
  if (!weight_) weight_ = style->weight;
  if (color_.a == kUnset) color_ = style->color;
  if (outlineColor_.a == kUnset) outlineColor_ = style->outlineColor;
  // Needs the font size settled above: a size of 32 gives an outline of 3.2.
  if (outlineWidth_ == kUnset) outlineWidth_ = fontSize_ * kOutlineShare;
}

const std::string& Label::Text() const {
  // The exchange marks the text as fetched, so the tables are asked once for each change of id or
  // language.
  if (textId_ != 0 && !std::exchange(translated_, true)) text_ = Texts::Get(textId_);
  return text_;
}

void Label::SetText(std::string text) {
  // The id is dropped even when the texts match. A label that had an id goes on regardless,
  // because its stored text may not have been fetched yet.
  if (std::exchange(textId_, 0) == 0 && text == text_) return;
  text_ = std::move(text);
  Resize();
}

void Label::SetTextId(int id) {
  textId_ = id;
  // With an id of 0 nothing is fetched later, so this is what leaves the label empty.
  text_.clear();
  Retranslate();
}

void Label::Retranslate() {
  translated_ = false;
  Resize();
}

void Label::SetFontSize(float size) {
  fontSize_ = size;
  Resize();
}

void Label::SetWrap(bool wrap) {
  wrap_ = wrap;
  Resize();
}

// The stored fit needs no clearing here, since its key is compared with the current values on
// every use.
void Label::Resize() { Layout::ContentChanged(GetNode()); }

// A wrap width of 0 leaves lines unwrapped, so that they break only where the text itself does.
std::shared_ptr<const TextLayout> Label::Shape(float wrapWidth) const {
  return TextLayout::Of(Text(), {.size = fontSize_,
                                 .weight = weight_.value_or(FontWeight::Bold),
                                 .wrapWidth = wrapWidth,
                                 .align = align_,
                                 .rich = rich_});
}

std::optional<float> Label::ContentWidth() const {
  const float width = std::ceil(PreferredWidth());
  return maxWidth_ > 0 ? std::min(width, maxWidth_) : width;
}

std::optional<float> Label::ContentHeight(float width) const {
  // The extra unit matches the one that Fit allows, so that a width taken from the content does
  // not wrap differently by a rounding error.
  if (wrap_ && width > 0) return Measure(width + 1).y;
  // Unwrapped lines are counted, not shaped: "a\nb" has two, and an empty text still takes the
  // height of one.
  return fontSize_ * TextLayout::kLineHeight * (1 + std::count(Text().begin(), Text().end(), '\n'));
}

// The text is wrapped to the rectangle's width and shrunk until its lines fit the height. Only the leading of one line
// may overhang, the blank above the first line and below the last, however many lines there are, so that no letter
// leaves the rectangle. Centred lines are then balanced: the wrap width narrows as far as it can without adding a
// line, so a short last word such as a level's number never hangs alone.
Label::Fitted Label::Fit() const {
  const Rect rect = GetRect().LocalRect();
  // At least one unit each way, so that an empty rectangle still gives a scale above zero.
  const Vec2 size = glm::max(rect.Size(), 1.0f);
  const int font = TextLayout::CurrentFont().Id();
  if (fitted_.layout && fittedFor_ == FitKey{Text(), size, fontSize_, wrap_, rich_, weight_, align_, font})
    return Placed(fitted_, rect);

  const auto room = [&](float scale) { return size + Vec2(1, 1 + fontSize_ * scale * kLeading); };
  Fitted fitted{Shape(wrap_ ? room(1).x : 0)};
  while (wrap_ && fitted.layout->Size().y * fitted.scale > room(fitted.scale).y &&
         fitted.scale > kSmallestWrappedScale) {
    fitted.scale *= kShrinkStep;
    // Letters are shaped at full size and scaled when drawn, so the wrap width grows as the scale
    // falls: a rectangle 200 wide wraps at 201 / 0.9, about 223, after the first step.
    fitted.layout = Shape(room(fitted.scale).x / fitted.scale);
  }
  const Vec2 fit = room(fitted.scale) / glm::max(fitted.layout->Size(), 1.0f);
  fitted.scale = std::min({fitted.scale, fit.x, fit.y});
  if (wrap_ && align_ == TextAlign::Center && fitted.layout->LineCount() > 1) fitted.layout = Balanced(fitted.layout);

  fitted_ = fitted;
  fittedFor_ = {Text(), size, fontSize_, wrap_, rich_, weight_, align_, font};
  return Placed(fitted_, rect);
}

// Searches by halving: `wide` is a width known to keep the line count, and `layout` is the last
// shape that did. If the widest word leaves no interval, the layout comes back unchanged.
std::shared_ptr<const TextLayout> Label::Balanced(std::shared_ptr<const TextLayout> layout) const {
  const int lines = layout->LineCount();
  float wide = layout->Size().x + 1;
  // Never so narrow that a word would break; Chinese and Japanese break between any two characters anyway.
  float narrow = std::max(wide / static_cast<float>(lines) * 0.5f, WidestWord());
  for (int step = 0; step < kBalanceSteps && wide - narrow > 1; ++step) {
    const float middle = (wide + narrow) / 2;
    auto tried = Shape(middle);
    if (tried->LineCount() == lines) {
      layout = std::move(tried);
      wide = middle;
    } else {
      narrow = middle;
    }
  }
  return layout;
}

float Label::WidestWord() const {
  float widest = 0;
  const std::string& text = Text();
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string_view word = std::string_view(text).substr(start, end - start);
    // In UTF-8 a byte from 0xE3 up begins a character at U+3000 or later. Continuation bytes stay
    // below 0xC0 and cannot match.
    const bool isIdeographic =
        std::ranges::any_of(word, [](char byte) { return static_cast<unsigned char>(byte) >= 0xE3; });
    if (!word.empty() && !isIdeographic) {
      widest = std::max(
          widest, TextLayout::Of(word, {.size = fontSize_, .weight = weight_.value_or(FontWeight::Bold), .rich = rich_})
                      ->Size()
                      .x);
    }
    start = end + 1;
  }
  return widest + 1;
}

Label::Fitted Label::Placed(Fitted fitted, const Rect& rect) const {
  // Negative when the blank of a line overhangs; the middle alignment then splits the overhang
  // between top and bottom.
  const Vec2 spare = rect.Size() - fitted.layout->Size() * fitted.scale;
  // The alignments count as 0, 1 and 2 halves of the spare room. With y pointing up, 20 spare
  // units put a `Middle` text 10 below the top edge.
  fitted.topLeft = {rect.min.x + spare.x * static_cast<int>(align_) / 2,
                    rect.max.y - spare.y * static_cast<int>(valign_) / 2};
  return fitted;
}

Rect Label::TextBox() const {
  const Fitted fitted = Fit();
  const Vec2 size = fitted.layout->Size() * fitted.scale;
  return {fitted.topLeft - Vec2(0, size.y), fitted.topLeft + Vec2(size.x, 0)};
}

Vec2 Label::CaretAt(size_t byte) const {
  const Fitted fitted = Fit();
  return fitted.topLeft + fitted.layout->CaretAt(byte) * fitted.scale;
}

void Label::Paint(DrawList& list, float alpha) {
  // Tested before fitting, so that a label out of view costs no shaping. The margin of one font
  // size allows for what reaches past the rectangle.
  if (Text().empty() || !list.IsVisible(GetRect().LocalRect().Expanded(fontSize_))) return;
  const Fitted fitted = Fit();
  const Color color = Faded(alpha);
  list.SetTransform(GetNode().LocalToWorld() * Affine::From(fitted.topLeft, 0, Vec2(fitted.scale)));
  // The outline's alpha is multiplied by the text's, so both fade together: 0.5 on a text at 0.5
  // gives 0.25.
  list.DrawText(*fitted.layout, {},
                {color, outlineColor_.WithAlpha(outlineColor_.a * color.a), outlineColor_.a > 0 ? outlineWidth_ : 0});
}

}  // namespace engine
