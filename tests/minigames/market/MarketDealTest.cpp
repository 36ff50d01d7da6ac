/*
 * Tests how the market deals goods onto its shelves, keeps the board in the save and logs each
 * deal. Two tests call the static layout and shuffle helpers directly; the others reach the
 * controller singleton through a fixture, which compares the dealt ids, the live cells and the
 * saved lists. Seeds and planted saves are set before the controller is first reached, because
 * that is when it deals or loads.
 */
#include <chrono>
#include <map>

#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/debug/GameDebug.h"
#include "minigames/market/MarketDebug.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketTables.h"
#include "support/GameTest.h"

namespace {

using engine::List;

// Goods 1-8 in one library, each paying an unlimited reward; level 1 opens three shelves (9 cells), level 2 a fourth.
class MarketDealTest : public GameTest {
 protected:
  void Prepare() override { ProvideMarketTables(); }

  MarketGameController& Market() { return MarketGameController::Instance(); }

  // Every good is dealt a multiple of three times, and the live stacks are the saved lists.
  void ExpectSoundBoard() {
    MarketGameController& market = Market();
    std::map<int, int> counts;
    for (const int id : market.itemIds) ++counts[id];
    for (const auto& [id, count] : counts) {
      if (id > 0) {
        EXPECT_EQ(count % 3, 0) << "good " << id;
      }
    }
    const auto& saved = *GameData::Instance().GetMarketCellDatas();
    // Compares addresses, not contents: the controller must work on the very map that GameData
    // holds, or a change to one would be missing from the other.
    ASSERT_EQ(&saved, &market.CellDatas().operator*());
    std::map<int, int> onBoard;
    for (const auto& [pos, list] : saved) {
      EXPECT_LT(pos, market.GridCount());
      const auto cell = market.GetCellData(MarketGameController::GetCoordinateByIdx(pos));
      ASSERT_TRUE(cell) << "position " << pos;
      List<int> live;
      for (const auto& item : cell->items) live.push_back(item->id);
      EXPECT_EQ(live, *list) << "position " << pos;
      EXPECT_FALSE(list->empty());
      for (const int id : *list) ++onBoard[id];
    }
    // Blanks are not compared. For a good that was never dealt, counts[id] inserts 0, so it fails
    // here too.
    for (const auto& [id, count] : onBoard) {
      if (id > 0) {
        EXPECT_EQ(count, counts[id]) << "good " << id;
      }
    }
  }
};

TEST(MarketLayersTest, TheRemainderIsLaidInTriplesThatAreNeverThreeEqualGoods) {
  struct Case {
    List<int> remainder;
    List<int> layers;
  };
  // In {5, 5, 5, 7} the third 5 trades places with the 7, which breaks up the equal triple. {0, 0,
  // 0, 3, 0, 0} loses its leading triple of blanks, and {2, 9, 2, 9, 9} keeps its order and its
  // short last triple.
  const Case cases[] = {
      {{5, 5, 5, 7}, {5, 5, 7, 5}},       {{4, 6, 8}, {4, 6, 0, 8}},          {{0, 0, 0, 3, 0, 0}, {3, 0, 0}},
      {{2, 9, 2, 9, 9}, {2, 9, 2, 9, 9}}, {{9, 2, 2, 0, 0}, {9, 2, 2, 0, 0}}, {{4, 0, 6, 0}, {4, 0, 6, 0, 0}},
  };
  for (const Case& c : cases) {
    // SetItemId empties the list it is given, so it works on a copy.
    List<int> remainder = c.remainder;
    List<int> layers;
    MarketGameController::SetItemId(remainder, layers);
    EXPECT_EQ(layers, c.layers) << testing::PrintToString(c.remainder);
    EXPECT_TRUE(remainder.empty());
  }
}

TEST(MarketLayersTest, AReshuffleThatCanHardlyEverSucceedGivesUpAndKeepsEveryEntry) {
  // 60 of one good among 90 entries: only about one shuffle in three billion leaves no triple of it.
  List<int> list(90, 1);
  // Entries 60 to 89 hold their own index, so after sorting the sixty 1s fill the front and
  // sorted[i] is i again; a lost or doubled entry would break that.
  for (int i = 60; i < 90; ++i) list[i] = i;
  engine::Random::Seed(7);
  const auto start = std::chrono::steady_clock::now();
  MarketGameController::RestIds(list, false);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(std::count(list.begin(), list.end(), 1), 60);
  List<int> sorted = list;
  sorted.Sort();
  for (int i = 60; i < 90; ++i) EXPECT_EQ(sorted[i], i);
}

TEST_F(MarketDealTest, ANewSaveIsDealtAtOnceWithAFrontLayerOfBlanksAndOneGoodThreeTimes) {
  engine::Random::Seed(11);
  MarketGameController& market = Market();
  EXPECT_EQ(market.Level(), 1);
  EXPECT_EQ(market.GridCount(), 9);
  // 6 goods x 3 and 2 blanks: 9 in front, 11 behind padded with 7 blanks to 18, then laid out in triples.
  ASSERT_GE(market.itemIds.Count(), 9);
  const List<int> front(market.itemIds.begin(), market.itemIds.begin() + 9);
  EXPECT_EQ(std::count(front.begin(), front.end(), 0), 2);
  std::map<int, int> kinds;
  for (const int id : front) ++kinds[id];
  EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [](auto& k) { return k.first > 0 && k.second == 3; }));
  // Cells 3 * shelf to 3 * shelf + 2 form one shelf: index 1 is cells 3 to 5, reported as shelf 2.
  // Three equal goods there would be a match before the first move.
  for (int shelf = 0; shelf < 3; ++shelf) {
    const int a = front[3 * shelf];
    EXPECT_FALSE(a > 0 && a == front[3 * shelf + 1] && a == front[3 * shelf + 2]) << "shelf " << shelf + 1;
  }
  ExpectSoundBoard();
}

