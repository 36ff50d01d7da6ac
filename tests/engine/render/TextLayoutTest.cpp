/*
 * Lays out short texts with TextLayout::Of and checks the sizes, line counts, glyphs and carets
 * that come back. Most tests compare two layouts of related input, such as the same text at
 * another width or size, so they do not depend on the exact measures of the fonts. The last also
 * reads RichText directly, to see which markup is taken as tags and which stays as text.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/RichText.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, EveryLanguageIsCoveredAndWraps) {
  for (const char* text : {"Welcome to our little bistro ×2 ★", "欢迎光临我们的小餐馆？？？", "歡迎光臨我們的小餐館",
                           "小さなビストロへようこそ", "작은 식당에 오신 것을 환영합니다", "ยินดีต้อนรับสู่ร้านอาหารของเรา"}) {
    const auto line = TextLayout::Of(text, {});
    EXPECT_TRUE(line->IsComplete()) << text;
    EXPECT_FLOAT_EQ(line->Size().y, 32 * TextLayout::kLineHeight) << text;
    // A line must fit a width equal to its own, or a box sized to its text would wrap it.
    EXPECT_EQ(TextLayout::Of(text, {.wrapWidth = line->Size().x})->LineCount(), 1) << text;
    const auto wrapped = TextLayout::Of(text, {.wrapWidth = 150});
    EXPECT_GT(wrapped->LineCount(), 1) << text;
    EXPECT_LE(wrapped->Size().x, 151) << text;
  }
  // A character that the fonts lack must be reported, or the checks for completeness above would
  // prove nothing.
  EXPECT_FALSE(TextLayout::Of("\U00010300", {})->IsComplete());
}

// Thai words come from a dictionary that lacks the names of people: a name joined by U+2060 never breaks, at any
// width, and the joiner takes no room.
TEST_F(TextLayoutTest, AJoinedNameStaysOnOneLine) {
  const std::string before = "ย่ากับตา", name = "อัล\u2060โด", after = "เปิดร้านนี้มาสี่สิบปีแล้วนะ";
  const std::string text = before + name + after;
  const auto whole = TextLayout::Of(text, {});
  ASSERT_TRUE(whole->IsComplete());
  EXPECT_FLOAT_EQ(whole->Size().x, TextLayout::Of(before + "อัลโด" + after, {})->Size().x);
  int wrappings = 0;
  // From the narrowest line that the name fits on
  for (float width = TextLayout::Of(name, {})->Size().x; width < whole->Size().x; width += 4) {
    const auto wrapped = TextLayout::Of(text, {.wrapWidth = width});
    wrappings += wrapped->LineCount() > 1;
    // Offsets count bytes. A line may break right before the name, so one byte further on makes
    // sure that the first caret belongs to the name.
    EXPECT_EQ(wrapped->CaretAt(before.size() + 1).y, wrapped->CaretAt(before.size() + name.size()).y) << width;
  }
  // Guards against a loop that passes because hardly any width wrapped the text.
  EXPECT_GT(wrappings, 10);
}

// Every size is the one font scaled, so a size that is new to the run loads nothing; wrapping scales with it.
TEST_F(TextLayoutTest, EverySizeIsOneFontScaled) {
  const TextFormat small{.size = 20, .wrapWidth = 150};
  // The width grows by the same 47 / 20 as the size, to 352.5, so both layouts must break at the
  // same words.
  const TextFormat large{.size = 47, .wrapWidth = 150 * 47 / 20.f};
  const auto a = TextLayout::Of("Soup of the day, and bread", small);
  const auto b = TextLayout::Of("Soup of the day, and bread", large);
  ASSERT_EQ(a->Glyphs().size(), b->Glyphs().size());
  EXPECT_GT(a->LineCount(), 1);
  EXPECT_EQ(a->LineCount(), b->LineCount());
  EXPECT_NEAR(b->Size().x, a->Size().x * 47 / 20, 0.01f);
  for (size_t i = 0; i < a->Glyphs().size(); ++i) {
    EXPECT_EQ(a->Glyphs()[i].font, b->Glyphs()[i].font);
    EXPECT_NEAR(b->Glyphs()[i].position.x, a->Glyphs()[i].position.x * 47 / 20, 0.01f);
  }
}

TEST_F(TextLayoutTest, LinesAlignAndCaretsFollowThem) {
  const auto text = TextLayout::Of("wide line\ni", {.align = TextAlign::Right});
  EXPECT_EQ(text->CaretAt(0), Vec2(0, 0));
  // Offset 10 is the start of "i", after nine letters and the newline; aligned right, it begins
  // beyond the middle.
  EXPECT_GT(text->CaretAt(10).x, text->Size().x / 2);
  // An offset past the end gives the caret after the last letter. Heights run downwards from 0, so
  // the second line is at minus one line height.
  EXPECT_NEAR(text->CaretAt(99).x, text->Size().x, 0.01f);
  EXPECT_FLOAT_EQ(text->CaretAt(99).y, -32 * TextLayout::kLineHeight);
  EXPECT_EQ(TextLayout::Of("", {})->CaretAt(0), Vec2(0, 0));
}

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingElseIsText) {
  const auto text = TextLayout::Of("a<color=#FF0000>汤<color=#00FF0000>c</color>d</color>e", {});
  std::vector<std::optional<Color>> colors;
  for (const Glyph& glyph : text->Glyphs()) colors.push_back(glyph.color);
  const Color red{1, 0, 0, 1};
  // Closing the inner tag returns to red, not to no colour. Eight digits carry alpha last, here 0;
  // six leave it at 1. Tags add no glyphs, hence five entries.
  EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, Color{0, 1, 0, 0}, red, {}}));

  // Too few digits, a missing bracket or a closing tag without an opening one leaves the text as
  // it was.
  for (const char* literal : {"1 < 2 & <b>", "<color=#F00>", "<color=#FF0000", "</color>"}) {
    EXPECT_EQ(RichText(literal).Plain(), literal);
  }
  EXPECT_EQ(RichText("<color=#FF0000>a", false).Plain(), "<color=#FF0000>a");
  EXPECT_EQ(RichText("a\xFF").Plain(), "a\uFFFD");
}

}  // namespace
}  // namespace engine
