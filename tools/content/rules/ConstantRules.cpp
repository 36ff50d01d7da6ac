/*
 * Checks that the rows and sprites which code names directly exist, and that the tap-to-hurry
 * setting has the shape its readers need.
 */
#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {

// The settings and the sprites that code asks for by id or name.
void CheckConstants(Checker& check) {
  constexpr int kTapToHurry = 14;
  const auto constants = check.Table<Korvel::GlobalConfig>();
  constants.HasIdRange(2, kTapToHurry);
  // The flat list is read three numbers at a time: {1, 50, 200, 2, 60, 300} gives 1 and 2 as part
  // 0, 50 and 60 as part 1, 200 and 300 as part 2. Part 0 has to take in 1 to 7, so the list needs
  // at least seven triples, or 21 numbers.
  const Cells hurry = constants.Where("id", kTapToHurry)["list"].Tuples(3);
  hurry.Part(0).Covers({1, 2, 3, 4, 5, 6, 7}, "tables/GlobalConfig.csv");
  hurry.Part(1).Between(1, 100);
  hurry.Part(2).Between(0, 10000);

  check.Table<Korvel::BreakingtaskConfig>().HasIdRange(1, 4);

  // Plain names and names with a folder go through the same lookup, so each has to be spelled just
  // as code asks for it.
  check
      .FixedNames("art", {"UI_Icon_Item_haoping_01",
                          "UI_Icon_Item_haoping_02",
                          "UI_Icon_Item_haoping_03",
                          "ui_common_likeability_a",
                          "ui_common_9p_pro_a_green",
                          "ui_common_9p_pro_b_green",
                          "ui_worker_blue",
                          "ui_worker_purple",
                          "ui_worker_orange",
                          "Kitchenware01",
                          "Kitchenware02",
                          "Kitchenware03",
                          "Kitchenware04",
                          "Kitchenware05",
                          "Kitchenware06",
                          "UI/hero_info/cb28",
                          "UI/hero_info/cb29",
                          "UI/hero_info/cb30",
                          "UI/hero_info/cb31",
                          "UI/hero_info/cb32"})
      .Sprite();
}

}  // namespace content
