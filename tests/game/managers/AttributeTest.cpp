/*
 * Checks how flat and percentage modifiers combine into one rounded value, and which sum of a
 * CompAttribute a bonus lands in.
 */
#include "game/restaurant/attributes/Attribute.h"

#include "game/restaurant/attributes/CompAttribute.h"
#include "support/GameTest.h"

namespace {

TEST(AttributeTest, PercentagesAddUpAndScaleTheFlatSum) {
  Attribute<int> attribute(3);
  attribute.AddFlatModifier(2);
  attribute.AddPercentModifier(0.25f);
  // Percentages are summed before they multiply: applied in turn, the last check would see 3 *
  // 1.25 * 1.25 = 4.6875 and round to 5.
  attribute.AddPercentModifier(0.25f);
  EXPECT_EQ(attribute.FinalValue(), 8);  // 7.5, to the even neighbour
  attribute.RemoveFlatModifier(2);
  EXPECT_EQ(attribute.FinalValue(), 4);  // 4.5
}

using CompAttributeTest = GameTest;

TEST_F(CompAttributeTest, ABonusCountsForItsOwnTypeOrForItsOverride) {
  constexpr int kCleaning80Percent = 508000;
  CompAttribute sums;
  sums.Add(IndivAttribute(kCleaning80Percent));
  // The override takes this bonus out of the cleaning sum, which stays at 0.8.
  sums.Add(IndivAttribute(kCleaning80Percent, 1000), IndivAttributeType::Room2CleaningEfficiency);
  EXPECT_FLOAT_EQ(sums.CleaningEfficiency(), 0.8f);
  EXPECT_FLOAT_EQ((sums + sums).Room2CleaningEfficiency(), 0.2f);
}

}  // namespace
