#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "minigames/market/MarketDragItem.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/MarketUIItem.h"
#include "support/EngineTest.h"

namespace {

constexpr int kRows = 7;
constexpr int kCols = 9;

class MarketBoardViewTest : public EngineTest {
 protected:
  engine::Ref<MarketGridBuilder> LoadBoard() {
    screen = Spawn(R"(<Rect size="1080,1920"/>)");
    board = engine::Templates::Instantiate("MarketGridBoard", screen);
    Step();
    const auto builder = board->GetComponentInChildren<MarketGridBuilder>();
    builder->Initialization(kRows, kCols);
    return builder;
  }

  engine::Ref<engine::Node> screen;
  engine::Ref<engine::Node> board;
};

// The shelves stand in id order, so that each cell of the layout lies where the board's numbering puts it.
TEST_F(MarketBoardViewTest, EveryCellOfTheLayoutLiesOnTheBoardPositionOfItsShelfAndSlot) {
  const auto builder = LoadBoard();
  ASSERT_EQ(builder->CellList().Count(), kRows * kCols);
  ASSERT_EQ(builder->MarketGridUIGroups().Count(), 21);
  EXPECT_FLOAT_EQ(builder->CellWidth(), 112);
  EXPECT_FLOAT_EQ(builder->CellHeight(), 176);

  const auto area = builder->GetComponent<engine::RectTransform>();
  const engine::Vec2 middle = area->LocalRect().Center();
  int special = 0;
  for (int n = 0; n < builder->CellList().Count(); ++n) {
    const auto cell = builder->CellList()[n];
    const auto shelf = builder->GetMarketGridUIGroup(n / 3);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(cell->Shelf(), shelf) << n;
    EXPECT_EQ(shelf->Id(), n / 3 + 1);
    EXPECT_EQ(shelf->Cells()[n % 3], cell);
    const int pos = MarketGridBuilder::CellIndexToPos(n, shelf->Id());
    EXPECT_EQ(pos, 3 * (shelf->Id() - 1) + n % 3);
    EXPECT_EQ(builder->CellAt(pos), cell);

    // The middle of the cell, in the area's plane, maps back to its column and row.
    const engine::Vec2 local =
        area->GetNode().LocalToWorld().Inverse().Point(engine::Vec2(cell->GetNode().LocalToWorld().origin));
    EXPECT_EQ(builder->LocalPosToCellPos(local.x - middle.x, local.y - middle.y), (MarketCellPos{pos % 9, pos / 9}))
        << "cell " << n;
    if (shelf->IsSpecialGrid() && n % 3 == 0) ++special;
  }
  EXPECT_EQ(special, 1);
  EXPECT_TRUE(builder->GetMarketGridUIGroup(20)->IsSpecialGrid());
}

TEST_F(MarketBoardViewTest, PointsOnAndOffTheEdgesMapToCellsOrToNone) {
  const auto builder = LoadBoard();
  struct Case {
    float x, y;
    MarketCellPos want;
  };
  const float right = 112 * 4.5f;
  const float top = 176 * 3.5f;
  const Case cases[] = {
      {0, 0, {4, 3}},                     // the middle cell
      {-right, top - 1, {0, 0}},          // the top left corner belongs to the board
      {right - 0.01f, -top + 1, {8, 6}},  // just inside the bottom right
      {right, 0, {-1, 3}},                // the right edge itself lies beyond the last column
      {-right - 1, 0, {-1, 3}},
      {0, top + 1, {4, -1}},  // above the top row
      {0, -top, {4, -1}},     // the bottom edge lies below the last row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(builder->LocalPosToCellPos(c.x, c.y), c.want) << c.x << "," << c.y;
  }
}

TEST_F(MarketBoardViewTest, OnlyAPreciousGoodGlowsAndAnEmptyFrontShowsNothing) {
  const auto builder = LoadBoard();
  const auto front = builder->CellList()[0]->Front();
  front->GetNode().SetActive(true);
  const auto effects = [&] { return front->GetNode().ChildCount(); };
  const int bare = effects();
  front->ShowGood("market_tin_fish", "P_Effect_MarketPrecious");
  EXPECT_TRUE(front->IsGlowing());
  front->ShowGood("market_melon", "P_Effect_MarketPrecious");
  Step();
  EXPECT_EQ(effects(), bare + 1) << "one effect for a run of precious goods";
  front->ShowGood("ingredient_apple", "");
  EXPECT_FALSE(front->IsGlowing());
  Step();
  EXPECT_EQ(effects(), bare);
  front->ShowGood("", "P_Effect_MarketPrecious");
  EXPECT_FALSE(front->IsGlowing());
  EXPECT_FALSE(front->GetNode().Find("frontIcon")->IsActiveSelf());
}

// The good in hand rides above the pointer; let go, it glides to where it goes, lands once and hides.
TEST_F(MarketBoardViewTest, TheDraggedGoodFollowsThePointerThenLandsOnceWhereItGoes) {
  LoadBoard();
  const auto drag = board->GetComponentInChildren<MarketDragItem>(true);
  ASSERT_TRUE(drag);
  drag->Begin("ingredient_apple", {100, 200});
  EXPECT_TRUE(drag->GetNode().IsActiveSelf());
  drag->Follow({300, -50});
  const engine::Vec3 held = drag->GetNode().LocalPosition();
  EXPECT_FLOAT_EQ(held.x, 300);
  EXPECT_GT(held.y, -50);  // lifted clear of the finger

  int landed = 0;
  drag->Land({336, 0}, [&] { ++landed; });
  drag->Follow({900, 900});  // a let-go good no longer follows
  Step();
  EXPECT_TRUE(drag->IsFlying());
  EXPECT_EQ(landed, 0);
  RunFor(drag->FlyTime() + 0.1);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(drag->IsFlying());
  EXPECT_FALSE(drag->GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(drag->GetNode().LocalPosition().x, 336);
  EXPECT_FLOAT_EQ(drag->GetNode().LocalPosition().y, 0);

  // A new pick during a flight back lands the earlier good first, exactly once.
  int back = 0;
  drag->Begin("ingredient_apple", {0, 0});
  drag->Land(drag->From(), [&] { ++back; });
  drag->Begin("market_soda", {112, 0});
  EXPECT_EQ(back, 1);
  EXPECT_TRUE(drag->IsHeld());
  RunFor(1);
  EXPECT_EQ(back, 1);
}

}  // namespace
