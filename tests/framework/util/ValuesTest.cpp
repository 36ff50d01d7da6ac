/*
 * Pins down small helpers for maps, lists, texts, bit sets, large numbers and weighted picks,
 * mostly at their edges: empty input, duplicates, ties, and positions out of range. Most cases are
 * direct calls on values built in place and do not depend on frames. The picks draw from the
 * engine's random source, which is seeded first so that the results repeat.
 */
#include "engine/services/Random.h"
#include "framework/util/BitsSet.h"
#include "framework/util/DictionaryData.h"
#include "framework/util/DictionaryExtension.h"
#include "framework/util/EnumerableUtility.h"
#include "framework/util/IntEx.h"
#include "framework/util/ListExtension.h"
#include "framework/util/RandomTool.h"
#include "framework/util/StringExtension.h"
#include "framework/util/Util.h"
#include "framework/util/UtilTool.h"
#include "support/EngineTest.h"

namespace {

using engine::List;
using testing::ElementsAre;
using UtilValuesTest = EngineTest;

TEST_F(UtilValuesTest, MapsKeepOrReplaceAsAsked) {
  // The key occurs twice: keeping leaves the first text, "a", and replacing ends with the last,
  // "b".
  const std::pair<int, std::string> pairs[] = {{1, "a"}, {1, "b"}};
  engine::OrderedMap<int, std::string> map;
  EXPECT_EQ(DictionaryExtension::GetValue(map, 1, "none"), "none");
  EXPECT_TRUE(DictionaryEx::IsEmpty(&map));
  EXPECT_EQ(DictionaryExtension::AddRange(map, pairs, false).At(1), "a");
  EXPECT_EQ(DictionaryExtension::AddRange(map, pairs, true).At(1), "b");

  engine::OrderedMap<int, engine::Shared<int>> records;
  *DictionaryEx::GetOrAdd(records, 3) = 7;
  EXPECT_EQ(*DictionaryEx::GetOrAdd(records, 3), 7);

  Korvel::DictionaryData<int, engine::Shared<int>> data;
  data.SetValue(0, records.At(3));
  // Setting null is ignored, and the earlier record stays.
  data.SetValue(0, nullptr);
  EXPECT_EQ(data.GetValue(0), records.At(3));
}

TEST_F(UtilValuesTest, FastRemovalMovesTheLastItemIntoTheGap) {
  List<int> list{1, 2, 3};
  // The 3 from the end fills the place of the removed 1, which gives 3, 2. With two items left,
  // index 2 is out of range.
  EXPECT_TRUE(ListExtension::FastRemove(list, 1));
  EXPECT_FALSE(ListExtension::FastRemove(list, 9));
  EXPECT_THROW(ListExtension::FastRemoveAt(list, 2), engine::Error);
  EXPECT_THAT(list, ElementsAre(3, 2));
}

TEST_F(UtilValuesTest, ValueOfKeyReadsOnlyKeysAndTheFirstPairWins) {
  const List<int> pairs{1, 10, 2, 20, 1, 30, 7};
  EXPECT_EQ(ListExtension::ValueOfKey(pairs, 1), 10);
  EXPECT_EQ(ListExtension::ValueOfKey(pairs, 2), 20);
  EXPECT_EQ(ListExtension::ValueOfKey(pairs, 20), std::nullopt);  // a value is not a key
  EXPECT_EQ(ListExtension::ValueOfKey(pairs, 7), std::nullopt);   // a lone key at the end has no value
  EXPECT_EQ(ListExtension::ValueOfKey({}, 1), std::nullopt);
}

TEST_F(UtilValuesTest, MinAndMaxKeepTheEarliestOfEqualKeys) {
  const List<std::string> words{"ab", "first", "later", "cd"};
  const auto length = [](const std::string& word) { return static_cast<int>(word.size()); };
  int shortest = 0;
  EXPECT_EQ(Korvel::EnumerableUtility::Max(words, length), "first");
  EXPECT_EQ(Korvel::EnumerableUtility::Min(words, length, &shortest), "ab");
  EXPECT_EQ(shortest, 2);
  // No length is below the value the search starts from, so nothing is picked and an empty text
  // comes back.
  EXPECT_EQ(Korvel::EnumerableUtility::Min(words, [](const std::string&) { return INT32_MAX; }), "");
}

TEST_F(UtilValuesTest, TableCellsSplitIntoNumbers) {
  using namespace StringExtension;
  EXPECT_THAT(splitToIntArray(""), ElementsAre(0, 0, 0));
  // The array keeps an empty part as 0 so that positions hold, while the list on the next line
  // drops it.
  EXPECT_THAT(splitToIntArray("1++3"), ElementsAre(1, 0, 3));
  EXPECT_THAT(*splitStringToIntList("1++3"), ElementsAre(1, 3));
  EXPECT_THAT(splitToIntArrayEditor("1+x"), ElementsAre(1, 0));
  EXPECT_FALSE(split("") || splitStringToIntList(""));
  // Taking the errors here proves that the calls so far were silent, including the editor form
  // given "x". The plain form below gives the same numbers but logs the bad part.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(splitToIntArray("1+x"), ElementsAre(1, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre(" must config error !!! split to int array :1+x , strs[i]:x"));
}

TEST_F(UtilValuesTest, TextsAreCutByCharacter) {
  using namespace StringExtension;
  // The first character takes three bytes in UTF-8, so cutting by byte would tear it apart.
  EXPECT_EQ(toColumn("餐a"), "餐\na");
  EXPECT_EQ(ToFirstUpper("") + ToFirstUpper("soup") + ToFirstLower("餐A"), "Soup餐A");
  EXPECT_EQ(GetStringWithinInner("a(b(c)d)", '(', ')'), "c");
  // A closing mark without an opening one before it gives nothing, and neither do two identical
  // marks.
  EXPECT_FALSE(GetStringWithinInner("x)y", '(', ')') || GetStringWithinInner("|a|", '|', '|'));
  EXPECT_EQ(Unescape(R"(a\n\x41\u4E00\\\.)"), "a\nA一\\.");
  // The escape needs four hexadecimal digits and has only two.
  EXPECT_THROW(Unescape(R"(\u12)"), engine::Error);
}

TEST_F(UtilValuesTest, FlagsAndBitSets) {
  // The number has bits 0 and 2 and the sign bit set; the sign bit is left out of the text.
  EXPECT_EQ(IntEx::ToEveryBitValue(INT32_MIN + 5), "0|2|");
  EXPECT_EQ(IntEx::ToBit(-1, 16), "ffffffff");

  engine::OrderedMap<int, int> words;
  // The set works on the map it is given, so the checks can read the stored words directly.
  Korvel::BitsSet bits(words);
  int word = 0;
  // Clearing a bit that was never set must not create a word for it.
  bits.reset(1, word);
  EXPECT_TRUE(words.empty());
  EXPECT_EQ(bits.set(30, word), 1);
  EXPECT_EQ(bits.flip(45, word), 2);
  // A word holds 31 bits: 45 is 31 + 14, so the bit lands in the second word as 2 to the power of
  // 14, or 16384.
  EXPECT_EQ(words.At(2), 16384);
  bits.flip(45, word);
  // Flipping back leaves a word of 0 in the map and does not remove it.
  EXPECT_EQ(words.At(2), 0);
  EXPECT_TRUE(bits.test(30));
}

TEST_F(UtilValuesTest, LargeNumbersTakeUnits) {
  using Korvel::Util::NumToStringUtil;
  // Digits are cut off, not rounded: 999.9 gives 999. Single letters run from A at 1e18 to Z at
  // 1e93, and then BA follows, as A stands for zero in counting by 26.
  const std::pair<double, const char*> cases[] = {{-5.5, "-5"},   {999.9, "999"}, {1000, "1.0k"},  {1234567, "1.2m"},
                                                  {1e18, "1.0A"}, {2e93, "2.0Z"}, {2e96, "2.0BA"}, {2e99, "2.0BB"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumToStringUtil(number), text);
  EXPECT_EQ(NumToStringUtil("1234", 3), "1,234");
  EXPECT_EQ(NumToStringUtil("1234567", 3), "1,234.5k");
  EXPECT_EQ(NumToStringUtil("-123456789", 3), "-123.4m");
  // White has all 32 bits set, which reads as -1 in a signed int.
  EXPECT_EQ(Korvel::Util::RGBAToHex(engine::kWhite), -1);
  EXPECT_EQ(Korvel::Util::HexToRGBA(static_cast<int>(0xFF00FF00)), (engine::Color{1, 0, 1, 0}));
}

struct Prize : IRandomItem {
  explicit Prize(int chances) : weight(chances) {}
  int GetWeight() const override { return weight; }
  int weight;
};

TEST_F(UtilValuesTest, WeightedPicksDifferInWhoGetsTheEdge) {
  engine::Random::Seed(1);
  const List<int> weights{0, 2, 1};
  std::set<int> indexes, draws;
  for (int i = 0; i < 100; ++i) {
    indexes.insert(UtilTool::RandomIndex(weights));
    // For weights 0, 2, 1 the running totals are 0, 2, 3. A draw of 0 to 2 that must lie below a
    // total gives indexes 1 and 2; one that may equal it gives 0 and 1, so even the weight of 0
    // can win.
    draws.insert(RandomTool::DrawIndex(weights));
  }
  EXPECT_THAT(indexes, ElementsAre(1, 2));
  EXPECT_THAT(draws, ElementsAre(0, 1));
  EXPECT_EQ(UtilTool::RandomIndex(List<int>{0, 0}), 0);
  // The list is read as an id followed by its weight: 7 has none, so 9 is certain. A list of odd
  // length throws.
  EXPECT_EQ(UtilTool::RandomId(List<int>{7, 0, 9, 1}), 9);
  EXPECT_THROW(UtilTool::RandomId({}), engine::Error);
  EXPECT_THROW(UtilTool::RandomId(List<int>{7, 1, 9}), engine::Error);

  const Prize a(0), b(1), c(1);
  const List<const Prize*> prizes{&a, &b, &c};
  List<const Prize*> won;
  // Five are asked for but a prize can be taken only once, so all three come out, even the one of
  // weight 0.
  RandomTool::Random(prizes, won, 5, RandomType::Takeout);
  EXPECT_THAT(won, testing::UnorderedElementsAreArray(prizes));
  RandomTool::Random(prizes, won, 5, RandomType::NoTakeout);
  // Five and not eight: the list is emptied before it is filled again.
  EXPECT_EQ(won.Count(), 5);
}

}  // namespace