TEST_F(MarketDealTest, AFixedDealIsUsedItsCountOfTimesAndThenTheBoardIsRandom) {
  MarketGameController& market = Market();
  market.SetLevel(2);
  ASSERT_EQ(market.GridCount(), 12);
  const List<int> fixed{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0};
  // SetLevel must not use up a fixed deal: both uses are left for this loop, and the random deal
  // after it leaves the count at 2.
  for (int deal = 0; deal < 2; ++deal) {
    market.RefreshItem();
    EXPECT_EQ(market.itemIds, fixed);
    ExpectSoundBoard();
  }
  EXPECT_EQ(GameData::Instance().GetFixedGridCount(2), 2);
  market.RefreshItem();
  EXPECT_NE(market.itemIds, fixed);
  EXPECT_EQ(GameData::Instance().GetFixedGridCount(2), 2);
  ExpectSoundBoard();
}

TEST_F(MarketDealTest, TheSavedBoardComesBackAfterARestartAndABoardOfBlanksIsDealtAgain) {
  engine::Random::Seed(3);
  // Copies the goods themselves, because the saved map holds shared pointers and a restart may
  // replace the lists behind them.
  const auto board = [] {
    List<List<int>> lists;
    for (const auto& [pos, list] : *GameData::Instance().GetMarketCellDatas()) lists.push_back(*list);
    return lists;
  };
  Market();
  const List<List<int>> dealt = board();
  Restart();
  Market();
  EXPECT_EQ(board(), dealt);
  ExpectSoundBoard();

  // Only blanks left and the wait still running: a new deal all the same.
  auto blanks = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
  for (int pos = 0; pos < 9; ++pos) (*blanks)[pos] = engine::MakeShared<List<int>>(List<int>{0});
  GameData::Instance().SetMarketCellDatas(blanks);
  GameData::Instance().SetMarketRefreshShopTime(2'000'000'000);
  Restart();
  EXPECT_TRUE(Market().itemIds.Any([](int id) { return id > 0; }));
  ExpectSoundBoard();
}

// A developer who switches the debug log on reads what each deal laid out and how many of each good lie on the board;
// a good that is not there in threes is an error. With the switch off nothing is written.
TEST_F(MarketDealTest, TheDealIsTracedOnlyWhileTheDebugLogIsOn) {
  std::vector<std::pair<engine::LogKind, std::string>> lines;
  // Named so that the same listener can be passed to Remove. It captures the local lines by
  // reference and must be gone before the test returns; the checks in between are EXPECTs, which
  // do not leave early.
  const engine::Signal<engine::LogKind, std::string_view>::Listener listen =
      [&](engine::LogKind kind, std::string_view text) { lines.emplace_back(kind, std::string(text)); };
  engine::Log::OnMessage().Add(listen);
  const auto written = [&](std::string_view start, engine::LogKind kind = engine::LogKind::Debug) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const auto& line) { return line.first == kind && line.second.starts_with(start); });
  };
  Market().RefreshItem();
  EXPECT_EQ(written("超市"), 0);
  EXPECT_EQ(written("长度:"), 0);

  GameDebug::Instance().isShowLog = true;
  Market().RefreshItem();
  EXPECT_EQ(written("长度:9,超市一层数据:"), 1);
  EXPECT_EQ(written("超市数据:"), 1);
  EXPECT_EQ(written("超市剩余数据:"), 1);
  EXPECT_EQ(written("超市数据统计："), 1);
  EXPECT_EQ(written("超市道具数据错误", engine::LogKind::Error), 0) << "a deal comes in threes";

  // Good 1 comes twice and is reported. The summary gives [id,count] pairs in order of first
  // appearance, so the blank stands last despite its lowest id.
  MarketDebug::Instance().DebugLogMap({1, 1, 2, 2, 2, 0});
  EXPECT_EQ(written("超市道具数据错误：道具id:1,数量:2", engine::LogKind::Error), 1);
  EXPECT_EQ(MarketDebug::Instance().Counts().back(), "超市数据统计：[1,2]--[2,3]--[0,1]--");
  GameDebug::Instance().isShowLog = false;
  engine::Log::OnMessage().Remove(listen);

  // A comma follows each id except the third of a shelf, which is followed by |||; the lone 7
  // begins the next shelf.
  EXPECT_EQ(MarketDebug::ListLine("ids:", {4, 0, 4, 7}), "ids:4,0,4|||7,");
}

}  // namespace
