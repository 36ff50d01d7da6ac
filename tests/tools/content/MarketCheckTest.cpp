/*
 * Checks the rules about the market's board, its screen and its shelf-clearing clip, with one
 * broken template per case. Board builds a well-formed board that a case can use as it is or with
 * one shelf displaced. The test compares only the file and line at the start of the fault, so the
 * column in a case is not part of what it asserts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentScrap.h"

namespace {

using content_test::ContentScrap;
using content_test::FaultsOf;

const std::string kBoard = "templates/market/MarketGridBoard.xml";
const std::string kScreen = "templates/market/MarketPanel.xml";
const std::string kClear = "clips/A_MarketShelfClear.xml";

// A board of 21 shelves in their places, shelf 21 the special one; `moved` stands out of its place. Shelf n is on
// line 5 + n.
std::string Board(int moved = 0) {
  std::string xml =
      "<Rect>\n"
      "  <MarketGridBoard gridBuilder=\"#cells\" adGridNode=\"#adNode\" refreshShopTime=\"#w\" "
      "refreshShopNode=\"#w\"/>\n"
      "  <MarketDragController dragLayer=\"#hand\" dragItem=\"#good\"/>\n"
      "  <Rect name=\"cells\" size=\"1008,1232\">\n"
      "    <MarketGridBuilder/>\n";
  for (int id = 1; id <= 21; ++id) {
    const int x = ((id - 1) % 3 - 1) * 336 + (id == moved ? 20 : 0);
    // Integer division gives the row, and seven rows run down from 528 to -528. Shelf 5 is in row
    // 1, at (3 - 1) * 176 = 352.
    const int y = (3 - (id - 1) / 3) * 176;
    xml += "    <MarketShelf id=\"" + std::to_string(id) + "\" pos=\"" + std::to_string(x) + "," + std::to_string(y) +
           "\"" + (id == 21 ? " isSpecialGrid=\"true\"" : "") + "/>\n";
  }
  return xml + "  </Rect>\n  <Rect name=\"adNode\"/>\n</Rect>\n";
}

std::vector<ContentScrap> Scraps() {
  return {
      {"ShelfOutOfItsPlace", {{kBoard, Board(5)}}, kBoard, "pos", 10},
      {"SpecialShelfThatALevelOpens",
       {{kBoard, Board()}, {"tables/SupermarketLevel.csv", "id,unlock\n1,1|2|3|21"}},
       kBoard,
       "isSpecialGrid",
       26},
      {"ClearThatDrawsTheShelfBeforeItTakesTheGoods",
       {{kClear,
         "<Clip length=\"0.5\">\n  <event at=\"0.3\" call=\"RefreshGridUI\"/>\n"
         "  <event at=\"0.6\" call=\"PlayScaleAnimEnd\"/>\n</Clip>\n"}},
       kClear,
       "at",
       2},
      {"FlyInFlightThatLandsBeforeTheNextLeaves",
       {{kBoard, Board()},
        {kScreen,
         "<Page>\n  <Rect>\n    <FlyCell flyType=\"Supermarket\" _boomTime=\"0.02\" _randomWait=\"0,0.3\"/>\n"
         "  </Rect>\n</Page>\n"}},
       kScreen,
       "_randomWait",
       3},
      {"GiftThatIsNoFigure",
       {{kScreen,
         "<Page>\n  <MarketPanel skeletonGraphic=\"#gift\"/>\n  <Rect name=\"gift\"><Image/></Rect>\n</Page>\n"}},
       kScreen,
       "skeletonGraphic",
       2},
  };
}

using MarketContentCheck = testing::TestWithParam<ContentScrap>;

TEST_P(MarketContentCheck, NamesTheFaultyElementAndNoOther) {
  const ContentScrap& scrap = GetParam();
  EXPECT_THAT(FaultsOf(scrap),
              testing::ElementsAre(testing::StartsWith(scrap.file + ":" + std::to_string(scrap.faultyLine) + ":")));
}

INSTANTIATE_TEST_SUITE_P(MarketBoard, MarketContentCheck, testing::ValuesIn(Scraps()),
                         testing::PrintToStringParamName());

}  // namespace
