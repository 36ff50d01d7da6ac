/*
 * Checks items, the prizes of lotteries and the attributes that bonuses act on. In the first two
 * tables a type number decides which other column counts and which table it points into, so rows
 * are selected by type before their references are followed. CheckItems tests what holds for items
 * of every kind, then passes the same rows on to the checks by kind.
 */
#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

enum ItemType {
  kStaff = 17,
  kRandomBox = 19,
  kDish = 20,
  kRecipe = 21,
  kRecipePack = 27,
  kDecoration = 30,
  kDrinkPack = 31,
  kCardPack = 32,
  kPrivilege = 34,
};

enum Prize { kStaffPrize = 1, kItemPrize, kDishPrize, kCardPrize };

void CheckItemKinds(const RowsOf<ItemConfig>& items) {
  // Selects from all items, not just the usable ones, so the checks by kind hold even where `use`
  // is 0.
  const auto ofType = [&](ItemType type) { return items.Where("itemType", type); };
  // Using any other kind does nothing, so the item would simply vanish.
  items.Where([](auto& item) { return item.use != 0; })["itemType"].OneOf(
      {kStaff, kRandomBox, kDish, kRecipe, kRecipePack, kDecoration, kDrinkPack, kCardPack, kPrivilege});

  ofType(kStaff)["award"].Length(2).At(0).Row<StaffConfig>();
  // With `award` starting with the staff id, item 1001 must start its own with 1001.
  ofType(kStaff).Expect("award", "a staff item has the id of its staff member",
                        [](auto& item) { return item.award[0] == item.id; });
  // The box names a `subid`, which is the group of prizes it draws from, not a single prize.
  ofType(kRandomBox)["lotteryId"].Row<LotteryConfig>("subid");
  for (ItemType type : {kDish, kRecipe}) ofType(type)["food"].Row<FoodConfig>();
  // Packs hold dish qualities, not dish ids: a value of 2 needs some dish whose `foodquality` is
  // 2.
  for (ItemType type : {kRecipePack, kDrinkPack}) ofType(type)["value"].NotEmpty().Row<FoodConfig>("foodquality");
  ofType(kDecoration)["facility"].Row<FacilityConfig>();
  ofType(kPrivilege)["value"].NotEmpty().Row<PrivilegeConfig>();

  // Pairs of a card quality and its weight: {1, 70, 2, 30} gives quality 1 a weight of 70 and
  // quality 2 a weight of 30.
  const Cells cardQualities = ofType(kCardPack)["value"].NotEmpty().Tuples(2);
  cardQualities.Part(0).Row<TalentConfig>("quality");
  cardQualities.Part(1).Weights();
}

void CheckLotteries(Checker& check) {
  const auto prizes = check.Table<LotteryConfig>();
  prizes["type"].Between(kStaffPrize, kCardPrize);
  prizes["weights"].AtLeast(1);
  prizes.Where("type", kStaffPrize)["staffid"].Row<StaffConfig>();
  prizes.Where("type", kItemPrize)["itemid"].Row<ItemConfig>();
  prizes.Where("type", kCardPrize)["cardid"].Row<TalentConfig>();

  const auto dishes = prizes.Where("type", kDishPrize);
  // A dish prize names either one dish or a range, so `foodid` has to be valid only while
  // `foodrange` is empty.
  dishes.Where([](auto& prize) { return prize.foodrange.empty(); })["foodid"].Row<FoodConfig>();
  const Cells ranges = dishes["foodrange"].Tuples(2);
  ranges.Part(0).Row<FoodConfig>("sub_id");
  ranges.Part(1).Row<FoodConfig>("foodquality");
}

void CheckAttributes(Checker& check) {
  const auto attributes = check.Table<AttributeConfig>();
  attributes["icon"].Optional().Sprite();
  attributes["percent"].OneOf({1, 1000, 10000});
  // Types 47 to 60 are refused, both ends included: 46 and 61 pass.
  attributes["type"].Between(1, 65).Each("only names a field that other bonuses are steered to",
                                         [](auto& type) { return type.number < 47 || type.number > 60; });
}

}  // namespace

void CheckItems(Checker& check) {
  const auto items = check.Table<ItemConfig>();
  items.HasIds(
      {1, 2, 4, 6, 8, 10, 11, 12, 14, 15, 18, 19, 20, 21, 35, 10001, 10002, 10008, 40002, 40003, 50001, 50002, 50003});
  for (const char* column : {"name", "info"}) items[column].Text();
  for (const char* column : {"res", "quality"}) items[column].Sprite();
  items["use"].Between(0, 2);
  // All three numbers must be at least 1, but only the first is an item id.
  items["substitute"].IfFilled().Length(3).AtLeast(1).At(0).Row<ItemConfig>();

  // The details of every item say where more of it comes from.
  const Cells ways = items["way"].NotEmpty().Tuples(3);
  ways.Part(0).Text();
  ways.Part(1).Between(1, 17);
  ways.Part(2).OneOf({1, 2});

  CheckItemKinds(items);
  CheckLotteries(check);
  CheckAttributes(check);
}

}  // namespace content
