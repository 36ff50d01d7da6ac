/*
 * Checks the config tables behind the market: its constants, the shelves and deals of each market
 * level, the goods with their rewards and libraries, the slot machine, the boxes and the screens'
 * templates. CheckMarket is the entry point and finishes with CheckMarketBoard for the scene
 * files. Several rules add up over the levels, with counters that the row lambdas capture by
 * reference, so they count on the rows being visited in level order. The rules also tie tables
 * together, so a change to one table can bring a fault in another.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

constexpr int kMarketFeature = 1;
constexpr int kPowerItem = 4;
// The levels' Refresh column asks for this item and the match rewards must supply it, so both are
// checked against the same id.
constexpr int kReplenishItem = 35;
constexpr int kResearchItem = 10008;
constexpr int kOrdinaryShelves = 20;  // shelf 21 is the special one, opened by an ad on a dead board
// A value of CommodityConfig's `name` column, which holds a number here, 0 or 1, and not a text.
constexpr int kDrinkGood = 1;

int MarketSum(const engine::List<int>& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0); }

void CheckMarketConstants(Checker& check) {
  const auto constants = check.Table<SupermarketGlobal>();
  constants.Dense().HasIdRange(1, 16)["info"].NotEmpty();
  constants.Where("id", 1)["info"].OneOf({kPowerItem});  // the one-key compound spends item 4 by its id
  constants.Where("id", 2)["info"].At(0).AtLeast(1000);  // milliseconds per power step; divides the elapsed time
  constants.Where("id", 3)["info"].At(0).AtLeast(1);
  constants.Where("id", 4)["info"].Length(2).ItemPairs();
  constants.Where("id", 7)["info"].At(0).AtLeast(1);
  constants.Where("id", 9)["info"].At(0).AtLeast(1000);
  // The first value is the research item. The second is its price, which CheckMarketLevels
  // compares with each level's research_need.
  constants.Where("id", 10)["info"].At(0).OneOf({kResearchItem});
  constants.Where("id", 12)["info"].Row<FoodConfig>();
  check.Fixed("the market's items", {kPowerItem, kReplenishItem, kResearchItem}).Row<ItemConfig>();
  // This fails when the feature has no row, or when it opens at a level that PlayerLevelConfig
  // lacks. A feature of another opening type passes.
  if (!EverOpens(check, kMarketFeature)) {
    check.Fault({"tables/FunctionConfig.csv", 0, "param"},
                "the market (feature 1) should open at a level players reach");
  }
}

// The shelves that the levels open, in the order they are dealt: 1, 2, 3 ...
void CheckMarketShelves(Checker& check) {
  // Runs on from row to row: if level 1 opens 1, 2 and 3, level 2 must go on with 4.
  int next = 1;
  check.Table<SupermarketLevel>().Expect("unlock", "should open the next shelves in order, 1 to 20 at most",
                                         [&](const SupermarketLevel& level) {
                                           bool inOrder = true;
                                           // `next` moves on even after a mismatch, so one wrong
                                           // number does not shift what is expected of the shelves
                                           // after it.
                                           for (int shelf : level.unlock) inOrder &= shelf == next++;
                                           // `next - 1` is the number of shelves dealt so far: 20
                                           // passes, and one more fails.
                                           return inOrder && next - 1 <= kOrdinaryShelves;
                                         });
  // Without a shelf at level 1 there would be no cells to deal into.
  check.Table<SupermarketLevel>().Where("id", 1)["unlock"].NotEmpty();
}

// Whether every good of a deal comes in threes.
bool MarketInThrees(const engine::List<int>& deal) {
  std::map<int, int> counts;
  for (int id : deal) ++counts[id];
  // Id 0 is an empty cell and may occur any number of times: {5, 5, 5, 0} passes, {5, 5, 0} does
  // not. An empty deal passes.
  return std::all_of(counts.begin(), counts.end(),
                     [](auto& count) { return count.first == 0 || count.second % 3 == 0; });
}

void CheckMarketLevels(Checker& check) {
  const auto levels = check.Table<SupermarketLevel>();
  // The two lists are read side by side: the number at one index belongs to the library at the
  // same index.
  levels.Dense().AtLeastRows(1).Parallel({"refresh_goods_library", "refresh_goods_num"});
  levels["exp"].AtLeast(1);
  levels["refresh_goods_library"].NotEmpty().Row<RefreshLibrary>();
  levels["refresh_goods_num"].AtLeast(1);
  levels["research_need"].Length(2);
  levels["research_need"].At(0).OneOf({kResearchItem});
  // The research screen shows the second as the items that a research needs, which its price decides.
  if (const auto price = check.Table<SupermarketGlobal>().Find(10); price && price->info.size() >= 2) {
    // Changing the price in SupermarketGlobal therefore means changing this column at every level.
    levels["research_need"].At(1).OneOf({price->info[1]});
  }
  levels["Refresh"].Length(2);
  levels["Refresh"].At(0).OneOf({kReplenishItem});
  levels["Refresh"].At(1).AtLeast(1);
  levels["prop"].Between(0, 10000);
  levels["box_id"].Optional().Row<SuperboxConfig>();
  levels["fixed_grid"].Optional().Row<CommodityConfig>();
  levels["unlock_food"].Optional().Row<FoodConfig>();
  levels["point"].AtLeast(0);

  // The open cells up to the current level. Shelves stay open, so each row adds three cells for
  // every shelf it unlocks.
  int cells = 0;
  levels.Expect("same", "should leave a deal that fits: same <= goods, blank + 3 x same <= cells <= blank + 3 x goods",
                [&](const SupermarketLevel& level) {
                  cells += 3 * static_cast<int>(level.unlock.size());
                  // Each good drawn fills three cells. With 4 shelves open (12 cells), 3 blanks,
                  // same 1 and 3 goods, 3 + 3 <= 12 <= 3 + 9 holds. With 2 goods the upper bound
                  // is 9 and the level fails.
                  const int goods = MarketSum(level.refresh_goods_num);
                  return level.same <= goods && level.blank + 3 * level.same <= cells &&
                         cells <= level.blank + 3 * goods;
                });
  // A deal is not checked for a dead board, so its first layer must leave a move.
  levels.Expect(
      "blank", "should start playable: 3 blanks, or 1 blank and one kind dealt three times",
      [](const SupermarketLevel& level) { return level.blank >= 3 || (level.blank >= 1 && level.same >= 1); });
  // The next rule goes through the levels from the start again. Without the reset it would begin
  // with the total of the pass above.
  cells = 0;
  levels.Expect("fixed_grid", "should deal every good in threes and fill every open cell",
                [&](const SupermarketLevel& level) {
                  cells += 3 * static_cast<int>(level.unlock.size());
                  // Zeros count towards the size, so blanks have to be written out. A deal may be
                  // longer than the open cells but not shorter.
                  return level.fixed_grid.empty() ||
                         (MarketInThrees(level.fixed_grid) && static_cast<int>(level.fixed_grid.size()) >= cells);
                });
  // Works both ways: a fixed deal with a count of 0 fails, and so does a count without a deal.
  levels.Expect("fixed_count", "should be set exactly where a fixed deal is",
                [](const SupermarketLevel& level) { return level.fixed_grid.empty() == (level.fixed_count <= 0); });
  // The level windows show a level's dishes as what it opens, and the menu waits for the market level on them.
  levels.Expect("unlock_food", "should be the dishes whose marklevel is this level",
                [&](const SupermarketLevel& level) {
                  // A dish that FoodConfig lacks fails here as well, and a level without dishes
                  // passes.
                  return std::all_of(level.unlock_food.begin(), level.unlock_food.end(), [&](int dish) {
                    const auto food = check.Table<FoodConfig>().Find(dish);
                    return food && food->marklevel == level.id;
                  });
                });
}

void CheckMarketGoods(Checker& check) {
  const auto rewards = check.Table<SupermarketConfig>();
  rewards.Dense();
  rewards["getItem"].Row<ItemConfig>();
  rewards["getNum"].Length(2).Ascending().AtLeast(1);
  rewards["limitmax"].AtLeast(0);
  rewards["reward"].Optional().Length(3);
  rewards["reward"].Optional().At(0).Row<ItemConfig>();
  // The replenishment bar redraws only on a reward that flies to it.
  rewards.Where([](auto& row) { return row.reward.size() >= 3 && row.reward[0] == kReplenishItem; })["reward"]
      .At(2)
      .OneOf({1});
  const auto paying = rewards.Where([](auto& row) { return row.getItem == kResearchItem; });
  // Researches are paid with this item, so at least one reward has to give it.
  if (paying.Count() == 0) {
    check.Fault({"tables/SupermarketConfig.csv", 0, "getItem"}, "the market should pay research items (10008)");
  }
  // The size test comes first so that an empty reward is never indexed.
  if (rewards.Where([](auto& row) { return row.reward.size() >= 3 && row.reward[0] == kReplenishItem; }).Count() == 0) {
    check.Fault({"tables/SupermarketConfig.csv", 0, "reward"}, "some match should fill the replenishment bar (35)");
  }

  const auto goods = check.Table<CommodityConfig>();
  goods.Dense().AtLeastRows(20).Parallel({"getItem", "getweight"});
  goods["name"].OneOf({0, kDrinkGood});
  goods["icon"].Sprite();
  // These are rows of SupermarketConfig, while the column of the same name in that table holds
  // item ids.
  goods["getItem"].NotEmpty().Row<SupermarketConfig>();
  goods["getweight"].Weights();

  // A good with an unlimited reward is never capped, so a deal never runs out of goods to draw.
  const auto isUnlimited = [&](int reward) {
    // A limitmax of 0 means no limit. A reward id without a row does not count as unlimited.
    const auto row = rewards.Find(reward);
    return row && row->limitmax == 0;
  };
  const auto libraries = check.Table<RefreshLibrary>();
  libraries.Dense().Parallel({"refresh_goods", "refresh_goods_weight"});
  libraries["refresh_goods"].Length(2, 100).Row<CommodityConfig>();
  libraries["refresh_goods_weight"].Weights();
  libraries.Expect("refresh_goods", "should hold a good that is not a drink and pays some unlimited reward",
                   [&](const RefreshLibrary& library) {
                     // One such good is enough for a library, whatever its weight. An empty
                     // library fails.
                     return std::any_of(library.refresh_goods.begin(), library.refresh_goods.end(), [&](int id) {
                       const auto good = goods.Find(id);
                       return good && good->name != kDrinkGood &&
                              std::any_of(good->getItem.begin(), good->getItem.end(), isUnlimited);
                     });
                   });
}

void CheckMarketSlotsAndBox(Checker& check) {
  const size_t lamps = LampCount(check);
  const auto draws = check.Table<MarketLotteryConfig>();
  draws.AtLeastRows(1)["cost"].Optional().ItemPairs();
  // One pair for each lamp, with the LotteryConfig subid first: 8 lamps need 16 numbers.
  draws["lottery"].Length(2 * lamps).Tuples(2).Part(0).Row<LotteryConfig>("subid");
  draws["lottery"].Tuples(2).Part(1).AtLeast(0);
  // Row 6 has the same layout as a draw's lottery, so it follows the same rule when the number of
  // lamps changes.
  const auto first = check.Table<GlobalConfig>().Where("id", 6);
  first["list"].Length(2 * lamps).Tuples(2).Part(0).Row<LotteryConfig>("subid");
  // Counts lamps from 0: with 8 lamps the highest value is 7. The cast comes before the
  // subtraction, because an unsigned 0 minus 1 would wrap to a huge limit.
  check.Table<GlobalConfig>().Where("id", 7)["value"].Between(0, static_cast<double>(lamps) - 1);

  const auto boxes = check.Table<SuperboxConfig>();
  boxes["reward"].NotEmpty().ItemPairs();
  boxes["type"].OneOf({1, 2});
  boxes["quality"].AtLeast(1);
  boxes["time"].AtLeast(1);
  // Only boxes of type 2 must have `param` filled, as pairs of item and amount.
  boxes.Where("type", 2)["param"].NotEmpty().ItemPairs();
}

void CheckMarketScreens(Checker& check) {
  // These templates are looked up by the names written here, so renaming one means changing this
  // list too.
  check
      .FixedNames("templates", {"MarketSlotsPanel", "MarketBagPanel", "MarketBagCell", "MarketLevelPanel",
                                "MarketLevelUpPanel", "OnekeyPanelUI", "UnLockFoodUI", "UnLockFoodCell", "MarketBoxUI",
                                "MarketBoxRewardUI", "P_Effect_MarketPrecious"})
      .Template();
}

}  // namespace

void CheckMarket(Checker& check) {
  CheckMarketConstants(check);
  CheckMarketShelves(check);
  CheckMarketLevels(check);
  CheckMarketGoods(check);
  CheckMarketSlotsAndBox(check);
  CheckMarketScreens(check);
  CheckMarketBoard(check);
}

}  // namespace content
