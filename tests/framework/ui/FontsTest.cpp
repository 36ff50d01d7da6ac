#include "engine/render/Atlas.h"
#include "engine/render/FontAsset.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/fonts/FontManager.h"
#include "support/EngineTest.h"
#include "support/Texts.h"

namespace {

using engine::FontAsset;
using engine::TextLayout;

constexpr LanguageType kAll[] = {LanguageType::JA, LanguageType::TH, LanguageType::CH_TW,
                                 LanguageType::EN, LanguageType::KO, LanguageType::CH_CN};

class FontsTest : public EngineTest {
 protected:
  FontsTest() {
    LoadTexts();
    Step();
  }

  static FontManager& Fonts() { return *engine::Scenes::FindComponents<FontManager>(true).at(0); }

  // Lays a text out in the font in use and draws its glyphs into the atlas.
  static std::shared_ptr<const TextLayout> Draw(std::string_view text) {
    auto layout = TextLayout::Of(text, {});
    for (const engine::Glyph& glyph : layout->Glyphs()) engine::Atlas::Instance().Of(glyph, 1, 0);
    return layout;
  }

  static int GlyphsOf(const FontAsset& font) { return engine::Atlas::Instance().GlyphCount(font.Id()); }
};

TEST_F(FontsTest, OnlyThePresentLanguagesFontMakesGlyphsAndTheOthersLetGoOfTheirs) {
  constexpr std::string_view kText = "Soup 汤 ซุป";
  for (const LanguageType language : kAll) {
    FontAsset* previous = Fonts().CurrentAsset();
    const auto before = previous ? Draw(kText) : nullptr;
    Fonts().ChangeFont(language);

    FontAsset& font = *Fonts().AssetOf(language);
    EXPECT_EQ(Fonts().CurrentAsset(), &font);
    EXPECT_EQ(&TextLayout::CurrentFont(), &font);
    EXPECT_EQ(std::ranges::count_if(kAll, [&](LanguageType l) { return Fonts().AssetOf(l)->IsDynamic(); }), 1);
    Draw(kText);
    EXPECT_GT(GlyphsOf(font), 0);
    EXPECT_GT(font.LayoutCount(), 0u);
    if (!previous) continue;
    EXPECT_FALSE(previous->IsDynamic());
    EXPECT_EQ(previous->LayoutCount(), 0u);
    EXPECT_EQ(GlyphsOf(*previous), 0);
    // A layout that outlived the switch draws nothing new in the static font.
    EXPECT_FALSE(engine::Atlas::Instance().Of(before->Glyphs().front(), 1, 0).texture);
    EXPECT_EQ(GlyphsOf(*previous), 0);
  }
}

TEST_F(FontsTest, TheSameLanguageAgainChangesNothingAndOneWithoutAFontIsRefused) {
  Fonts().ChangeFont(LanguageType::JA);
  Draw("直");
  FontAsset& japanese = *Fonts().AssetOf(LanguageType::JA);
  const int glyphs = GlyphsOf(japanese);
  Fonts().ChangeFont(LanguageType::JA);
  EXPECT_EQ(GlyphsOf(japanese), glyphs);
  EXPECT_EQ(japanese.LayoutCount(), 1u);

  FontManager& bare =
      *Spawn("<Node><FontManager><fonts language=\"EN\" tag=\"en\" families=\"Fredoka\"/></FontManager></Node>")
           ->GetComponent<FontManager>();
  bare.ChangeFont(LanguageType::TH);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("FontAssets未包含TH的字体资源"));
  EXPECT_EQ(bare.CurrentAsset(), nullptr);
}

TEST_F(FontsTest, TheFontFollowsTheLanguageOfTheTexts) {
  using Korvel::Language;
  for (const auto& [language, font] : {std::pair(Language::JA, LanguageType::JA),
                                       {Language::TH, LanguageType::TH},
                                       {Language::FR, LanguageType::EN},
                                       {Language::ZH_TW, LanguageType::CH_TW}}) {
    Korvel::LocalizationManager::Instance().SetLanguage(language);
    EXPECT_EQ(Fonts().CurrentAsset(), Fonts().AssetOf(font));
    EXPECT_EQ(&TextLayout::CurrentFont(), Fonts().AssetOf(font));
  }
}

// The characters that Chinese and Japanese share take each language's own shapes.
TEST_F(FontsTest, EachLanguageDrawsItsOwnFormsOfTheSharedCharacters) {
  const auto shapes = [&](LanguageType language) {
    std::vector<uint32_t> indices;
    for (const engine::Glyph& glyph : Fonts().AssetOf(language)->Layout("直骨角", {})->Glyphs()) {
      indices.push_back(glyph.index);
    }
    return indices;
  };
  const auto simplified = shapes(LanguageType::CH_CN);
  ASSERT_EQ(simplified.size(), 3u);
  EXPECT_NE(shapes(LanguageType::JA), simplified);
  EXPECT_NE(shapes(LanguageType::CH_TW), simplified);
}

// Wraps the words, joined by `gap`, to a third of their width, and expects none of them cut between two lines.
void ExpectWordsStayWhole(FontAsset& font, const std::vector<std::string>& words, const std::string& gap) {
  std::string sentence;
  std::vector<std::pair<size_t, size_t>> spans;  // of each word's bytes
  for (const std::string& word : words) {
    if (!sentence.empty()) sentence += gap;
    spans.emplace_back(sentence.size(), sentence.size() + word.size());
    sentence += word;
  }
  const auto whole = font.Layout(sentence, {});
  ASSERT_TRUE(whole->IsComplete());
  const auto wrapped = font.Layout(sentence, {.wrapWidth = whole->Size().x / 3});
  ASSERT_GE(wrapped->LineCount(), 3);
  // From just after a word's first letter to just after its last, the caret stays on one line.
  for (const auto& [start, end] : spans) {
    EXPECT_EQ(wrapped->CaretAt(start + 1).y, wrapped->CaretAt(end).y) << sentence.substr(start, end - start);
  }
}

// Thai has no spaces between its words, and Korean keeps each word whole: a line ends only between two words.
TEST_F(FontsTest, ThaiAndKoreanLinesBreakBetweenWords) {
  FontAsset& thai = *Fonts().AssetOf(LanguageType::TH);
  ExpectWordsStayWhole(thai, {"ยินดี", "ต้อนรับ", "สู่", "ร้าน", "อาหาร", "ของ", "เรา"}, "");
  ExpectWordsStayWhole(*Fonts().AssetOf(LanguageType::KO),
                       {"작은", "식당에", "오신", "손님을", "진심으로", "환영합니다"}, " ");
  // The tone mark of ต้ stands over its letter and takes no room of its own.
  const auto marked = thai.Layout("ต้", {});
  ASSERT_EQ(marked->Glyphs().size(), 2u);
  EXPECT_FLOAT_EQ(marked->Size().x, thai.Layout("ต", {})->Size().x);
}

}  // namespace
