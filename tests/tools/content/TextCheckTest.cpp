/*
 * Checks the rules for translated texts, then their way into the game's language table. Write puts
 * a case's files into a temporary folder, and Check loads them as tables, runs the whole set of
 * rules over them, removes the folder and keeps the faults about texts together with the notes.
 * The parameterised test compares those faults with the ones a case lists, and a separate test
 * looks at the notes. The last test skips the rules: it exports the loaded texts in binary form
 * and reads them back through the game's own loader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/rules/Rules.h"
#include "data/config/ConfigData.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/localization/Language.h"
#include "data/localization/LocalizationLoader.h"

namespace text_check {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Texts in the base files and in a Japanese translation that ships, beside a Thai one that does not yet.
struct TextCase {
  std::string name;
  std::map<std::string, std::string> files;
  std::vector<std::string> faults;  // about texts, each from its start
};

void PrintTo(const TextCase& scrap, std::ostream* out) { *out << scrap.name; }

// The flag at the end tells whether the language ships. A text missing in Japanese is a fault,
// while a Thai gap is only counted in the notes; a Thai text that is written must still pass the
// checks on its content.
const std::vector<content::Translation> kShipping{{"ja", "Japanese", true}, {"th", "Thai", false}};

struct Checked {
  std::vector<std::string> faults;  // about texts
  std::vector<std::string> notes;
};

// The process id keeps test processes that run side by side out of each other's files. Within one
// process the folder is the same each time, so the caller has to remove it, or files of an earlier
// case would be read along with the next.
fs::path Write(const std::map<std::string, std::string>& files) {
  const fs::path folder = fs::temp_directory_path() / ("bistro-textcheck-" + std::to_string(getpid()));
  for (const auto& [file, text] : files) {
    fs::create_directories((folder / file).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    std::ofstream(folder / file) << text;
  }
  return folder;
}

Checked Check(const std::map<std::string, std::string>& files) {
  const fs::path folder = Write(files);
  content::Report report;
  const content::Tables tables(folder, report, kShipping);
  content::Checker check(folder, tables, report);
  content::CheckAll(check);
  // The checker is given the folder as well as the tables, so the files stay until the rules have
  // run.
  fs::remove_all(folder);
  Checked checked{.notes = report.Notes()};
  for (const std::string& fault : report.Faults()) {
    // The rules also run over the tables and templates that a case leaves out or only sketches.
    // Keeping the faults whose path starts with text saves the cases from having to supply a
    // complete game.
    if (fault.starts_with("text")) checked.faults.push_back(fault);
  }
  return checked;
}

const std::string kBase = "id,English,ChineseSimplified\n7,Soup,汤\n8,{0} bowls,{0}碗\n";
const std::string kJapanese = "id,Japanese\n7,スープ\n8,{0}杯\n";

// An empty fault list is a claim too: the case must raise no fault about texts, as with
// placeholders in another order. One mistake may also have consequences that must be listed. Under
// a Korean header the Japanese file counts for nothing, so HeaderOfAnotherLanguage expects the
// header fault and an empty Japanese text for both 7 and 8.
const TextCase kCases[] = {
    {"TranslatedEverywhere", {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}}, {}},
    {"IdThatTheBaseFileLacks",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese + "9,パン\n"}},
     {"text/ja/a.csv:4: id: 9 is not a text of text/a.csv"}},
    {"IdTranslatedTwice",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese + "7,汁\n"}},
     {"text/ja/a.csv:4: id: 7 is already translated at line 2"}},
    {"TranslationOfNoBaseFile",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}, {"text/ja/b.csv", "id,Japanese\n"}},
     {"text/ja/b.csv: there is no text/b.csv"}},
    {"HeaderOfAnotherLanguage",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Korean\n7,수프\n8,{0}그릇\n"}},
     {"text/ja/a.csv:1: the header row should be id,Japanese", "text/a.csv:2: Japanese: should not be empty",
      "text/a.csv:3: Japanese: should not be empty"}},
    {"TranslationInABaseFile",
     {{"text/a.csv", "id,English,Japanese\n7,Soup,スープ\n"}},
     {"text/a.csv:1: Japanese: this language is written in text/ja/"}},
    {"MissingFileOfAShippedLanguage",
     {{"text/a.csv", kBase},
      {"text/b.csv", "id,English,ChineseSimplified\n9,Bread,面包\n"},
      {"text/ja/a.csv", kJapanese}},
     {"text/ja/b.csv: is missing", "text/b.csv:2: Japanese: should not be empty"}},
    {"MissingTextOfAShippedLanguage",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Japanese\n7,スープ\n"}},
     {"text/a.csv:3: Japanese: should not be empty"}},
    {"EmptyTextOfAShippedLanguage",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Japanese\n7,\n8,{0}杯\n"}},
     {"text/ja/a.csv:2: Japanese: should not be empty"}},
    {"GapsOfALanguageThatDoesNotShip",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}, {"text/th/a.csv", "id,Thai\n7,ซุป\n"}},
     {}},
    {"PlaceholderThatEnglishLacks",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Japanese\n7,スープ\n8,{1}杯\n"}},
     {"text/ja/a.csv:3: Japanese: should take the same placeholders as the English text"}},
    {"PlaceholderLeftOut",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}, {"text/th/a.csv", "id,Thai\n8,ชาม\n"}},
     {"text/th/a.csv:2: Thai: should take the same placeholders as the English text"}},
    {"PlaceholdersInAnotherOrder",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,{0} of {1},{1}的{0}\n"},
      {"text/ja/a.csv", "id,Japanese\n7,{1}の{0}\n"}},
     {}},
    {"ColourTagLeftOut",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,<color=#E8594A>Hot</color> soup,<color=#E8594A>热</color>汤\n"},
      {"text/ja/a.csv", "id,Japanese\n7,熱いスープ\n"}},
     {"text/ja/a.csv:2: Japanese: should have the same <color> tags as the English text"}},
    {"ColourTagOfAnotherColour",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,<color=#E8594A>Hot</color> soup,<color=#E8594A>热</color>汤\n"},
      {"text/ja/a.csv", "id,Japanese\n7,<color=#34961F>熱い</color>スープ\n"}},
     {"text/ja/a.csv:2: Japanese: should have the same <color> tags as the English text"}},
    {"MalformedBraces",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Japanese\n7,スープ\n8,{0}杯}\n"}},
     {"text/ja/a.csv:3: Japanese: has malformed braces"}},
    {"LettersOfAnotherScript",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}, {"text/th/a.csv", "id,Thai\n7,ซุป汤\n"}},
     {"text/th/a.csv:2: Thai: has a character that Noto Sans Thai lacks"}},
    {"SignFromAnotherFace",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,Soup ★,汤★\n"}, {"text/ja/a.csv", "id,Japanese\n7,スープ★\n"}},
     {}},
    {"CharacterThatNoFontHas",
     {{"text/a.csv", kBase}, {"text/ja/a.csv", "id,Japanese\n7,スープ\U0010FFFD\n8,{0}杯\n"}},
     {"text/ja/a.csv:2: Japanese: has a character that no font has"}},
    {"TranslationTooLongForItsLabel",
     {{"text/a.csv", kBase},
      {"text/ja/a.csv", "id,Japanese\n7,あたたかくておいしい野菜たっぷりの特製スープ\n8,{0}杯\n"},
      {"templates/a/SoupTag.xml", R"(<Label text="@7" size="160,48"/>)"}},
     {"text/ja/a.csv:2: Japanese: overflows Canvas/SoupTag in SoupTag: it would shrink to"}},
    {"TranslationTooLongForALabelThatTheCodeFills",
     {{"text/a.csv", "id,English,ChineseSimplified\n2400,Sign in,签到\n2402,First week,第一周\n"},
      {"text/ja/a.csv", "id,Japanese\n2400,サイン\n2402,はじめての一週間のログインボーナスをもらおう\n"},
      {"templates/a/SignPanel.xml", R"(<Rect size="400,100"><Label name="title" size="160,48"/></Rect>)"}},
     {"text/ja/a.csv:3: Japanese: overflows title in SignPanel (filled by its code): it would shrink to"}},
    {"NameThatAThaiLineBreaks",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,Chef Viktor,维克托主厨\n8,Here: Chef Viktor,这位：维克托主厨\n"},
      {"text/ja/a.csv", "id,Japanese\n7,ヴィクトル料理長\n8,こちら：ヴィクトル料理長\n"},
      {"text/th/a.csv", "id,Thai\n7,เชฟวิกเตอร์\n8,นี่ เชฟวิกเตอร์\n"},
      {"tables/PersonConfig.csv", "id,name,res,res2,sex,skin,info\n1,7,,,,,\n"}},
     {"text/th/a.csv:3: Thai: breaks inside a name"}},
    {"NameThatAThaiTextJoins",
     {{"text/a.csv", "id,English,ChineseSimplified\n7,Chef Viktor,维克托主厨\n8,Here: Chef Viktor,这位：维克托主厨\n"},
      {"text/ja/a.csv", "id,Japanese\n7,ヴィクトル料理長\n8,こちら：ヴィクトル料理長\n"},
      {"text/th/a.csv", "id,Thai\n7,เชฟวิกเตอร์\n8,นี่ เชฟ\u2060วิก\u2060เตอร์\n"},
      {"tables/PersonConfig.csv", "id,name,res,res2,sex,skin,info\n1,7,,,,,\n"}},
     {}},
    {"PlaceholderMeasuredWithANumber",
     {{"text/a.csv", kBase},
      {"text/ja/a.csv", kJapanese},
      {"templates/a/SoupTag.xml", R"(<Label text="@8" size="160,48"/>)"}},
     {}},
};

class TextCheck : public testing::TestWithParam<TextCase> {};

TEST_P(TextCheck, NamesTheFaultyTextAndNoOther) {
  std::vector<testing::Matcher<std::string>> expected;
  for (const std::string& fault : GetParam().faults) expected.push_back(testing::StartsWith(fault));
  // The number of faults must match as well, but not their order, so a case does not depend on
  // which rule runs first.
  EXPECT_THAT(Check(GetParam().files).faults, testing::UnorderedElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextCheck, testing::ValuesIn(kCases), testing::PrintToStringParamName());

TEST(TextCheckSummary, CountsTheTextsOfALanguageThatDoesNotShipYet) {
  // The base file has texts 7 and 8 and the Thai file only 7, hence one of two.
  const Checked checked =
      Check({{"text/a.csv", kBase}, {"text/ja/a.csv", kJapanese}, {"text/th/a.csv", "id,Thai\n7,ซุป\n"}});
  EXPECT_THAT(checked.notes, testing::Contains(HasSubstr("Thai: 1 of 2 texts written")));
}

TEST(TextExport, CarriesEveryLanguageIntoItsSlotOfTheGame) {
  // The Japanese rows stand in reverse order, which shows that translations are joined by id and
  // not by position.
  const fs::path folder = Write({{"text/a.csv", "id,English,ChineseSimplified\n7,Soup,汤\n8,Bread,面包\n"},
                                 {"text/zh-Hant/a.csv", "id,ChineseTraditional\n7,湯\n8,麵包\n"},
                                 {"text/ja/a.csv", "id,Japanese\n8,パン\n7,スープ\n"},
                                 {"text/ko/a.csv", "id,Korean\n7,수프\n8,빵\n"},
                                 {"text/th/a.csv", "id,Thai\n7,ซุป\n8,\"ขนมปัง\\nอุ่นๆ\"\n"}});
  content::Report report;
  const content::Tables tables(folder, report);
  // The tables are still used below, so they must have read the files by the time they are
  // constructed.
  fs::remove_all(folder);
  // The test has to stop here on a fault, as the export would mean nothing. The message is
  // evaluated only on failure, so front() is never called on an empty list.
  ASSERT_TRUE(report.IsClean()) << report.Faults().front();
  Korvel::ConfigData::Provide(Korvel::LanguageConfig::kName, {tables.Get(Korvel::LanguageConfig::kName).ToBinary()});

  std::map<int, Korvel::Translations> read;
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::LanguageConfig>()) {
    ExcelLocalizationLoader::Translate(*row, read[row->id]);
  }
  using enum Korvel::Language;
  // Turns the pointer for a language into a value, with nullopt for a language that has no text.
  // An id that was not exported makes at() throw, which fails the test instead of passing for a
  // missing text.
  const auto slot = [&](int id, Korvel::Language language) {
    const std::string* text = read.at(id)[static_cast<int>(language)];
    return text ? std::optional(*text) : std::nullopt;
  };
  EXPECT_EQ(slot(7, EN), "Soup");
  EXPECT_EQ(slot(7, ZH_CN), "汤");
  EXPECT_EQ(slot(7, ZH_TW), "湯");
  EXPECT_EQ(slot(7, JA), "スープ");
  EXPECT_EQ(slot(8, JA), "パン");
  EXPECT_EQ(slot(7, KO), "수프");
  // The file holds a backslash followed by an n, and the game must get a real line break.
  EXPECT_EQ(slot(8, TH), "ขนมปัง\nอุ่นๆ");
  // Languages without a file must stay unset and not fall back to English or an empty string.
  for (const Korvel::Language other : {AR, FR, DE, IT, PT_BR, RU, ES, TR, VN}) EXPECT_EQ(slot(7, other), std::nullopt);
}

}  // namespace
}  // namespace text_check
