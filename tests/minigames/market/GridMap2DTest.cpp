/*
 * Checks a grid centred on the world's origin, whose cells each hold an object and a set of flags,
 * and how the two together decide whether a mover may enter.
 */
#include <memory>

#include "minigames/market/GridMap2D.h"

namespace {

using Map = GridMap2D<std::shared_ptr<int>>;

TEST(GridMap2DTest, ReadsNothingOutsideAndMapsPointsLeftOfTheGridToMinusOne) {
  Map map(9, 7);
  map.SetDynamicData(8, 6, std::make_shared<int>(5));
  EXPECT_EQ(*map.GetDynamicData(8, 6), 5);
  EXPECT_EQ(map.GetDynamicData(-1, 0), nullptr);
  EXPECT_EQ(map.GetDynamicData(map.ColCount, 0), nullptr);
  EXPECT_EQ(map.GetDynamicData(0, map.RowCount), nullptr);

  // The centre of the grid is the origin: its left edge lies at -4.5.
  EXPECT_EQ(map.WorldSpaceToCellPos({-4.6f, 0.2f}), CellCoordinate(-1, 3));
  // Half the width is added and the result rounded down: -4.6 + 4.5 = -0.1 gives column -1, where
  // cutting off the fraction would give 0.
  EXPECT_EQ(map.WorldSpaceToCellPos({-4.4f, -3.4f}), CellCoordinate(0, 0));
  EXPECT_EQ(map.CellToWorldSpacePos(0, 0), engine::Vec2(-4.0f, -3.0f));
}

TEST(GridMap2DTest, AnObjectAndTheFlagsOfACellAreKeptApart) {
  Map map(3, 3);
  map.AddFlag(1, 1, GridFlag::Wall);
  const auto mover = std::make_shared<int>(1);
  map.SetDynamicData(1, 1, mover);
  EXPECT_TRUE(map(1, 1).HasFlag(GridFlag::Wall));
  EXPECT_FALSE(map.IsMoveable(1, 1, GridFlag::Wall, mover));
  EXPECT_TRUE(map.IsMoveable(1, 1, GridFlag::Water, mover));
  // A cell that holds another object is closed, even though its flags would let this mover in.
  EXPECT_FALSE(map.IsMoveable(1, 1, GridFlag::Water, std::make_shared<int>(2)));
  EXPECT_FALSE(map.IsMoveable(1, 1, -1, mover));  // -1 wants a cell without flags
  map.RemoveFlag(1, 1, GridFlag::Wall);
  EXPECT_TRUE(map.IsMoveable(1, 1, -1, mover));
  EXPECT_EQ(map.GetDynamicData(1, 1), mover);
}

}  // namespace
