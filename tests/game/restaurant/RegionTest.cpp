/*
 * Looks up the restaurant region at two staff stations and at a far-off point, then moves the
 * configuration's node and asks again. The shift is undone at the end, so the last lookup also
 * covers a node that comes back.
 */
#include "data/config/GameDataHelp.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/facilities/Destination.h"
#include "support/GameTest.h"

namespace {

constexpr int kStovePost = 2, kCashierPost = 4;

// Reads the config and its stand unchecked, so the post must have both.
engine::Vec2 StationOf(int post) {
  return engine::Vec2(Restaurant::Instance().configuration->GetStaffStationConfig(post)->stand->GetNode().Position());
}

// The regions are asked about many times a frame and keep their outlines; a region whose node moves is asked anew.
TEST_F(GameTest, ARegionIsFoundWhereItsOutlineLiesAlsoAfterItMoves) {
  const RestaurantConfiguration& regions = *Restaurant::Instance().configuration;
  const engine::Vec2 stove = StationOf(kStovePost), till = StationOf(kCashierPost);
  const RestaurantRegion kitchen = regions.GetRegion(stove), counter = regions.GetRegion(till);
  EXPECT_EQ(kitchen, RestaurantRegion::Kitchen);
  EXPECT_NE(counter, RestaurantRegion::None);
  EXPECT_EQ(regions.GetRegion({5000, 5000}), RestaurantRegion::None);

  engine::Node& map = Restaurant::Instance().configuration->GetNode();
  const engine::Vec3 shift(400, 0, 0);
  map.SetPosition(map.Position() + shift);
  // The old stove point now lies outside the shifted kitchen. An outline kept from the lookups
  // above would still answer Kitchen here.
  EXPECT_EQ(regions.GetRegion(stove), RestaurantRegion::None);
  EXPECT_EQ(regions.GetRegion(stove + engine::Vec2(shift)), kitchen);
  EXPECT_EQ(regions.GetRegion(till + engine::Vec2(shift)), counter);
  map.SetPosition(map.Position() - shift);
  EXPECT_EQ(regions.GetRegion(stove), kitchen);
}

}  // namespace
