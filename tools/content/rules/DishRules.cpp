/*
 * Checks dishes, what their levels cost and earn, the research settings and the stories told about
 * food. CheckDishes tests the columns of the dish table itself, then hands the same rows to the
 * level checks and the Checker to the other two. Many of the checks follow ids from one table into
 * another, so that a dish, story or level that is named also exists.
 */
#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The values of a dish's `sub_id`. They decide how far its `type_id` may go: up to 6 for a main
// dish, up to 2 for a drink.
constexpr int kMainDish = 1;
constexpr int kDrink = 2;

// The rows of SupermarketGlobal that research reads.
constexpr int kResearchPrice = 10;
constexpr int kFirstResearches = 12;

void CheckDishLevels(const RowsOf<FoodConfig>& dishes) {
  // One index reads all three lists, so they must be equally long.
  dishes.Parallel({"score", "sale", "gratuity"});
  for (const char* column : {"score", "sale", "upgradeCostMoney", "unlockConditions"}) {
    dishes[column].NotEmpty().Ascending();
  }
  dishes["unlockConditions"].Row<PlayerLevelConfig>();
  // `sale` ascends, so beating its first entry beats the later ones too: with a `buy` of 30 and a
  // `sale` of {40, 55}, 30 < 40 settles both. Breaking even fails.
  dishes.Expect("buy", "a dish must earn more than it costs", [](auto& dish) { return dish.buy < dish.sale[0]; });
  // These would be shown as costs but never charged.
  for (const char* column : {"upgradeCostId1", "upgradeCostId2", "upgradeCostId3"}) dishes[column].Length(0);
}

void CheckResearch(Checker& check) {
  const auto constants = check.Table<SupermarketGlobal>();
  // One item id and one amount, both at least 1, so research can't be free.
  constants.Where("id", kResearchPrice)["info"].Length(2).ItemPairs().AtLeast(1);
  constants.Where("id", kFirstResearches)["info"].Unique().Row<FoodConfig>();
  check.Table<SupermarketLevel>().AtLeastRows(1)["research_need"].Length(2);
}

void CheckFoodStories(Checker& check) {
  const auto stories = check.Table<FoodStoryConfig>();
  stories["sub_id"].Row<FoodStoryTypeConfig>("type");
  stories["food"].Row<FoodConfig>();
  for (const char* column : {"info", "unlock_info"}) stories[column].Text();

  const auto groups = check.Table<FoodStoryTypeConfig>();
  // Stories point at a group's `type` and the group points back at their `sub_id`, so neither can
  // stand without the other. The same number must also be the `style` of some dish.
  groups["type"].Unique().Row<FoodStoryConfig>("sub_id").Row<FoodConfig>("style");
  groups["icon"].Sprite();
  groups["name"].Text();
  groups["unlock"].Row<PlayerLevelConfig>();
  groups["reward"].NotEmpty().ItemPairs();
}

}  // namespace

void CheckDishes(Checker& check) {
  const auto dishes = check.Table<FoodConfig>();
  dishes.HasIds({10001, 10002, 10003});
  for (const char* column : {"name", "info", "unlockPrompt"}) dishes[column].Text();
  for (const char* column : {"icon", "sceneIcon", "qualitybg"}) dishes[column].Sprite();
  dishes["sub_id"].OneOf({kMainDish, kDrink});
  dishes.Where("sub_id", kMainDish)["type_id"].Between(1, 6);
  dishes.Where("sub_id", kDrink)["type_id"].Between(1, 2);
  dishes["foodquality"].Between(1, 3);
  dishes["style"].Between(1, 9);
  dishes["ingredient"].Row<ItemConfig>();
  dishes["repeatItem"].IfFilled().Length(2).ItemPairs();
  dishes["research_weight"].Weights();
  dishes["unlocklevel"].Optional().Row<PlayerLevelConfig>();
  dishes["unlockstreet"].Optional().Row<MapConfig>();
  dishes["unlockstory"].Optional().Row<FoodStoryConfig>();

  // Pairs of a kind and its weight: {1, 30, 2, 70} gives kinds 1 and 2 with weights 30 and 70.
  const Cells appeal = dishes["weight"].NotEmpty().Tuples(2);
  appeal.Part(0).Between(1, 4);
  appeal.Part(1).Weights();

  check.Table<FoodScroreConfig>()["des"].Text();
  CheckDishLevels(dishes);
  CheckResearch(check);
  CheckFoodStories(check);
}

}  // namespace content
